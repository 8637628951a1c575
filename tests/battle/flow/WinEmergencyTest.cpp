// What a won battle tells the emergency call: the first clear of stage 1-3 rolls the first call
// (with no lobby to tell), and a three-star win of the call's stage with its card completes it.
#include <gtest/gtest.h>

#include "Flow_Fixture.h"
#include "economy/Emergency_Manager.h"
#include "lobby/Main_Manager.h"
#include "platform/Preferences.h"

namespace {

class WinEmergency : public Flow_Fixture {
 protected:
  void SetUp() override {
    Flow_Fixture::SetUp();
    platform::Preferences::Instance().DeleteAll();
    world->Instantiate([&](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("Emergency_Manager");
      call = &o.AddComponent<Emergency_Manager>();
      return o;
    });
    world->Tick(0.016);
    player->UserCard[0].Level = 1;
  }
  void TearDown() override {
    platform::Preferences::Instance().DeleteAll();
    Flow_Fixture::TearDown();
  }
  // A win of stage `stage` of part 1 with `life` of the goal's 100 left.
  void Win(int stage, int life) {
    data->Select_Stage = stage;
    goal->Max_Life = 100;
    goal->Goal_Life = life;
    hub->Popup_List[Ingame_Manager::kPopWin]->GetComponent<Win_Pop>()->Check_Result();
  }
  Emergency_Manager* call = nullptr;
};

TEST_F(WinEmergency, TheFirstClearOfStageThreeRollsTheFirstCallAndCompletesNothing) {
  ASSERT_FALSE(Main_Manager::inst);
  player->Stage_Star[0].Stars[0] = player->Stage_Star[0].Stars[1] = 3;
  call->Target_Part = 1;
  call->Target_Stage = 3;
  call->Type_Idx = player->Deck_1[0];
  Win(3, 100);
  EXPECT_NE(player->Emergency_Call.State, 0);
  EXPECT_FALSE(player->Emergency_Call.Clear);
  EXPECT_TRUE(platform::Preferences::Instance().GetBool("EmergencyState"));
}

TEST_F(WinEmergency, OnlyAThreeStarWinOfTheTargetWithTheCardInTheDeckCompletesTheCall) {
  player->Stage_Star[0].Stars[2] = 3;  // the calls are open
  call->Refresh_Call(true, false);
  call->Type_Idx = player->Deck_1[0];
  const int stage = call->Target_Stage;
  Win(stage, 70);  // two stars
  EXPECT_FALSE(call->Clear);
  Win(stage == 3 ? 4 : 3, 100);  // another stage
  EXPECT_FALSE(call->Clear);
  call->Type_Idx = 9999;  // a card the deck lacks
  Win(stage, 100);
  EXPECT_FALSE(call->Clear);
  call->Type_Idx = player->Deck_1[0];
  Win(stage, 100);
  EXPECT_TRUE(call->Clear);
  EXPECT_TRUE(player->Emergency_Call.Clear);
}

}  // namespace
