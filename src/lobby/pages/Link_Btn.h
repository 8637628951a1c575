#pragma once
// The settings page's links: the maker's store page, its video channel, the support mail with
// a report of the device, and the language popup. A link whose address is not configured has
// its button hidden.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class Link_Btn final : public engine::Component {
 public:
  engine::Handle<engine::Object> LanguagePop;
  engine::Handle<engine::Object> MoreGame_Btn, Youtube_Btn, Inquiry_Btn;

  void OnStart() override;
  void More_Game();
  void Link_Youtube();
  void OnInquiryBtn();
  void OnChangeLangauge();

  struct DeviceReport {
    std::string model, os, version, name, uid, guid;
  };
  static constexpr const char* kInquirySubject = "[Morvandel] Inquiry Mail";
  static std::string InquiryBody(const DeviceReport& report);
};
