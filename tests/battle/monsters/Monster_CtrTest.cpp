// The spawner: pools, wave counts and timing, restart, the live list, endless and league runs,
// and the monster-wide effects.
#include <gtest/gtest.h>

#include "Monster_Fixture.h"

namespace {

// Cases that need a stage write it into the shared data before they build the spawner, start the
// wave through the hub and step time with Run; the others load monsters by hand.
class Monster_CtrTest : public Monster_Fixture {
 protected:
  // Stage 1 with one wave: route 1 sends two normal monsters and a boss, route 2 one slow one,
  // route 3 takes no part.
  void OneWaveStage() {
    Monster_Path first;
    first.Use = true;
    first.Path_Delay = 0.5f;
    first.Normal_Cnt = 2;
    first.Normal_Delay = 1.0f;
    first.Normal_Interval = 0.5f;
    first.Boss_Cnt = 1;
    // Boss_Delay and Boss_Index hold one entry for each boss in Boss_Cnt. The path's own delay
    // comes on top: the normal monsters are due at 0.5 + 1.0 = 1.5 s and at 2.0 s, the boss at 0.5
    // + 3.0 = 3.5 s.
    first.Boss_Delay = {3.0f};
    first.Boss_Index = {2};
    Monster_Path second;
    second.Use = true;
    second.Slow_Cnt = 1;
    Wave_Path wave;
    wave.Path_List = {first, second, Monster_Path{}};
    data->Part_Data.Stage_List = {Stage_Path{{wave}}};
  }
  static int Active(const std::vector<engine::Handle<Monster>>& pool) {
    int n = 0;
    for (const auto& m : pool) n += m && m->Use ? 1 : 0;
    return n;
  }
};

TEST_F(Monster_CtrTest, FillsOnePoolPerKindWhenItStarts) {
  auto& ctr = MakeSpawner();
  EXPECT_EQ(ctr.NormalMonster_List.size(), 15u);
  EXPECT_EQ(ctr.SpeedMonster_List.size(), 15u);
  EXPECT_EQ(ctr.SlowMonster_List.size(), 15u);
  EXPECT_EQ(ctr.MidBoss_List.size(), 1u);
  ASSERT_EQ(ctr.Boss_List.size(), 5u);
  EXPECT_EQ(ctr.Boss_List[3]->BossIndex, 3);
  // The fixture makes its templates with the normal type, so the kind seen here has to come from
  // the spawner.
  EXPECT_EQ(ctr.SpeedMonster_List[0]->Type, Monster_Type::Monster_Speed);
  EXPECT_FALSE(ctr.NormalMonster_List[0]->object().ActiveSelf());
}

TEST_F(Monster_CtrTest, APoolGrowsWhenEveryMemberIsOut) {
  auto& ctr = MakeSpawner();
  for (int i = 0; i < 16; ++i) ctr.LoadMonster(Monster_Type::Monster_Normal, 0, {}, -1, 0, false);
  EXPECT_EQ(ctr.NormalMonster_List.size(), 16u);
  EXPECT_EQ(Active(ctr.NormalMonster_List), 16);
  ctr.LoadBossMonster(1, 0, {}, -1, 0, false);
  ctr.LoadBossMonster(1, 0, {}, -1, 0, false);  // the same boss again while the first lives
  // The second copy is appended, so past the first five a boss's place in the list is no longer
  // its BossIndex: place 5 holds boss 1.
  EXPECT_EQ(ctr.Boss_List.size(), 6u);
  EXPECT_EQ(ctr.Boss_List.back()->BossIndex, 1);
}

TEST_F(Monster_CtrTest, AWaveCountsAllItsMonstersAndSendsThemOnTime) {
  OneWaveStage();
  auto& ctr = MakeSpawner();
  hub->StartWave();
  // All four are counted at the start, 2 + 1 + 1, before the later ones are sent. A count that
  // grew with each spawn could reach zero between two of them and end the wave early.
  EXPECT_EQ(hub->MonsterLiveCount, 4);
  Run(1.4f);
  EXPECT_EQ(Active(ctr.NormalMonster_List), 0);
  EXPECT_EQ(Active(ctr.SlowMonster_List), 1);  // route 2: no delay at all
  Run(0.2f);
  EXPECT_EQ(Active(ctr.NormalMonster_List), 1);
  // The clock now stands at 2.1 s, just past the second normal monster at 2.0 s; the next step
  // takes it to 3.6 s, past the boss at 3.5 s.
  Run(0.5f);
  EXPECT_EQ(Active(ctr.NormalMonster_List), 2);
  Run(1.5f);
  EXPECT_EQ(hub->boss_icons.size(), 1u);
  EXPECT_EQ(Active(ctr.Boss_List), 1);
  EXPECT_TRUE(ctr.Boss_List[2]->Use);
}

TEST_F(Monster_CtrTest, AnInfiniteStageSumsTheRoutesOfTheWavesItDrew) {
  OneWaveStage();
  data->Part_Data.Stage_List[0].Infinite = true;
  MakeSpawner();
  hub->StartWave();
  EXPECT_TRUE(hub->Infinite);
  EXPECT_EQ(hub->MonsterLiveCount, 4);  // one wave to draw from: every route plays it
}

TEST_F(Monster_CtrTest, TheWaveEndsWhenItsLastDeathHasPlayedOut) {
  OneWaveStage();
  auto& ctr = MakeSpawner();
  hub->StartWave();
  // By 4 s even the boss, due at 3.5 s, is out, so the blows below reach all four monsters of the
  // wave.
  Run(4.0f);
  for (auto* pool : {&ctr.NormalMonster_List, &ctr.SlowMonster_List, &ctr.Boss_List})
    for (auto& m : *pool)
      if (m->Use) m->GetDemage(1e7f);
  Run(1.4f);
  EXPECT_EQ(hub->waves_ended, 0);
  Run(0.2f);
  EXPECT_EQ(hub->waves_ended, 1);
  EXPECT_TRUE(hub->boss_icons.empty());
}

TEST_F(Monster_CtrTest, ARestartFreesEveryMemberAndEmptiesTheLiveList) {
  auto& ctr = MakeSpawner();
  Monster* a = ctr.LoadMonster(Monster_Type::Monster_Normal, 0, {}, -1, 0, false);
  Run(1.2f);
  ASSERT_EQ(ctr.listLiveMonsters.size(), 1u);
  a->GetDemage(1e6f);  // dies just before the restart: its death never plays out
  ctr.LoadMonster(Monster_Type::Monster_Normal, 0, {}, -1, 0, false);
  Run(0.3f);
  ctr.Init();
  EXPECT_TRUE(ctr.listLiveMonsters.empty());
  EXPECT_EQ(Active(ctr.NormalMonster_List), 0);
  Run(2.0f);
  EXPECT_EQ(hub->KillCount, 0);  // the cancelled death counts nothing
  // Getting the same pointer back shows that the dying member was freed and is handed out again.
  EXPECT_EQ(ctr.LoadMonster(Monster_Type::Monster_Normal, 0, {}, -1, 0, false), a);
}

TEST_F(Monster_CtrTest, TheLiveListHoldsEachMonsterOnce) {
  auto& ctr = MakeSpawner();
  // Number 14 is last in its pool and was never loaded, so the spawn below takes a different
  // member and the list grows to two.
  Monster& m = *ctr.NormalMonster_List[14];
  ctr.AddLiveMonster(m);
  ctr.AddLiveMonster(m);
  EXPECT_EQ(ctr.listLiveMonsters.size(), 1u);
  ctr.CreateMonster_SelectPos(0, 1, 2, {0, 1, 0});  // placed mid-route: live at once
  EXPECT_EQ(ctr.listLiveMonsters.size(), 2u);
  EXPECT_TRUE(ctr.listLiveMonsters[1]->InScreen);
}

TEST_F(Monster_CtrTest, EndlessLevelsRiseEveryFewSpawns) {
  Stage_Path endless;
  endless.Unlimite = true;
  data->Part_Data.Stage_List = {endless};
  data->Normal.UpValue = 3;
  data->Normal.Interval_Min = data->Normal.Interval_Max = {1, 1, 1};
  data->Normal.Delay = {0, 0, 1000};  // this map has two routes
  // At this speed the monsters barely move in the time of the test, so those spawned stay in use
  // and can be counted.
  MonsterBalance::inst->Normal.Speed = 0.01f;
  for (Endless_Kind* kind : {&data->Speed, &data->Slow, &data->MidBoss, &data->Boss})
    kind->Delay = {1000, 1000, 1000};
  auto& ctr = MakeSpawner();
  hub->StartWave();
  EXPECT_TRUE(hub->UnLimite);
  Run(7.5f);
  std::vector<float> route1;
  for (auto& m : ctr.NormalMonster_List)
    if (m->Use && m->Path == 0) route1.push_back(m->TotalHp);
  // 300 base + 5 per level: levels 1, 1, 1, 2, 2, 2, 2, 3.
  EXPECT_EQ(route1, (std::vector<float>{305, 305, 305, 310, 310, 310, 310, 315}));
  hub->UnLimite = false;
  // A routine may be waiting between two spawns when the flag drops, so this gives it time to
  // finish before the count is taken.
  Run(2.0f);
  int out = Active(ctr.NormalMonster_List);
  Run(2.0f);
  EXPECT_EQ(Active(ctr.NormalMonster_List), out);
}

TEST_F(Monster_CtrTest, ALeagueRunEndsWhenTooManyMonstersLive) {
  Stage_Path league;
  league.League = true;
  data->Part_Data.Stage_List = {league};
  auto& ctr = MakeSpawner();
  ctr.MoveEnd_State = Monster_MoveEnd_State::State_LoopMove;
  ctr.League_Tuning.NormalDelayTime = 0.1f;
  ctr.League_Tuning.SlowDelayTime = ctr.League_Tuning.SpeedDelayTime =
      ctr.League_Tuning.MidBossDelayTime = 1000;
  ctr.League_Tuning.Boss_Create_Count = 10;
  hub->League_Max_HP = 5;
  hub->StartWave();
  Run(1.05f);  // ten spawns: the tenth brings the boss
  EXPECT_EQ(Active(ctr.Boss_List), 1);
  EXPECT_FLOAT_EQ(ctr.NormalMonster_List[0]->TotalHp, 300);
  EXPECT_FLOAT_EQ(ctr.NormalMonster_List[1]->TotalHp, 310);
  Run(1.5f);
  EXPECT_EQ(hub->league_ends, 1);
  // The run must leave the tuning value as it was, so that a later run brings its boss after the
  // same ten spawns.
  EXPECT_EQ(ctr.League_Tuning.Boss_Create_Count, 10);
}

TEST_F(Monster_CtrTest, WideEffectsSkipMonstersNotYetInTheScreen) {
  auto& ctr = MakeSpawner();
  Monster* walking = ctr.LoadMonster(Monster_Type::Monster_Normal, 0, {}, -1, 0, false);
  Monster* fresh = nullptr;
  Run(1.2f);
  fresh = ctr.LoadMonster(Monster_Type::Monster_Normal, 1, {}, -1, 0, false);
  // Both have 304 life before this. Only the one that has walked for 1.2 s is hit, and it drops to
  // 294.
  ctr.All_Attack(10);
  EXPECT_FLOAT_EQ(walking->Hp, 294);
  EXPECT_FLOAT_EQ(fresh->Hp, 304);
  // Exactly at the pull's radius nothing happens.
  const glm::vec3 at = walking->object().Position() + glm::vec3(1.2f, 0, 0);
  ctr.MagneticEffect(at, 0);
  EXPECT_NE(walking->State, Monster_State::State_Magnetic);
  EXPECT_EQ(ctr.GetLowHPMonster(), walking);
  ctr.WinMonster();
  // Member 5 was never loaded, so the win reaches pooled monsters that are not in play as well.
  EXPECT_EQ(ctr.NormalMonster_List[5]->State, Monster_State::State_Win);
  Run(5.0f);
  EXPECT_EQ(Active(ctr.NormalMonster_List), 2);
}

}  // namespace
