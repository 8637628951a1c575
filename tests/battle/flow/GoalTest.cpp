/*
 * Drives the goal's life and shield both through the hub's relays and by calling the goal
 * directly, then reads the goal's fields back. Tests set Goal_Life or Max_Life by hand to reach an
 * edge case without playing a battle up to it.
 */
#include "Flow_Fixture.h"

namespace {

using Flow = Flow_Fixture;

TEST_F(Flow, TheShieldSoaksDamageFirst) {
  int events = 0;
  hub->Ac_GoalLife.Subscribe(hub, std::function<void(int)>([&](int) { ++events; }));
  hub->SetGoalShield(60);
  hub->SetGoalLife(-10);
  EXPECT_EQ(goal->ShieldLife, 50);
  EXPECT_EQ(goal->Goal_Life, 100);
  EXPECT_EQ(events, 0);
  // The 50 left in the shield take most of this blow and the remaining 10 reach the life: 100
  // becomes 90.
  hub->SetGoalLife(-60);
  EXPECT_EQ(goal->ShieldLife, 0);
  EXPECT_EQ(goal->Goal_Life, 90);
}

TEST_F(Flow, PercentChangesAreSinglePrecisionAndNeverOverheal) {
  goal->Goal_Life = 50;
  hub->SetGoalLifePercent(20);
  // In float, 20 % of 100 is cut to 19, so 50 becomes 69. The -5 below likewise takes 4, and 3
  // becomes -1.
  EXPECT_EQ(goal->Goal_Life, 69);
  goal->Goal_Life = 3;
  hub->SetGoalLifePercent(-5);
  EXPECT_EQ(goal->Goal_Life, -1);
  EXPECT_TRUE(hub->EndGame);  // no quests cleared: straight to the loss
  goal->Goal_Life = 95;
  goal->SetGoalLifePercent(20);
  EXPECT_EQ(goal->Goal_Life, 100);
  EXPECT_EQ(goal->ShieldLife, 0);
}

TEST_F(Flow, OverhealBecomesShield) {
  goal->Goal_Life = 95;
  goal->SetGoalLife(10);
  EXPECT_EQ(goal->Goal_Life, 100);
  EXPECT_EQ(goal->ShieldLife, 5);
}

TEST_F(Flow, ResultStarsByRemainingLife) {
  for (auto [life, stars] : {std::pair{80, 3}, {79, 2}, {31, 2}, {30, 1}, {1, 1}, {0, 0}}) {
    goal->Goal_Life = life;
    EXPECT_EQ(goal->GetResultStar(), stars) << life;
  }
}

// The life the victory panel names for three stars is the least that earns them, whatever the
// collection adds to the keep (single-precision thresholds included).
TEST_F(Flow, TheLifeNamedForThreeStarsIsTheLeastThatEarnsThem) {
  for (int max = Goal::kBaseLife; max <= 400; ++max) {
    goal->Max_Life = max;
    goal->Goal_Life = goal->LifeForThreeStars();
    EXPECT_EQ(goal->GetResultStar(), 3) << max;
    goal->Goal_Life -= 1;
    EXPECT_EQ(goal->GetResultStar(), 2) << max;
  }
}

TEST_F(Flow, LeagueRunsTakeNoGoalDamage) {
  hub->League = true;
  hub->SetGoalLife(-30);
  EXPECT_EQ(goal->Goal_Life, 100);
  // Only the flat loss is dropped in a league run; the percent loss still lands, cut to 9.
  hub->SetGoalLifePercent(-10);
  EXPECT_EQ(goal->Goal_Life, 91);
}

TEST_F(Flow, RestartRefillsTheGoalAndStopsTheFireLine) {
  hub->SetGoalShield(60);
  goal->Goal_Life = 40;
  hub->StartFireLine();
  hub->ReStart_Game();
  EXPECT_EQ(goal->Goal_Life, 100);
  EXPECT_EQ(goal->ShieldLife, 0);
  EXPECT_EQ(goal->ShieldMax_Life, 0);
}

}  // namespace
