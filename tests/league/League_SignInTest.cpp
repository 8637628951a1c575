// The league data through the real start-up chain and the real server: the seeded season
// reaches the league's holder, a stored save follows the running season at the next sign-in,
// and the operator's change of the season state reloads it.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "app/scenes/SceneList.h"
#include "data/Player_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "league/League_Manager.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineSettings.h"
#include "platform/HttpSystem.h"
#include "platform/HttpTestServer.h"
#include "platform/Preferences.h"
#include "server/Store.h"

namespace {

class LeagueSignIn : public ::testing::Test {
 protected:
  LeagueSignIn() : preferences(server.Folder() / "client" / "preferences.json") {
    SetOnlineSettings(platform::Settings{}.Resolved(server.Base()), server.Folder() / "client");
    platform::Preferences::Install(&preferences);
    preferences.SetInt("LoginType", 1);  // a guest, who needs no choice on the title
  }
  ~LeagueSignIn() override {
    world.reset();
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    platform::Preferences::Install(nullptr);
  }

  // A run of the game on the same data folder, up to the end of the start-up chain.
  void Start() {
    world.reset();
    Firebase_Manager::receivers = {};
    world = std::make_unique<engine::World>(clock);
    world->SetErrorHandler([](const std::string& message) { ADD_FAILURE() << message; });
    world->SetSceneList(GameScenes({}));
    world->LoadScene(kTitleScene);
    ASSERT_TRUE(Run([] {
      return DBHelper::inst && DBHelper::inst->Chain() == DBHelper::ChainState::kEntered;
    }));
  }
  bool Run(const std::function<bool()>& done, double seconds = 10.0) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds))
        return false;
      platform::HttpSystem::Of(*world).http().WaitForActivity(0.002);
      clock.Advance(1.0 / 60);
      world->Tick(1.0 / 60);
    }
    return true;
  }

  HttpTestServer server;
  engine::ManualClock clock;
  platform::Preferences preferences;
  std::unique_ptr<engine::World> world;
};

TEST_F(LeagueSignIn, TheSeasonReachesTheLeagueAndTheSaveFollowsItsChanges) {
  Start();
  League_Manager& league = *League_Manager::inst;
  // A new guest's league data loads beside the new record.
  ASSERT_TRUE(Run([&] { return !league.League_State.empty(); }));
  ASSERT_TRUE(Run([&] { return !league.LeagueInfo.MapIdx.empty(); }));
  EXPECT_EQ(league.Season_Data.State, 1);
  EXPECT_EQ(league.LeagueInfo.MapIdx, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(league.RunningSeason(), 1);
  EXPECT_EQ(Player_Manager::inst->LeagueTimelabData.Season, -1);

  // An open map entry of an older season, stored.
  auto& save = Player_Manager::inst->LeagueTimelabData;
  save.Season = 0;
  save.SeasonReward = {true, true, false};
  save.MapIndex = 2;
  save.Open = true;
  save.CurrentTime = 754'321;
  DBHelper::inst->Save_LeagueTimelabInfo();
  ASSERT_TRUE(Run([] { return Firebase_Manager::inst->PendingRequests() == 0; }));

  Start();
  League_Manager& again = *League_Manager::inst;
  const auto& loaded = Player_Manager::inst->LeagueTimelabData;
  EXPECT_EQ(loaded.Season, 1);  // the running season's number
  EXPECT_EQ(loaded.SeasonReward, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(Player_Manager::inst->SeasonResetUnsaved);
  EXPECT_TRUE(loaded.Open);  // a new season ends no map entry
  EXPECT_EQ(again.LeagueTimelab_SelectIdx, 2);
  EXPECT_EQ(again.Current_Time, 754'321);

  // The operator starts tallying; the listener reloads and the screens hear of it.
  int raised = 0;
  again.Ac_LeagueInfo.Subscribe(&again.object(), [&] { ++raised; });
  ASSERT_TRUE(Run([] { return Firebase_Manager::inst->ListenersAttached(); }));
  {
    std::string error;
    auto store = server::Store::Open(server.Folder() / "server" / "morvandel.db", &error);
    ASSERT_TRUE(store) << error;
    store->Run([](server::Txn& txn) {
      txn.Put(server::Instance::League, {"Season", "State"}, 2);
      return server::Outcome{};
    });
  }
  ASSERT_TRUE(Run([&] { return again.Season_Data.State == 2; }));
  EXPECT_GE(raised, 1);
  EXPECT_EQ(again.LeagueInfo.Name, "Timelab");
}

}  // namespace
