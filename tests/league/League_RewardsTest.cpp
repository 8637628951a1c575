// The league's rewards: the reward table and its bounds, and claims through the real start-up
// chain and server. A claimed reward is granted and stored whole (cards, soul pieces and
// energy included), cannot be claimed twice, and stays claimed after a restart.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "app/scenes/SceneList.h"
#include "data/Player_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "league/League_Manager.h"
#include "league/League_Rewards.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineSettings.h"
#include "platform/HttpSystem.h"
#include "platform/HttpTestServer.h"
#include "platform/Preferences.h"

namespace {

constexpr auto kCard7 = static_cast<Product_Type>(14 + 7);

TEST(LeagueRewardTable, SeasonsPastTheTableAndBadTiersOrPartsAreBounded) {
  std::vector<std::string> problems;
  const League_Reward_Tables tables = ReadLeagueRewardTables(R"({
    "TierRewards": [[[{"Type": 0, "Count": 10}], [{"Type": 1, "Count": 20}], []],
                    [[{"Type": 0, "Count": 11}], [{"Type": 12, "Count": 1}, {"Type": 1}], "x"]],
    "TimeRewards": {"1": [{"Type": 10000, "Count": 5}, {"Type": 21, "Count": 2}],
                    "3": [{"Type": 20000, "Count": 3}]}})",
                                                             problems);
  EXPECT_EQ(TierRewardItems(tables, 0, 0).at(0).Count, 10);
  EXPECT_EQ(TierRewardItems(tables, 1, 0).at(0).Count, 11);
  EXPECT_EQ(TierRewardItems(tables, 9, 0).at(0).Count, 11);   // past the table: its last
  EXPECT_EQ(TierRewardItems(tables, -3, 0).at(0).Count, 10);  // before it: its first
  EXPECT_TRUE(TierRewardItems(tables, 0, 3).empty());
  EXPECT_TRUE(TierRewardItems(tables, 0, -1).empty());
  // A random card and an item without an amount are not league rewards; a tier that is not a
  // list gives nothing. Each is reported.
  EXPECT_TRUE(TierRewardItems(tables, 1, 1).empty());
  EXPECT_TRUE(TierRewardItems(tables, 1, 2).empty());
  EXPECT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
  EXPECT_EQ(TimeRewards(tables, 1).size(), 2u);
  EXPECT_TRUE(TimeRewards(tables, 2).empty());
  EXPECT_TRUE(TimeRewards(tables, 0).empty());
  EXPECT_TRUE(TimeRewards(tables, 4).empty());
  EXPECT_TRUE(ReadLeagueRewardTables("not json", problems).tiers.empty());

  // The game's own table: three tier rewards a season and twenty time rewards a part.
  const League_Reward_Tables& game = LeagueRewardTables();
  ASSERT_FALSE(game.tiers.empty());
  for (int tier = 0; tier < 3; ++tier) EXPECT_FALSE(TierRewardItems(game, 0, tier).empty());
  for (int part = 1; part <= 3; ++part)
    EXPECT_EQ(TimeRewards(game, part).size(), size_t(kTimeRewardCount)) << part;
}

