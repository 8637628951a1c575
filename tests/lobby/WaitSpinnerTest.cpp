// The wait spinner where its lowering used to go missing: an account link whose sign-in is
// refused inside the call that shows the spinner, and a connectivity answer that comes after a
// scene change has begun. The spinner also names the code that showed it last.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "lobby/LoadingPop.h"
#include "lobby/LoadingPop_View.h"
#include "lobby/account/SocialLoginWarring_Pop.h"
#include "online/DBHelper.h"
#include "online/OnlineTestWorld.h"
#include "online/Social_Manager.h"
#include "platform/HttpSystem.h"
#include "platform/Preferences.h"

namespace {

class WaitSpinnerTest : public OnlineTestWorld {
 protected:
  WaitSpinnerTest() {
    platform::Preferences::Instance().DeleteAll();
    std::vector<engine::SceneBuilder> scenes;
    for (const char* name : {"Title", "Lobby"})
      scenes.push_back([name](engine::World& w) { w.CreateObject(name); });
    world.SetSceneList(std::move(scenes));
    BuildLoadingOverlay(world, {});
    helper = &world.CreateObject("DBHelper").AddComponent<DBHelper>();
    world.LoadScene(0);
    Frame();
  }
  ~WaitSpinnerTest() override { platform::Preferences::Instance().DeleteAll(); }

  bool SpinnerShown() const { return LoadingPop::inst->Waitting_Pop->ActiveSelf(); }
  platform::Http& Http() { return platform::HttpSystem::Of(world).http(); }

  DBHelper* helper = nullptr;
};

TEST_F(WaitSpinnerTest, AnAccountLinkRefusedAtOnceLeavesNoSpinner) {
  // No game service is set: the sign-in is refused inside SignGoolePlayIn.
  world.CreateObject("Social_Manager").AddComponent<Social_Manager>();
  auto& player = world.CreateObject("Player_Manager").AddComponent<Player_Manager>();
  DBHelper::SaveLoginType(1);  // a guest
  auto& link = world.CreateObject("Link").AddComponent<SocialLoginWarring_Pop>();
  link.SocialLogin();
  EXPECT_EQ(helper->Chain(), DBHelper::ChainState::kRefused);
  EXPECT_FALSE(SpinnerShown());
  // The guest stays a guest: the next start signs in as this one did.
  EXPECT_EQ(DBHelper::LoadLoginType(), 1);
  EXPECT_FALSE(player.ConnectLogin);
}

// A spinner that never goes has to say who left it up: the connectivity check shows it on
// behalf of its caller.
TEST_F(WaitSpinnerTest, TheSpinnerNamesTheCodeThatShowedItLast) {
  EXPECT_EQ(LoadingPop::inst->WaitRaiser(), "");
  const int line = __LINE__ + 1;
  helper->CheckInternetState({}, {}, true);
  EXPECT_EQ(LoadingPop::inst->WaitRaiser(), "lobby/WaitSpinnerTest.cpp:" + std::to_string(line));
  LoadingPop::inst->WaitPop_Off();
  LoadingPop::inst->WaitPop_On();
  EXPECT_EQ(LoadingPop::inst->WaitRaiser(),
            "lobby/WaitSpinnerTest.cpp:" + std::to_string(line + 3));
  ASSERT_TRUE(TickUntil([&] { return !SpinnerShown(); }));
}

TEST_F(WaitSpinnerTest, AConnectivityAnswerAfterASceneChangeBeganRunsNothing) {
  int up = 0, down = 0;
  // A purchase's check: its action shows the spinner again for the purchase itself.
  const auto buy = [&] {
    ++up;
    LoadingPop::inst->WaitPop_On();
  };
  const auto offline = [&] { ++down; };

  // Answered in its own scene: the spinner goes, the action runs and shows it again.
  helper->CheckInternetState(buy, offline, true);
  EXPECT_TRUE(SpinnerShown());
  ASSERT_TRUE(TickUntil([&] { return up + down == 1; }));
  EXPECT_EQ(up, 1);
  EXPECT_TRUE(SpinnerShown());
  LoadingPop::inst->WaitPop_Off();

  // Held back until a change to the lobby has begun: the screen that asked is leaving, and
  // nothing would ever lower a spinner that its purchase showed.
  Http().SetFaults({.seed = 1, .delay = 1.0, .delay_seconds = 2.0});
  helper->CheckInternetState(buy, offline, true);
  LoadingPop::inst->ChangeScene(1);
  EXPECT_FALSE(SpinnerShown());
  ASSERT_TRUE(TickUntil(
      [&] {
        return Http().ActiveTransfers() == 0 && world.ActiveScene() == 1 &&
               !LoadingPop::inst->LoadingPanel->ActiveSelf();
      },
      20));
  EXPECT_EQ(up, 1);
  EXPECT_EQ(down, 0);
  EXPECT_FALSE(SpinnerShown());
}

}  // namespace
