/*
 * Plays a battle to its end in the special and infinite modes and checks what decides the result:
 * the last wave, the quests or the clock. Mode, wave and quest counters are set by hand, one event
 * is triggered, then the hub's EndGame flag and the popup shown are read.
 */
#include "Flow_Fixture.h"

namespace {

using Flow = Flow_Fixture;

TEST_F(Flow, SpecialModesOneThreeFourWinOnTheLastWaveWithOneStar) {
  for (GAMEMODE mode :
       {GAMEMODE::Mode_Special_1, GAMEMODE::Mode_Special_3, GAMEMODE::Mode_Special_4}) {
    Build(mode, 3);
    // Matches the 3 given to Build, so the next clear is of the last wave.
    hub->Wave_Count = 3;
    goal->Goal_Life = 10;
    ClearWave();
    EXPECT_TRUE(hub->EndGame);
    EXPECT_TRUE(Shown(Ingame_Manager::kPopWin));
    EXPECT_EQ(goal->GetResultStar(), 1);
  }
}

TEST_F(Flow, SpecialTwoWaitsForItsFifthQuest) {
  Build(GAMEMODE::Mode_Special_2, 3);
  hub->Wave_Count = 3;
  ClearWave();
  EXPECT_FALSE(hub->EndGame);
  EXPECT_FALSE(hub->IsInvoking("StartWave"));
  // Set beforehand so that the check below proves the win clears it.
  hub->Infinite = true;
  quests->Clear_Count = Quast_Manager::kQuestCount;
  quests->Start_Quest();
  EXPECT_TRUE(hub->EndGame);
  EXPECT_FALSE(hub->Infinite);
  EXPECT_TRUE(Shown(Ingame_Manager::kPopWin));
}

TEST_F(Flow, SpecialFiveWinsWhenItsClockRunsOut) {
  Build(GAMEMODE::Mode_Special_5, 3);
  hub->UnLimite = true;
  hub->StartWave();
  EXPECT_TRUE(clock_face->StartTimer);
  hub->MonsterLiveCount = 1;
  hub->KillMonster();
  EXPECT_EQ(hub->Wave_Count, 1);  // endless: deaths end no wave
  // 179 s and then 180.5 s bracket the end of the clock.
  Frames(179.0f);
  EXPECT_FALSE(hub->EndGame);
  Frames(1.5f);
  EXPECT_TRUE(hub->EndGame);
  EXPECT_FALSE(hub->UnLimite);
  EXPECT_TRUE(Shown(Ingame_Manager::kPopWin));
}

TEST_F(Flow, SpecialFiveLostBeforeTheClockEndsIsNoWin) {
  Build(GAMEMODE::Mode_Special_5, 3);
  hub->StartWave();
  goal->SetGoalLife(-1000);
  // Runs past the moment the clock would have won.
  Frames(181.0f);
  EXPECT_TRUE(Shown(Ingame_Manager::kPopLose));
  EXPECT_FALSE(Shown(Ingame_Manager::kPopWin));
}

TEST_F(Flow, InfiniteStagesNeverWinByWaves) {
  hub->Infinite = true;
  hub->Wave_Count = 10;
  ClearWave();
  EXPECT_FALSE(hub->EndGame);
  EXPECT_TRUE(hub->IsInvoking("StartWave"));
}

}  // namespace