TEST(LeagueRewardTable, TheTrackOpensEveryThirtySeconds) {
  const std::vector<bool> none(kTimeRewardCount, false);
  struct Case {
    int run_ms, index;
    bool open;
  } cases[] = {{95'000, 0, true}, {95'000, 2, true},    {95'000, 3, false},
               {30'000, 0, true}, {29'999, 0, false},   {600'000, 19, true},
               {0, 0, false},     {600'000, 20, false}, {600'000, -1, false}};
  for (const Case& c : cases)
    EXPECT_EQ(TimeRewardClaimable(none, c.index, c.run_ms), c.open) << c.run_ms << " " << c.index;
  std::vector<bool> second = none;
  second[1] = true;
  EXPECT_FALSE(TimeRewardClaimable(second, 1, 95'000));
}

class LeagueClaims : public ::testing::Test {
 protected:
  LeagueClaims() : preferences(server.Folder() / "client" / "preferences.json") {
    SetOnlineSettings(platform::Settings{}.Resolved(server.Base()), server.Folder() / "client");
    platform::Preferences::Install(&preferences);
    preferences.SetInt("LoginType", 1);
  }
  ~LeagueClaims() override {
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
    ASSERT_TRUE(
        Run([] { return League_Manager::inst && !League_Manager::inst->League_State.empty(); }));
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
  bool Stored() {
    return Run([] { return Firebase_Manager::inst->PendingRequests() == 0; });
  }

  HttpTestServer server;
  engine::ManualClock clock;
  platform::Preferences preferences;
  std::unique_ptr<engine::World> world;
};

TEST_F(LeagueClaims, ATierRewardIsGrantedWholeOnceAndStaysClaimedAfterARestart) {
  Start();
  Player_Manager& player = *Player_Manager::inst;
  const int dia = player.Dia, energy = player.Energy, soul = player.SoulPiece;
  const int copies = player.UserCard.at(7).Count;
  const std::vector<RewardItem_Info> items = {{Product_Type::PRODUCT_DIA, 100},
                                              {kCard7, 4},
                                              {Product_Type::PRODUCT_SOULPIECE, 25},
                                              {Product_Type::PRODUCT_ENERGY, 15}};
  // A new player's save belongs to no season yet; the claim must not be undone by the move
  // to the running one at the next sign-in.
  ASSERT_EQ(player.LeagueTimelabData.Season, -1);
  const int season = League_Manager::inst->RunningSeason().value();
  EXPECT_FALSE(ClaimTierReward(player, season, 1, 1'199'999, items)) << "silver needs 20 min";
  EXPECT_TRUE(ClaimTierReward(player, season, 1, 1'250'000, items));
  EXPECT_FALSE(ClaimTierReward(player, season, 1, 1'250'000, items))
      << "a second tap grants nothing";
  ASSERT_TRUE(Stored());

  Start();
  const Player_Manager& again = *Player_Manager::inst;
  EXPECT_EQ(again.LeagueTimelabData.SeasonReward, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(again.Dia, dia + 100);
  EXPECT_EQ(again.UserCard.at(7).Count, copies + 4);
  EXPECT_GE(again.UserCard.at(7).Level, 1);
  EXPECT_EQ(again.SoulPiece, soul + 25);
  EXPECT_EQ(again.Energy, energy + 15);
}

TEST_F(LeagueClaims, TimeRewardsAreClaimedOnceEachAndTheClaimsSurviveARestart) {
  Start();
  Player_Manager& player = *Player_Manager::inst;
  const int gold = player.Gold;
  const int copies = player.UserCard.at(7).Count;
  const std::vector<Product_Info> track = {{Product_Type::PRODUCT_GOLD, 100},
                                           {Product_Type::PRODUCT_GOLD, 200},
                                           {kCard7, 2},
                                           {Product_Type::PRODUCT_DIA, 9}};
  EXPECT_TRUE(ClaimTimeReward(player, 1, 95'000, track[1]));
  EXPECT_FALSE(ClaimTimeReward(player, 1, 95'000, track[1]));
  EXPECT_FALSE(ClaimTimeReward(player, 3, 95'000, track[3])) << "two minutes are not reached";
  // The rest that 95 s reach: the first and the third.
  const std::vector<RewardItem_Info> got = ClaimAllTimeRewards(player, 95'000, track);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].Count, 100);
  EXPECT_EQ(got[1].Type, kCard7);
  EXPECT_TRUE(ClaimAllTimeRewards(player, 95'000, track).empty());
  ASSERT_TRUE(Stored());

  Start();
  const Player_Manager& again = *Player_Manager::inst;
  const auto& flags = again.LeagueTimelabData.CheckReward;
  EXPECT_TRUE(flags.at(0) && flags.at(1) && flags.at(2));
  EXPECT_FALSE(flags.at(3));
  EXPECT_EQ(again.Gold, gold + 300);
  EXPECT_EQ(again.UserCard.at(7).Count, copies + 2);
}

}  // namespace
