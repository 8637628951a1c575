// The stage icons, the part list and the part clear banner, built by their views in a world
// without a window.
#include <gtest/gtest.h>

#include <memory>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "lobby/map/PartClear_Pop.h"
#include "lobby/map/PartClear_Pop_View.h"
#include "lobby/map/StageSelect_pop.h"
#include "lobby/map/StageSelect_pop_View.h"
#include "lobby/map/Stage_Icons_View.h"
#include "platform/Preferences.h"

namespace {

// One step of a 60 Hz game loop; the animation checks below count their time in these steps.
constexpr double kFrame = 1.0 / 60;

class Stage_MapScreensTest : public ::testing::Test {
 protected:
  // Preferences live in a process-wide instance, so clear marks left by another test would make
  // stars pop here; they are wiped first. The managers are made before the canvas because the
  // tests and the views read the player through Player_Manager::inst. The closing tick lets the
  // new components start.
  void SetUp() override {
    platform::Preferences::Instance().DeleteAll();
    engine::Object& managers = world.CreateObject("Managers");
    managers.AddComponent<Data_Manager>();
    managers.AddComponent<Player_Manager>().SetDefaultInfo();
    canvas = &world.CreateObject("Canvas");
    engine::Canvas::Add(*canvas);
    world.Tick(kFrame);
  }
  // Advances in whole frames, so it can run past `seconds` by up to one frame. The time checks
  // leave a margin of tenths of a second for that.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) world.Tick(kFrame);
  }
  // Parts count from 1, the records from 0. The result is a reference, so assigning to it changes
  // the player's record.
  std::vector<int>& Stars(int part) { return Player_Manager::inst->Stage_Star[part - 1].Stars; }

  // Must stay declared before `world`, which takes it in its constructor: members are built in
  // declaration order.
  engine::ManualClock clock;
  engine::World world{clock, 1};
  engine::Object* canvas = nullptr;
};

