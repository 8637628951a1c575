/*
 * Opens the configured store and video pages, a support mail carrying device and player details,
 * and the language popup. The addresses are read from OnlineSettings at each use: OnStart tests
 * them to show or hide the buttons, and a press reads them again. For the mail, ThisDevice gathers
 * the report and InquiryBody lays it out as text.
 */
#include "lobby/pages/Link_Btn.h"

#include <sys/utsname.h>

#include "battle/flow/Sound_1_Manager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/ui/kit/Popup.h"
#include "online/OnlineSettings.h"
#include "platform/Addresses.h"
#include "platform/Device.h"

namespace {

void Open(const std::string& link) {
  // Tested here as well as in OnStart, so a call without a usable web address does nothing,
  // whatever the button shows.
  if (platform::IsWebAddress(link)) platform::Device::Instance().OpenURL(link);
}

Link_Btn::DeviceReport ThisDevice() {
  Link_Btn::DeviceReport report;
  utsname machine{};
  // If uname fails, model and os stay empty and the rest of the report is still filled in.
  if (uname(&machine) == 0) {
    report.model = machine.machine;
    report.os = std::string(machine.sysname) + " " + machine.release;
  }
  report.version = Data_Manager::Device_AppVersion();
  // Without a player the name and both ids stay empty, and the mail can still be written.
  if (const Player_Manager* player = Player_Manager::inst.Get()) {
    report.name = player->UserName;
    report.uid = player->UserID.Uid;
    report.guid = player->UserID.Guid;
  }
  return report;
}

}  // namespace

void Link_Btn::OnStart() {
  const platform::Settings& settings = OnlineSettings();
  if (MoreGame_Btn) MoreGame_Btn->SetActive(platform::IsWebAddress(settings.store_page));
  if (Youtube_Btn) Youtube_Btn->SetActive(platform::IsWebAddress(settings.video_channel));
  if (Inquiry_Btn) Inquiry_Btn->SetActive(platform::IsMailAddress(settings.support_address));
}

void Link_Btn::More_Game() {
  Open(OnlineSettings().store_page);
}
void Link_Btn::Link_Youtube() {
  Open(OnlineSettings().video_channel);
}

std::string Link_Btn::InquiryBody(const DeviceReport& r) {
  return "Please fill in here.\n\n\n\n________\n\nDevice Model : " + r.model +
         "\n\nDevice OS : " + r.os + "\n\nGame Version : " + r.version +
         "\n\nApplication Version : " + r.version + "\n\nPlayer Name : " + r.name +
         "\n\nUser ID : " + r.uid + "\n\nGUID : " + r.guid + "\n\n________";
}

void Link_Btn::OnInquiryBtn() {
  const std::string link = platform::Device::MailLink(OnlineSettings().support_address,
                                                      kInquirySubject, InquiryBody(ThisDevice()));
  if (!link.empty()) platform::Device::Instance().OpenURL(link);
}

void Link_Btn::OnChangeLangauge() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_Button_Btn_On();
  if (!LanguagePop) return;
  // An object with a Popup component is opened through it; one without is simply activated.
  if (auto* popup = LanguagePop->GetComponent<engine::Popup>())
    popup->Open();
  else
    LanguagePop->SetActive(true);
}
