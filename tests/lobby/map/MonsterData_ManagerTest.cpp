/*
 * Checks how bosses are looked up by part and how a stage's boss list is gathered from its waves.
 * Each test gets its own world and manager, so waves that one test puts in with SetPartWaves never
 * reach another. Route builds the small wave data from which LoadStageBossInfo is then asked for
 * its answer.
 */
#include "lobby/map/MonsterData_Manager.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/World.h"

namespace {

class MonsterData_ManagerTest : public ::testing::Test {
 protected:
  engine::ManualClock clock;
  engine::World world{clock, 1};
  MonsterData_Manager& data =
      world.CreateObject("Monster Data").AddComponent<MonsterData_Manager>();

  // Both sizes are taken before std::move hands the list over; moved first, the route would count
  // no bosses.
  static Monster_Path Route(std::vector<int> bosses, bool use = true) {
    Monster_Path route;
    route.Use = use;
    route.Boss_Cnt = static_cast<int>(bosses.size());
    route.Boss_Delay.assign(bosses.size(), 1.0f);
    route.Boss_Index = std::move(bosses);
    return route;
  }
};

TEST_F(MonsterData_ManagerTest, EveryPartListsFiveBossesAndTheyAreFoundAgain) {
  for (int part = 1; part <= MonsterData_Manager::kParts; ++part)
    ASSERT_EQ(data.Part_Boss[part - 1].size(), 5u) << part;
  EXPECT_EQ(data.GetBossInfo(1, 0)->bossIndex, 1);  // stage 1-1's boss, DVIdx 0 in battle
  // Parts count from 1 and bosses from 0, so part 0 and boss 5 each lie one step outside.
  EXPECT_EQ(data.GetBossInfo(0, 0), nullptr);
  EXPECT_EQ(data.GetBossInfo(6, 0), nullptr);
  EXPECT_EQ(data.GetBossInfo(1, 5), nullptr);
  // A boss that several parts meet belongs to the first of them.
  EXPECT_EQ(data.GetPart(*data.GetBossInfo(4, 0)), 2);  // part 4 meets boss 9 of part 2 again
  // Zero can mean "no part" because parts start at 1.
  BossInfo_Data stranger;
  stranger.bossIndex = 99;
  EXPECT_EQ(data.GetPart(stranger), 0);
}

TEST_F(MonsterData_ManagerTest, AStageListsEachBossItsWavesSendOnceInFirstOrder) {
  Stage_Path stage;
  Wave_Path first, second;
  first.Path_List = {Route({}), Route({3, 1}), Route({4}, false)};  // the unused route sends none
  first.Path_List[0].Boss_Index = {2};  // counts no boss: its leftover number sends none
  second.Path_List = {Route({1}), Route({}), Route({0, 3})};
  stage.Wave_List = {first, second};
  Stage_Path endless;
  endless.Unlimite = true;
  Part_Path part;
  part.Stage_List = {stage, endless};
  data.SetPartWaves(2, part);

  std::vector<int> numbers;
  for (const BossInfo_Data& boss : data.LoadStageBossInfo(2, 1)) numbers.push_back(boss.bossIndex);
  // Route numbers are positions in part 2's boss list: 3, 1 and 0 give bosses 9, 7 and 6. The
  // second wave's repeats of 1 and 3 add nothing.
  EXPECT_EQ(numbers, (std::vector<int>{9, 7, 6}));
  EXPECT_FALSE(data.InfinityMode(2, 1));
  EXPECT_TRUE(data.LoadStageBossInfo(2, 2).empty());
  EXPECT_TRUE(data.InfinityMode(2, 2));
  EXPECT_TRUE(data.LoadStageBossInfo(2, 3).empty());  // no such stage
}

TEST_F(MonsterData_ManagerTest, StageOneOneSendsTheFirstBossOfPartOne) {
  const auto bosses = data.LoadStageBossInfo(1, 1);
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(bosses[0].bossIndex, 1);
}

}  // namespace
