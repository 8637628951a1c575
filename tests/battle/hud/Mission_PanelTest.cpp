// The mission panel, which no control of the game starts: once started it draws its missions by
// the summons made, marks a done mission's icon, and a claim holds the battle still until the
// reward panel is confirmed.
#include <gtest/gtest.h>

#include <set>

#include "../flow/Flow_Fixture.h"
#include "battle/flow/L_Reward.h"
#include "battle/flow/Mission_Icon.h"
#include "battle/flow/Mission_Manager.h"
#include "battle/flow/S_Reward.h"
#include "engine/tween/TweenSystem.h"

namespace {

class Mission_PanelTest : public Flow_Fixture {
 protected:
  void SetUp() override {
    Flow_Fixture::SetUp();
    engine::tween::TweenSystem::Of(*world);
    world->Instantiate([&](engine::World& w) -> engine::Object& {
      engine::Object& root = w.CreateObject("Missions");
      missions = &root.AddComponent<Mission_Manager>();
      missions->Mission_Panel = &w.CreateObject("Mission_Panel", &root);
      for (int i = 0; i < Mission_Manager::kMissionCount; ++i)
        missions->Icon_List.emplace_back(
            &w.CreateObject("Icon", missions->Mission_Panel.Get()).AddComponent<Mission_Icon>());
      missions->S_Reward = &w.CreateObject("S_Reward", &root).AddComponent<S_Reward>();
      missions->L_Reward = &w.CreateObject("L_Reward", &root).AddComponent<L_Reward>();
      missions->S_Reward->object().SetActive(false);
      missions->L_Reward->object().SetActive(false);
      return root;
    });
    world->Tick(0.016);
  }
  // Starts missions until the skill mission of the lowest level comes up.
  void StartSkillMission() {
    for (int i = 0; i < 40 && missions->Select_Mission != 2; ++i) missions->Start_Mission();
    ASSERT_EQ(missions->Select_Mission, 2);
  }

  Mission_Manager* missions = nullptr;
};

TEST_F(Mission_PanelTest, NothingShowsUntilStartedAndTheLevelFollowsTheSummons) {
  EXPECT_FALSE(missions->Mission_Panel->ActiveSelf());
  struct Case {
    int summons;
    int first;
  };
  for (const Case& c : {Case{19, 0}, Case{20, 6}, Case{49, 6}, Case{50, 12}}) {
    hub->CreateCount = c.summons;
    std::set<int> drawn;
    for (int i = 0; i < 30; ++i) {
      missions->Start_Mission();
      drawn.insert(missions->Select_Mission);
    }
    EXPECT_GE(*drawn.begin(), c.first) << c.summons;
    EXPECT_LT(*drawn.rbegin(), c.first + Mission_Manager::kPerLevel) << c.summons;
  }
  EXPECT_TRUE(missions->Mission_Panel->ActiveSelf());
}

TEST_F(Mission_PanelTest, ADoneMissionsClaimHoldsTheBattleUntilTheRewardIsTaken) {
  StartSkillMission();
  Mission_Icon& icon = *missions->Icon_List[0];
  icon.GetReward();  // not done yet: nothing
  EXPECT_FALSE(missions->S_Reward->object().ActiveSelf());
  EXPECT_EQ(world->time().time_scale, 1.0f);
  for (int i = 0; i < 50; ++i) hub->Ac_TowerSkill.Raise();
  EXPECT_TRUE(missions->Complete);
  EXPECT_TRUE(icon.Possible);
  hub->Ac_TowerSkill.Raise();  // counted no further once done
  EXPECT_EQ(missions->Check_Count, 50);

  missions->Select_Reward = 4;  // a heal of 20 %
  goal->SetGoalLife(-50);
  icon.GetReward();
  EXPECT_TRUE(missions->S_Reward->object().ActiveSelf());
  EXPECT_EQ(world->time().time_scale, 0.0f);
  missions->Reward_On();
  EXPECT_EQ(world->time().time_scale, 1.0f);
  EXPECT_EQ(goal->Goal_Life, 69);  // 20 % of 100 in single precision is 19
  EXPECT_EQ(missions->ClearCnt, 1);
  EXPECT_FALSE(missions->Complete);
}

TEST_F(Mission_PanelTest, TheCardChoiceWaitsForACardAndTheFifthClaimWinsSpecialTwo) {
  StartSkillMission();
  missions->Set_SReward(Mission_Manager::kCardChoice);
  ASSERT_TRUE(missions->L_Reward->object().ActiveSelf());
  missions->L_Reward->SelectTower();  // no card chosen: the battle stays held
  EXPECT_TRUE(missions->L_Reward->object().ActiveSelf());
  EXPECT_EQ(world->time().time_scale, 0.0f);
  missions->L_Reward->Active_Off();
  EXPECT_EQ(world->time().time_scale, 1.0f);

  data->Game_Mode = GAMEMODE::Mode_Special_2;
  missions->ClearCnt = Mission_Manager::kMissionCount - 1;
  missions->Complate_Mission();
  EXPECT_TRUE(Shown(Ingame_Manager::kPopWin));
}

}  // namespace
