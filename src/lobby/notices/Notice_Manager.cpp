/*
 * Keeps the notices for the whole run and hands them out by position and language. OnCreated
 * registers a receiver that passes each incoming array to NoticeDataInit, and GetData reads the
 * stored list from its end. NoticeDataInit leaves the unseen count alone, so LoadCheckNoticeList
 * has to run after it to compare the new size with the one stored by SaveCheckNoticeList.
 */
#include "lobby/notices/Notice_Manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "lobby/LanguageManager.h"
#include "online/Firebase_Manager.h"
#include "platform/Preferences.h"

engine::Handle<Notice_Manager> Notice_Manager::inst;

namespace {

constexpr const char* kSeenKey = "Notice_Count";
// The order defines the text slots: LanguageSlot returns positions in this list and GetData falls
// back to slot 0, so all three must change together.
constexpr std::array<const char*, 4> kLanguages = {"en", "kr", "jp", "ct"};

std::array<std::string, 4> Texts(const nlohmann::json& object) {
  std::array<std::string, 4> texts;
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    const auto it = object.find(kLanguages[i]);
    if (it != object.end() && it->is_string()) texts[i] = it->get<std::string>();
  }
  return texts;
}

size_t LanguageSlot() {
  const LanguageManager* language = LanguageManager::Instance();
  switch (language ? language->language : platform::SystemLanguage::English) {
    case platform::SystemLanguage::Korean:
      return 1;
    case platform::SystemLanguage::Japanese:
      return 2;
    case platform::SystemLanguage::ChineseTraditional:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

void Notice_Manager::OnCreated() {
  // A second instance leaves before touching inst or the receiver, so the first one keeps both.
  if (inst && inst.Get() != this) {
    world().Destroy(object());
    return;
  }
  inst = this;
  world().DontDestroyOnLoad(object());
  Firebase_Manager::receivers.notices = [](const nlohmann::json& array) {
    if (Notice_Manager* notices = Notice_Manager::inst.Get()) notices->NoticeDataInit(array);
  };
}

void Notice_Manager::OnDestroyed() {
  // A discarded duplicate is not the one in inst, so its end leaves the first instance's receiver
  // in place.
  if (inst.Get() == this) Firebase_Manager::receivers.notices = nullptr;
}

void Notice_Manager::NoticeDataInit(const nlohmann::json& array) {
  Notice_Datas.clear();
  if (!array.is_array()) return;
  for (const auto& notice : array) {
    const auto title = notice.is_object() ? notice.find("Title") : notice.end();
    const auto body = notice.is_object() ? notice.find("Description") : notice.end();
    // The is_object test comes first: for anything else both iterators are end() and must not be
    // dereferenced.
    if (!notice.is_object() || title == notice.end() || !title->is_object() ||
        body == notice.end() || !body->is_object()) {
      engine::log::warn("a notice without a title or a description is left out");
      continue;
    }
    Notice_Datas.push_back({Texts(*title), Texts(*body)});
  }
}

std::optional<NoticeData> Notice_Manager::GetData(int index) const {
  const int count = static_cast<int>(Notice_Datas.size());
  if (index < 0 || index >= count) return std::nullopt;
  // With 3 notices, index 0 reads element 2 and index 2 reads element 0.
  const NoticeDataOrigin& notice = Notice_Datas[static_cast<size_t>(count - 1 - index)];
  // A text the operators left out in this language reads in English.
  const size_t slot = LanguageSlot();
  const auto pick = [slot](const std::array<std::string, 4>& texts) {
    return texts[slot].empty() ? texts[0] : texts[slot];
  };
  return NoticeData{pick(notice.titles), pick(notice.descriptions)};
}

void Notice_Manager::LoadCheckNoticeList() {
  // Compares sizes, not contents: 5 notices against a stored 3 give 2.
  NewNoticeCount =
      static_cast<int>(Notice_Datas.size()) - platform::Preferences::Instance().GetInt(kSeenKey);
}

void Notice_Manager::SaveCheckNoticeList() {
  platform::Preferences::Instance().SetInt(kSeenKey, static_cast<int>(Notice_Datas.size()));
  NewNoticeCount = 0;
}
