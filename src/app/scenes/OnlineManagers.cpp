/*
 * Creates the long-lived manager objects and connects the receiver callbacks of Firebase_Manager
 * and DBHelper to the managers that take in the loaded data. The callbacks capture nothing and
 * find their target through its inst on every call, so a manager that is absent is simply passed
 * over. The advert manager also gets a toast component that turns its "no video" event into a
 * message on the loading overlay.
 */
#include "app/scenes/OnlineManagers.h"

#include <nlohmann/json.hpp>

#include "core/ServerTime.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Emergency_Manager.h"
#include "economy/missions/DayilyMission_Manager.h"
#include "economy/rewards/DailyReward_Manager.h"
#include "economy/rewards/RewardedVideo_View.h"
#include "engine/core/Log.h"
#include "league/League_Manager.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/Ad_Manager.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/InstallTracking.h"
#include "online/Social_Manager.h"

namespace {

// Wraps the creation in a builder for Instantiate. The builder keeps only the name's pointer, so
// pass a string literal, which stays valid however long the builder is held.
template <class T>
void Manager(engine::World& world, const char* name) {
  world.Instantiate([name](engine::World& w) -> engine::Object& {
    engine::Object& object = w.CreateObject(name);
    object.AddComponent<T>();
    return object;
  });
}

// Tells the player that no advert is ready, at the top of the screen.
class NoVideo_Toast final : public engine::Component {
 public:
  // Subscribes with the component itself as the key that OnDisable later removes. If
  // Ad_Manager::inst is not set at this moment, nothing is subscribed until the next enable.
  void OnEnable() override {
    if (Ad_Manager* ads = Ad_Manager::inst.Get())
      ads->Ac_NoVideo.Subscribe(this, &NoVideo_Toast::Show);
  }
  void OnDisable() override {
    if (Ad_Manager* ads = Ad_Manager::inst.Get()) ads->Ac_NoVideo.Unsubscribe(this);
  }
  void Show() {
    LoadingPop* pop = LoadingPop::inst.Get();
    const LanguageManager* language = LanguageManager::Instance();
    // Needs both the overlay and the language manager; with either one absent the message is
    // dropped.
    if (pop && language) pop->SystemMsg_On(language->translate("Not_Ad"), 0);
  }
};

// Assigns each slot rather than adding to it, so a repeated call replaces the callbacks and none
// runs twice.
void WireReceivers() {
  auto& receivers = Firebase_Manager::receivers;
  receivers.tower_info = [](const nlohmann::json& rows) {
    Data_Manager* data = Data_Manager::inst.Get();
    // The warning covers refused data only; with no Data_Manager the rows are dropped without a
    // log line.
    if (data && !data->SetData_Common_TowerInfo(rows))
      engine::log::warn("the card table was not usable; the cards keep what they had");
  };
  receivers.stage_rank = [](const nlohmann::json& parts) {
    Data_Manager* data = Data_Manager::inst.Get();
    if (data && !data->SetPart_RankData(parts))
      engine::log::warn("the stage ranking was not usable; it keeps what it had");
  };
  // The two reads of one league load may end in either order; each fills its own fields.
  receivers.league_state = [](const nlohmann::json& root) {
    if (League_Manager* league = League_Manager::inst.Get()) league->SetLeagueState(root);
  };
  receivers.league_info = [](const nlohmann::json& root) {
    if (League_Manager* league = League_Manager::inst.Get()) league->InitLeagueInfo(root);
  };
  // Having no league manager is reported as an empty optional, so the caller never mistakes it for
  // a season number.
  receivers.league_season = []() -> std::optional<int> {
    const League_Manager* league = League_Manager::inst.Get();
    return league ? league->RunningSeason() : std::nullopt;
  };
  // Copies from the profile to the league manager, so LeagueTimelabData must already hold the
  // loaded save when this is called. If either manager is absent, neither value is copied.
  receivers.league_save_loaded = [] {
    League_Manager* league = League_Manager::inst.Get();
    const Player_Manager* player = Player_Manager::inst.Get();
    if (!league || !player) return;
    league->LeagueTimelab_SelectIdx = player->LeagueTimelabData.MapIndex;
    league->Current_Time = player->LeagueTimelabData.CurrentTime;
  };
  DBHelper::receivers.stage_achive_saved = [] {
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->UpdateStageAchive();
  };
  // Updates the same Current_Time that league_save_loaded fills, keeping the league manager in
  // step with a saved time.
  DBHelper::receivers.league_time_saved = [](int time) {
    if (League_Manager* league = League_Manager::inst.Get()) league->Current_Time = time;
  };
  receivers.daily_reward = [](const nlohmann::json& config) {
    if (DailyReward_Manager* daily = DailyReward_Manager::inst.Get())
      daily->DailyRewardDataInit(config);
  };
  receivers.duplicate_sign_in = [] {
    if (LoadingPop* pop = LoadingPop::inst.Get()) pop->OverlapPop_On();
  };
}

}  // namespace

void BuildOnlineManagers(engine::World& world) {
  Manager<Data_Manager>(world, "Data_Manager");
  Manager<Player_Manager>(world, "Player_Manager");
  Manager<ServerTime>(world, "ServerTime");
  Manager<League_Manager>(world, "League_Manager");
  Manager<DailyReward_Manager>(world, "DailyReward_Manager");
  Manager<Analytics_Manager>(world, "Analytics_Manager");
  Manager<Firebase_Manager>(world, "Firebase_Manager");
  Manager<DBHelper>(world, "DBHelper");
  Manager<Emergency_Manager>(world, "Emergency_Manager");
  Manager<DayilyMission_Manager>(world, "DayilyMission_Manager");
  // These two keep a second copy alive rather than destroying it, so only one is ever made.
  if (!Social_Manager::inst) Manager<Social_Manager>(world, "Social_Manager");
  if (!InstallTracking::inst) Manager<InstallTracking>(world, "InstallTracking");
  // The toast shares the ad manager's object and so its lifetime. Its OnEnable looks for
  // Ad_Manager::inst, which is why Ad_Manager is added first.
  if (!Ad_Manager::inst) {
    world.Instantiate([](engine::World& w) -> engine::Object& {
      engine::Object& object = w.CreateObject("Ad_Manager");
      object.AddComponent<Ad_Manager>();
      object.AddComponent<NoVideo_Toast>();
      return object;
    });
    // Inside the same guard, so a repeated call that finds the ad manager alive does not build a
    // second card.
    BuildRewardedVideoCard(world);
  }
  WireReceivers();
}
