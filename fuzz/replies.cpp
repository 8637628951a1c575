// The client's readers of what the server answers: a box opening, a card level-up's and a
// purchase's grant, the daily login reward and a mail claim, the rankings, the mail list, the
// notices and the league's state and season information.

#include <nlohmann/json.hpp>

#include <memory>

#include "FuzzInput.h"
#include "cards/RewardBoxManager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "league/League_Manager.h"
#include "lobby/mail/Mail_Manager.h"
#include "lobby/notices/Notice_Manager.h"
#include "online/ServerConnectHelper.h"

namespace {

struct Managers {
  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  League_Manager* league = nullptr;
  Mail_Manager* mail = nullptr;
  Notice_Manager* notices = nullptr;

  Managers() : world(std::make_unique<engine::World>(clock)) {
    world->Instantiate([this](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("Managers");
      league = &o.AddComponent<League_Manager>();
      mail = &o.AddComponent<Mail_Manager>();
      notices = &o.AddComponent<Notice_Manager>();
      return o;
    });
    world->Tick(0.0);
  }
};

nlohmann::json Json(const std::string& text) {
  return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::SilenceLog(), true);
  static Managers managers;
  (void)quiet;
  const fuzz::Input input = fuzz::Split(data, size, 9);
  switch (input.reader) {
    case 0:
      (void)RewardBoxManager::ReadBoxReply(input.text);
      break;
    case 1:
      (void)RewardBoxManager::ReadPackageReply(input.text);
      break;
    case 2:
      (void)ServerConnectHelper::ReadRewardGrant(input.text);
      break;
    case 3:
      // The season of the reply is the running one, so that the rankings are stored.
      (void)managers.league->GetReadRankSuccess(managers.league->Season_Data.Index, 2, input.text);
      break;
    case 4:
      (void)managers.mail->SettingMailList(Json(input.text));
      managers.mail->LoadCheckMailList();
      break;
    case 5: {
      managers.notices->NoticeDataInit(Json(input.text));
      for (int i = 0; i <= int(managers.notices->Notice_Datas.size()); ++i)
        (void)managers.notices->GetData(i);
      break;
    }
    case 6:
      managers.league->SetLeagueState(Json(input.text));
      break;
    case 7:
      managers.league->InitLeagueInfo(Json(input.text));
      break;
    case 8:
      (void)Mail_Manager::JsonToItem(Json(input.text));
      break;
  }
  return 0;
}
