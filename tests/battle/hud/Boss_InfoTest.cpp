// The boss column and the soul piece: icons follow the stage bosses that live, their bubbles
// come and go on game time, a new boss is called out across the screen, and the soul-piece token
// flies into the goal and hides.
#include <gtest/gtest.h>

#include "../flow/Flow_Fixture.h"
#include "battle/flow/BossInfo_Ctr.h"
#include "battle/flow/Boss_Alarm.h"
#include "battle/flow/Boss_Icon.h"
#include "battle/flow/SoulPiece.h"
#include "battle/flow/SoulPiece_Ctr.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

// Adds the boss column, the alarm and the soul piece to the flow fixture's world and hooks them to
// its hub, so the tests act through hub calls and read the widgets directly.
class Boss_InfoTest : public Flow_Fixture {
 protected:
  void SetUp() override {
    Flow_Fixture::SetUp();
    engine::tween::TweenSystem::Of(*world);
    world->Instantiate([&](engine::World& w) -> engine::Object& {
      engine::Object& root = w.CreateObject("Hud");
      column = &w.CreateObject("BossInfo", &root).AddComponent<BossInfo_Ctr>();
      // The column builds its icons through this function. It supplies just what the tests read
      // back: the rect that holds the icon's place and the bubble object that is switched on and
      // off.
      column->Pre_Icon = [](engine::Object& parent) -> engine::Object& {
        engine::Object& o = parent.world().CreateObject("Boss_Icon", &parent);
        o.AddComponent<engine::RectTransform>();
        auto& icon = o.AddComponent<Boss_Icon>();
        icon.Bubble = &o.world().CreateObject("Bubble", &o);
        return o;
      };
      engine::Object& token_root = w.CreateObject("SoulPiece_Ctr", &root);
      pieces = &token_root.AddComponent<SoulPiece_Ctr>();
      engine::Object& token = w.CreateObject("Soul_Piece", &token_root);
      // Off the origin on purpose, so that finding the token at zero after Play_SoulPiece proves
      // that it was moved there.
      token.SetLocalPosition({3.0f, 3.0f, 0.0f});
      pieces->Soul_Piece = &token;
      pieces->Piece = &token.AddComponent<SoulPiece>();
      pieces->Piece->Goalpos = &goal->object();
      return root;
    });
    world->Instantiate([&](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("Boss_Alarm");
      alarm = &o.AddComponent<Boss_Alarm>();
      engine::Object& ribbon = w.CreateObject("Ribbon", &o);
      ribbon.AddComponent<engine::RectTransform>();
      ribbon.SetActive(false);
      alarm->Ribbon = &ribbon;
      return o;
    });
    column->Alarm = alarm;
    hub->BossInfoCtr = column;
    hub->SoulPiece_Ctr = pieces;
    // Gives the token's flight a known end, which the landing check compares with.
    goal->object().SetPosition({0.0f, -5.0f, 0.0f});
    world->Tick(0.016);
  }

  // Heights in list order, which the tests expect to run from the top down.
  std::vector<float> IconYs() const {
    std::vector<float> ys;
    for (auto& icon : column->Icon_List)
      ys.push_back(icon->object().GetComponent<engine::RectTransform>()->anchored_position.y);
    return ys;
  }
  // Takes a position in the list, not a boss index; positions shift when an icon is removed.
  bool BubbleShown(size_t i) const { return column->Icon_List[i]->Bubble->ActiveSelf(); }

  BossInfo_Ctr* column = nullptr;
  Boss_Alarm* alarm = nullptr;
  SoulPiece_Ctr* pieces = nullptr;
};

TEST_F(Boss_InfoTest, IconsStackDownAndCloseUpWhenTheUpperBossDies) {
  hub->SetBossInfo(2);
  hub->SetBossInfo(4);
  // The first icon sits at -50 and the next 100 lower, at -150. Once boss 2 is gone, boss 4 moves
  // up from -150 to -50.
  EXPECT_EQ(IconYs(), (std::vector<float>{-50.0f, -150.0f}));
  hub->RemoveBossInfo(2);
  ASSERT_EQ(column->Icon_List.size(), 1u);
  EXPECT_EQ(column->Icon_List[0]->BossIndex, 4);
  EXPECT_EQ(IconYs(), (std::vector<float>{-50.0f}));
  hub->RemoveBossInfo(7);  // no such boss: nothing happens
  EXPECT_EQ(column->Icon_List.size(), 1u);
}

TEST_F(Boss_InfoTest, TwoBossesOfOneIndexLoseTheUpperIconFirst) {
  hub->SetBossInfo(1);
  // Both icons carry index 1, so only their addresses tell them apart. The upper one is not
  // dereferenced after the removal.
  Boss_Icon* upper = column->Icon_List[0].Get();
  hub->SetBossInfo(1);
  Boss_Icon* lower = column->Icon_List[1].Get();
  hub->RemoveBossInfo(1);
  world->Tick(0.016);
  ASSERT_EQ(column->Icon_List.size(), 1u);
  EXPECT_EQ(column->Icon_List[0].Get(), lower);
  EXPECT_NE(upper, lower);
}

