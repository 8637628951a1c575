#pragma once
// The operators' notices for the whole run, as the sign-in read them from the common
// database, with the count of those the player has not seen since last opening the notices.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "lobby/notices/NoticeData.h"

class Notice_Manager final : public engine::Component {
 public:
  static engine::Handle<Notice_Manager> inst;

  std::vector<NoticeDataOrigin> Notice_Datas;  // in the database's order
  int NewNoticeCount = 0;  // negative when notices were removed since they were seen

  // Replaces the notices with those of an array. A notice without an object "Title" or
  // "Description" is left out; a missing language reads as empty.
  void NoticeDataInit(const nlohmann::json& array);
  // Position 0 is the newest (the last child); none at or beyond the count. A text missing in
  // the current language is the English one.
  std::optional<NoticeData> GetData(int index) const;
  void LoadCheckNoticeList();
  void SaveCheckNoticeList();

  void OnCreated() override;
  void OnDestroyed() override;
};
