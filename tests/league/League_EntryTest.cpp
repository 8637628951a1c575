// A league map entry from the page to the battle: which battle a part starts, that the run
// costs its energy once, and that the run is a plain run whatever was played before.

#include <gtest/gtest.h>

#include <memory>

#include "battle/flow/Music_Fixture.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "league/League_Entry.h"
#include "league/League_Manager.h"
#include "league/League_Timelab_Map.h"

namespace {

class LeagueEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<engine::World>(clock);
    world->Instantiate([this](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("Managers");
      data = &o.AddComponent<Data_Manager>();
      player = &o.AddComponent<Player_Manager>();
      league = &o.AddComponent<League_Manager>();
      map = &o.AddComponent<League_Timelab_Map>();
      return o;
    });
    world->Tick(0.0);
    player->SetDefaultInfo();
    league->LeagueInfo.MapIdx = {3, 0, 5};
  }

  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  Data_Manager* data = nullptr;
  Player_Manager* player = nullptr;
  League_Manager* league = nullptr;
  League_Timelab_Map* map = nullptr;
};

TEST_F(LeagueEntryTest, EachPartStartsItsMapOfTheSeason) {
  struct Case {
    int part;
    bool exists;
    int select_part, select_stage, scene;
  };
  for (const Case& c :
       {Case{1, true, 10001, 4, 6}, Case{2, true, 10002, 1, 7}, Case{3, true, 10003, 6, 8},
        Case{0, false, 0, 0, 0}, Case{4, false, 0, 0, 0}}) {
    const auto battle = LeagueBattleOf(league->LeagueInfo, c.part);
    ASSERT_EQ(battle.has_value(), c.exists) << c.part;
    if (!battle) continue;
    EXPECT_EQ(battle->select_part, c.select_part);
    EXPECT_EQ(battle->select_stage, c.select_stage);
    EXPECT_EQ(battle->scene, c.scene);
  }
  league->LeagueInfo.MapIdx = {1};  // a description with one map has no part 2
  EXPECT_FALSE(LeagueBattleOf(league->LeagueInfo, 2));
}

TEST_F(LeagueEntryTest, ARunCostsItsEnergyOnceAndIsAlwaysAPlainRun) {
  player->Energy = 25;
  player->LeagueTimelabData.CheckReward[4] = true;
  ASSERT_TRUE(Join_LeagueTimelab_Part(*player, *league, 2));
  EXPECT_EQ(player->Energy, 15);
  EXPECT_TRUE(player->LeagueTimelabData.Open);
  EXPECT_EQ(player->LeagueTimelabData.MapIndex, 2);
  EXPECT_FALSE(player->LeagueTimelabData.CheckReward[4]);
  EXPECT_EQ(LeagueLayerOf(*player), League_Layer::League_TimelabMap);

  // The last stage played was a special one; the league run starts without paying again.
  data->Game_Mode = GAMEMODE::Mode_Special_3;
  map->ChangeScene_League();
  EXPECT_EQ(player->Energy, 15);
  EXPECT_TRUE(player->LeagueTimelabData.Play);
  EXPECT_EQ(data->Select_Part, 10002);
  EXPECT_EQ(data->Select_Stage, 1);
  EXPECT_EQ(data->Game_Mode, GAMEMODE::Mode_Normal);
  // A played entry offers no second run.
  data->Select_Part = 1;
  map->ChangeScene_League();
  EXPECT_EQ(data->Select_Part, 1);
}

TEST_F(LeagueEntryTest, TheMapsMusicIsRenderedWhileItsBattleLoadsAndStartsOnItsFirstFrame) {
  if (!engine::AudioDevice::Instance().Available()) GTEST_SKIP() << "no sound device";
  BGM_Manager& music = music_fixture::AddMusicPlayer(*world, {11, 12, 13});
  world->Tick(0.0);
  player->Energy = 25;
  ASSERT_TRUE(Join_LeagueTimelab_Part(*player, *league, 2));
  map->ChangeScene_League();
  EXPECT_TRUE(music_fixture::RenderedInTime(*music.Clip_List[12]));
  EXPECT_FALSE(music.Clip_List[11]->Ready());  // only the chosen map's music
  EXPECT_FALSE(music.Clip_List[13]->Ready());

  // The start buff's pick starts the map's music: heard at once, not waiting for a render.
  music.Play_League2_BGM();
  EXPECT_TRUE(music_fixture::HeardAtOnce(music));
}

TEST_F(LeagueEntryTest, ShortEnergyOrABadPartOpensNothing) {
  player->Energy = kLeagueEntryEnergy - 1;
  EXPECT_FALSE(Join_LeagueTimelab_Part(*player, *league, 1));
  player->Energy = 30;
  EXPECT_FALSE(Join_LeagueTimelab_Part(*player, *league, 4));
  EXPECT_EQ(player->Energy, 30);
  EXPECT_FALSE(player->LeagueTimelabData.Open);
  EXPECT_EQ(LeagueLayerOf(*player), League_Layer::League_Lock);
}

}  // namespace