TEST_F(Boss_InfoTest, ANewIconShowsItsBubbleForThreeSecondsAndHidesTheOthers) {
  hub->SetBossInfo(0);
  EXPECT_TRUE(BubbleShown(0));
  Frames(1.0f);
  hub->SetBossInfo(3);
  EXPECT_FALSE(BubbleShown(0));
  EXPECT_TRUE(BubbleShown(1));
  // Boss 3's bubble appeared at 1.0 s, so it is 2.9 s old here and 3.2 s old at the next check,
  // either side of its 3 s.
  Frames(2.9f);
  EXPECT_TRUE(BubbleShown(1)) << "the bubble hides 3 s after it was shown, not before";
  Frames(0.3f);
  EXPECT_FALSE(BubbleShown(1));
  // A tap shows it again; a second tap on the shown bubble hides it.
  column->Icon_List[0]->Bubble_On();
  EXPECT_TRUE(BubbleShown(0));
  column->Icon_List[0]->Bubble_On();
  EXPECT_FALSE(BubbleShown(0));
}

TEST_F(Boss_InfoTest, BubbleTimeStandsStillWhilePaused) {
  hub->SetBossInfo(0);
  world->SetTimeScale(0.0f);
  // Longer than the bubble's 3 s, so a bubble timed on real time would be gone by now.
  Frames(5.0f);
  EXPECT_TRUE(BubbleShown(0));
  world->SetTimeScale(1.0f);
  Frames(3.1f);
  EXPECT_FALSE(BubbleShown(0));
}

// The call sweeps in from the side and out again on real time, so that it reads as long at
// triple speed as at normal speed; a second boss starts it over.
TEST_F(Boss_InfoTest, ANewBossIsCalledOutForTheSameRealTimeAtAnySpeed) {
  // The whole call in real seconds. Timed on game time at scale 3, it would be over in a third of
  // this.
  const float length = Boss_Alarm::kInSeconds + Boss_Alarm::kHoldSeconds + Boss_Alarm::kOutSeconds;
  const auto ribbon_x = [&] {
    return alarm->Ribbon->GetComponent<engine::RectTransform>()->anchored_position.x;
  };
  world->SetTimeScale(3.0f);
  hub->SetBossInfo(0);
  EXPECT_TRUE(alarm->Showing());
  Frames(Boss_Alarm::kInSeconds * 0.5f);
  EXPECT_GT(ribbon_x(), 0.0f) << "still on its way in from the right";
  Frames(Boss_Alarm::kInSeconds);
  EXPECT_NEAR(ribbon_x(), 0.0f, 60.0f) << "across the middle of the screen";
  // With the one and a half sweep-ins already run, this stops half a sweep-in short of the full
  // length, so the first call is still showing when the second boss arrives.
  Frames(length - 2.0f * Boss_Alarm::kInSeconds);
  EXPECT_TRUE(alarm->Showing());
  hub->SetBossInfo(3);
  // Counted from the second boss: 0.1 s before the end, then 0.1 s after it. Without the restart
  // the ribbon would already have gone.
  Frames(length - 0.1f);
  EXPECT_TRUE(alarm->Showing()) << "the second boss's call runs its whole length";
  Frames(0.2f);
  EXPECT_FALSE(alarm->Showing());
}

TEST_F(Boss_InfoTest, LeagueRunsShowNoBossIcons) {
  // Set before the boss is announced; the flag must hold back both the icon and the call.
  hub->League = true;
  hub->SetBossInfo(0);
  EXPECT_TRUE(column->Icon_List.empty());
  EXPECT_FALSE(alarm->Showing());
}

TEST_F(Boss_InfoTest, SoulPiecePopsUpFliesToTheGoalAndHides) {
  engine::Object& token = *pieces->Soul_Piece;
  EXPECT_FALSE(token.ActiveSelf()) << "hidden until a wave is cleared";
  hub->Play_SoulPiece();
  EXPECT_TRUE(token.ActiveSelf());
  EXPECT_EQ(token.LocalPosition(), glm::vec3(0.0f));
  world->SetTimeScale(0.0f);
  Frames(3.0f);
  EXPECT_TRUE(token.ActiveSelf()) << "the flight stands still at time scale 0";
  // The token is active but still shrunk to almost nothing, because the pop-up has not advanced.
  EXPECT_LT(token.LocalScale().x, 0.01f);
  world->SetTimeScale(1.0f);
  Frames(0.5f);
  EXPECT_NEAR(token.LocalScale().x, 1.0f, 0.01f) << "popped up and holding";
  // 1.2 s of game time since the start covers the pop-up, the hold and the flight.
  Frames(0.7f);
  EXPECT_FALSE(token.ActiveSelf()) << "landed in the goal";
  EXPECT_NEAR(token.Position().y, -5.0f, 0.01f);
}

}  // namespace

namespace {

TEST_F(Boss_InfoTest, ARestartTakesTheLastRunsBossIconsAway) {
  hub->SetBossInfo(1);
  hub->SetBossInfo(3);
  hub->ReStart_Game();
  EXPECT_TRUE(column->Icon_List.empty());
  hub->SetBossInfo(2);
  // The new icon takes the top place. Had the two old icons still counted, it would sit at -250.
  EXPECT_EQ(IconYs(), (std::vector<float>{-50.0f}));
}

}  // namespace