TEST_F(Stage_MapScreensTest, IconsShowLocksAndStarsAndPopOnlyTheStarsJustWon) {
  // One number per stage: the first ten are normal stages, the last five special. The star on
  // stage 2 opens 3 and the two on stage 4 open 5; stage 5 holds none, so 6 stays locked, and
  // stage 10 holds none, so the special stages do too.
  Stars(1) = {3, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  auto& prefs = platform::Preferences::Instance();
  prefs.SetInt("ClearPart", 1);
  prefs.SetInt("ClearStage", 4);
  prefs.SetInt("ClearStar", 1);  // stage 4 went from 1 to 2 stars
  const Stage_Icons icons = BuildStageIcons(*canvas);
  world.Tick(kFrame);
  for (const auto& icon : icons.Normal) icon->SetStageIcon();
  for (const auto& icon : icons.Special) icon->SetStageIcon();

  const auto shown_stars = [&](int stage) {
    int n = 0;
    for (const auto& star : icons.Normal[stage - 1]->Star_Clear) n += star->ActiveSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown_stars(1), 3);
  EXPECT_EQ(shown_stars(4), 2);
  EXPECT_TRUE(icons.Normal[2]->Open);  // after a star on stage 2
  EXPECT_FALSE(icons.Normal[2]->Hide->ActiveSelf());
  EXPECT_TRUE(icons.Normal[4]->Open);  // after stage 4, though stage 3 holds none
  EXPECT_FALSE(icons.Normal[5]->Open);
  EXPECT_TRUE(icons.Normal[5]->Hide->ActiveSelf());
  for (const auto& special : icons.Special) EXPECT_FALSE(special->Open);

  // Only the second star of stage 4 drops in, starting big; the first is in place at once.
  EXPECT_FLOAT_EQ(icons.Normal[3]->Star_Clear[1]->LocalScale().x, 3.0f);
  EXPECT_FLOAT_EQ(icons.Normal[3]->Star_Clear[0]->LocalScale().x, 1.0f);
  Run(Stage_Normal::kFirstPopDelay + 0.5);
  EXPECT_NEAR(icons.Normal[3]->Star_Clear[1]->LocalScale().x, 1.0f, 1e-4);
  // The fallback is 0, not -1, so that a mark which was merely missing would fail: the keys must
  // have been overwritten with -1.
  for (const char* key : {"ClearPart", "ClearStage", "ClearStar"})
    EXPECT_EQ(prefs.GetInt(key, 0), -1);

  // A redraw without a fresh clear pops nothing.
  icons.Normal[3]->SetStageIcon();
  // Checked without running any frames: a new pop would show 3 here, as it did above.
  EXPECT_FLOAT_EQ(icons.Normal[3]->Star_Clear[1]->LocalScale().x, 1.0f);
}

TEST_F(Stage_MapScreensTest, StageTenOpensTheSpecialStagesAndTheNextPart) {
  // Index 9 is stage 10, the one star this player holds.
  Stars(1)[9] = 1;
  const Stage_Icons icons = BuildStageIcons(*canvas);
  StageSelect_pop& select = BuildStageSelectPop(*canvas);
  select.object().SetActive(true);
  world.Tick(kFrame);
  for (const auto& icon : icons.Special) {
    icon->SetStageIcon();
    EXPECT_TRUE(icon->Open);
    EXPECT_FALSE(icon->Star_Clear->ActiveSelf());
  }
  select.StageSelect_Pop_On();
  // Despite its name, PartLock is true for a part that is open: parts 1 and 2 here, while part 3
  // still waits for a star on stage 10 of part 2.
  EXPECT_TRUE(select.Map_List[0]->PartLock);
  EXPECT_TRUE(select.Map_List[1]->PartLock);
  EXPECT_FALSE(select.Map_List[2]->PartLock);
  EXPECT_EQ(select.Map_List[0]->Tx_Star->GetText(), "1 / 35");

  // A locked part cannot be chosen; an open one can.
  select.Map_List[2]->Select_Part();
  EXPECT_EQ(Player_Manager::inst->SelectPart, 1);
  select.Map_List[1]->Select_Part();
  EXPECT_EQ(Player_Manager::inst->SelectPart, 2);
}

TEST_F(Stage_MapScreensTest, DraggingThePartListMovesTheHighlightByThresholds) {
  StageSelect_pop& select = BuildStageSelectPop(*canvas);
  select.object().SetActive(true);
  world.Tick(kFrame);
  select.StageSelect_Pop_On();
  // The list has to come to rest on part 1 first, since the thresholds below are measured from a
  // rest position.
  Run(StageSelect_pop::kSettleSeconds + 0.1);
  engine::RectTransform& panel = *select.Scroll_Panel;
  // Stands in for the scroll view: moves the panel, then reports the change. The reported value is
  // the same each time, so the panel's position alone decides the outcome.
  const auto drag_to = [&](float y) {
    panel.anchored_position.y = y;
    select.ScrollChangeCallback({0.0f, 0.5f});
  };
  select.BeginDrag();
  drag_to(140.0f);
  EXPECT_EQ(select.selectPart, 0);
  drag_to(160.0f);
  EXPECT_EQ(select.selectPart, 1);  // past 150 from part 1's rest
  // The highlight is now on index 1, which rests at `offest`. From there 790 falls short of the
  // 800 a further step needs, and 810 passes it.
  drag_to(select.offest + 790.0f);
  EXPECT_EQ(select.selectPart, 1);  // a further step needs 800 past part 2's rest
  drag_to(select.offest + 810.0f);
  EXPECT_EQ(select.selectPart, 2);
  select.EndDrag();
  Run(StageSelect_pop::kSettleSeconds + 0.1);
  // Letting go settles the panel on the highlighted part: index 2 rests at twice `offest`.
  EXPECT_NEAR(panel.anchored_position.y, select.offest * 2.0f, 0.5f);

  select.BeginDrag();
  // Index 2 is two steps above index 0, so a third report this far down would carry the highlight
  // to -1 if nothing held it.
  drag_to(-5000.0f);
  drag_to(-5000.0f);
  drag_to(-5000.0f);
  EXPECT_EQ(select.selectPart, 0);  // never below part 1
}

TEST_F(Stage_MapScreensTest, PartClearBannerPlaysThroughAndHidesItself) {
  struct Case {
    int part;
    bool second_line;
    double hidden_after;
  };
  // The second line shows for part 1 and not for part 3, whose banner also leaves half a second
  // sooner.
  for (const Case c : {Case{1, true, 4.2}, Case{3, false, 3.7}}) {
    SCOPED_TRACE(c.part);
    Player_Manager::inst->SelectPart = c.part;
    PartClear_Pop& pop = BuildPartClearPop(*canvas);
    pop.object().SetActive(true);
    pop.SetPartClear_Pop();
    pop.OnAction();
    // Brackets the moment of hiding: 0.3 s before it the banner must still be up, and 0.5 s later,
    // 0.2 s after it, gone. For part 1 that means looking at 3.9 s and 4.4 s.
    Run(c.hidden_after - 0.3);
    EXPECT_TRUE(pop.object().ActiveSelf());
    EXPECT_GT(pop.Tx_Description_1->LocalScale().x, 0.9f);
    EXPECT_EQ(pop.Tx_Description_2->LocalScale().x > 0.9f, c.second_line);
    Run(0.5);
    EXPECT_FALSE(pop.object().ActiveSelf());
  }
}

}  // namespace
