// The league run's clock: real time in milliseconds, whatever the game speed, standing while
// the pause popup is open, and still counting single frames deep into a long run. The ranking
// strip: what its numbers show for a place, and how it moves on when a ranker is passed.

#include "league/LeagueMainUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Data_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Widgets.h"
#include "league/League_Manager.h"

namespace {

class LeagueClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<engine::World>(clock);
    world->Instantiate([this](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("LeagueMainUI");
      ui = &o.AddComponent<LeagueMainUI>();
      pause = &w.CreateObject("Pause_Pop", &o);
      pause->SetActive(false);
      return o;
    });
    world->Tick(0.0);
    ui->Pause_Popup = pause;
    ui->initSetting(50);
    ui->StartTimer();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world->Tick(1.0 / 60.0);
  }

  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  LeagueMainUI* ui = nullptr;
  engine::Object* pause = nullptr;
};

TEST_F(LeagueClockTest, CountsRealTimeAtAnySpeedAndStandsWhilePausedOrAway) {
  world->SetTimeScale(3.0f);
  Run(60);
  EXPECT_NEAR(ui->nowTick, 1000.0, 20.0);
  pause->SetActive(true);
  Run(120);
  EXPECT_NEAR(ui->nowTick, 1000.0, 20.0);
  pause->SetActive(false);
  world->SendFocus(false);  // the game in the background holds the clock too
  Run(120);
  EXPECT_NEAR(ui->nowTick, 1000.0, 20.0);
  world->SendFocus(true);
  Run(60);
  EXPECT_NEAR(ui->StopTimer(), 2000, 20);
  Run(60);  // a stopped clock stays
  EXPECT_NEAR(ui->nowTick, 2000.0, 20.0);
}

TEST_F(LeagueClockTest, ALongRunStillAddsEachFrame) {
  // Five hours in: a float of milliseconds would have stopped taking 16 ms steps exactly.
  ui->nowTick = 5.0 * 3600.0 * 1000.0;
  const double before = ui->nowTick;
  Run(600);
  EXPECT_NEAR(ui->nowTick - before, 10000.0, 1.0);
}

TEST_F(LeagueClockTest, TheBarFillsTowardsTheLiveCountAndTheHardModeIsAboveFourFifths) {
  engine::kit::BarParts bar = engine::kit::ProgressBar(ui->object(), {}, {600.0f, 40.0f}, 0.0f);
  ui->Count_Bar = &bar.object;
  ui->Count_Fill = &bar.fill;
  engine::Object& head = ui->world().CreateObject("progressHead", &bar.object);
  ui->progressHead = &head.AddComponent<engine::RectTransform>();
  ui->progress_MinX = -300.0f;
  ui->progress_MaxX = 300.0f;
  engine::Object& fire = ui->world().CreateObject("ParticleFire", &ui->object());
  ui->ParticleFire = &fire;
  engine::Text& count =
      ui->world().CreateObject("Tx_Count", &ui->object()).AddComponent<engine::Text>();
  ui->Tx_Count = &count;
  ui->initSetting(50);  // the run set up with its bar
  const auto filled = [&] {
    return bar.fill.object().GetComponent<engine::RectTransform>()->anchor_max.x;
  };
  ui->SetHPCount(25);
  EXPECT_EQ(count.GetText(), "25");  // the badge holds the number alone; the bar shows the share
  Run(120);
  EXPECT_NEAR(filled(), 0.5f, 0.03f) << "the bar shows half the limit alive";
  EXPECT_TRUE(bar.fill.Visible());
  EXPECT_EQ(bar.fill.GetColor(), ui->Fill_Normal);
  EXPECT_NEAR(ui->progressHead->anchored_position.x, 0.0f, 20.0f) << "the head rides the fill";
  EXPECT_EQ(head.LocalScale(), glm::vec3(1.0f)) << "it popped in";
  EXPECT_FALSE(fire.ActiveSelf());
  ui->SetHPCount(40);
  EXPECT_FALSE(ui->HardMode);
  ui->SetHPCount(41);
  EXPECT_TRUE(ui->HardMode);
  EXPECT_EQ(bar.fill.GetColor(), ui->Fill_Hard);
  EXPECT_TRUE(fire.ActiveSelf());
  Run(120);
  EXPECT_NEAR(filled(), 0.82f, 0.03f);
  ui->SetHPCount(40);
  EXPECT_FALSE(ui->HardMode);
  ui->GameEnd = true;
  ui->SetHPCount(45);  // the run has ended: the bar no longer moves
  EXPECT_EQ(ui->Count, 40);
}

}  // namespace

namespace {

TEST_F(LeagueClockTest, TheLivePlacePassesOneRankerAFrameEqualTimesToo) {
  ui->Rank_Times = {5000, 3000, 3000};
  ui->nowRank = 4;
  ui->nowTick = 3001.0;
  Run(1);
  EXPECT_EQ(ui->nowRank, 3);
  Run(1);
  EXPECT_EQ(ui->nowRank, 2);  // the equal time, a frame later
  Run(30);
  EXPECT_EQ(ui->nowRank, 2);
  ui->nowTick = 5001.0;
  Run(2);
  EXPECT_EQ(ui->nowRank, 1);
  Run(2);
  EXPECT_EQ(ui->nowRank, 1);  // first stays first
}

}  // namespace

namespace {

// A league HUD with its strip of four numbers and dots over slots at -100, 0 and 100, against
// the ranking of league part 2.
class RankStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<engine::World>(clock);
    world->Instantiate([this](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("LeagueMainUI");
      o.AddComponent<engine::RectTransform>();
      league = &o.AddComponent<League_Manager>();
      data = &o.AddComponent<Data_Manager>();
      ui = &o.AddComponent<LeagueMainUI>();
      for (int i = 0; i < 4; ++i) {
        engine::Object& text = w.CreateObject("Tx_Rank", &o);
        text.AddComponent<engine::RectTransform>();
        texts.push_back(&text.AddComponent<engine::Text>());
        engine::Object& dot = w.CreateObject("Dot", &o);
        dot.AddComponent<engine::RectTransform>();
        dots.push_back(&dot.AddComponent<engine::Image>());
      }
      engine::Object& line = w.CreateObject("Tx_MyRank", &o);
      line.AddComponent<engine::RectTransform>();
      ui->Tx_MyRank = &line.AddComponent<engine::Text>();
      engine::Object& pin = w.CreateObject("myProgress", &o);
      ui->myProgress = &pin.AddComponent<engine::RectTransform>();
      return o;
    });
    world->Tick(0.0);
    for (size_t i = 0; i < 4; ++i) {
      ui->Tx_Rank.emplace_back(texts[i]);
      ui->Dots.emplace_back(dots[i]);
    }
    ui->Dot_Positions = {-100.0f, 0.0f, 100.0f};
    ui->ranking_MinX = -100.0f;
    ui->ranking_MaxX = 0.0f;
    data->Select_Part = 10002;
  }
  // Part 2's ranking, best first.
  void Ranked(std::vector<int> times) {
    league->Part2_Rank.clear();
    for (size_t i = 0; i < times.size(); ++i)
      league->Part2_Rank.push_back(Rank_Data{static_cast<int>(i) + 1, "r", {}, times[i]});
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world->Tick(1.0 / 60.0);
  }
  static float X(engine::Component* part) {
    return part->object().GetComponent<engine::RectTransform>()->anchored_position.x;
  }
  // The number in each strip slot of the current order, "" where the slot shows nobody.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const auto& text : ui->Tx_Rank)
      out.push_back(text->GetColor().a > 0.5f ? text->GetText() : "");
    return out;
  }

  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  League_Manager* league = nullptr;
  Data_Manager* data = nullptr;
  LeagueMainUI* ui = nullptr;
  std::vector<engine::Text*> texts;
  std::vector<engine::Image*> dots;
};

TEST_F(RankStripTest, TheRedrawShowsThePassedRankTheRanksAheadAndTheRankLine) {
  struct Case {
    int listed, rank;
    std::vector<std::string> shown;
    const char* line;
  };
  const Case cases[] = {
      {10, 5, {"6", "4", "3", "2"}, "League_NowRank"},
      {10, 2, {"3", "1", "", ""}, "League_NowRank"},
      {0, 1, {"2", "", "", ""}, "League_NowRank"},  // nobody listed: first at once
      {99, 100, {"101", "99", "98", "97"}, "League_NowRank"},
      {100, 101, {"102", "100", "99", "98"}, "League_UnRank"},  // behind a full list
      {100, 100, {"101", "99", "98", "97"}, "League_NowRank"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("listed " + std::to_string(c.listed) + ", rank " + std::to_string(c.rank));
    ui->Rank_Times.assign(static_cast<size_t>(c.listed), 1000);
    for (engine::Text* text : texts) text->SetColor(LeagueMainUI::White);
    ui->DotRefreshText(c.rank);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(ui->Tx_MyRank->GetText(), c.line);
  }
}

TEST_F(RankStripTest, PassingARankerSlidesTheStripOnePlaceLeft) {
  Ranked({9000, 6000, 3000});
  ui->initSetting(50);
  ASSERT_EQ(ui->nowRank, 4);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"5", "3", "2", ""}));
  EXPECT_FLOAT_EQ(X(dots[3]), 110.0f);  // the fourth pair waits right of the last slot
  EXPECT_FLOAT_EQ(dots[3]->GetColor().a, 0.0f);
  ui->StartTimer();
  ui->nowTick = 3001.0;
  Run(1);
  ASSERT_EQ(ui->nowRank, 3);
  // The leftmost pair left and now waits at the end; the one that waited entered.
  ASSERT_EQ(ui->Tx_Rank.size(), 4u);
  EXPECT_EQ(ui->Tx_Rank[3].Get(), texts[0]);
  EXPECT_EQ(ui->Dots[2].Get(), dots[3]);
  Run(30);  // the 0.3 s slides are over
  EXPECT_FLOAT_EQ(X(texts[0]), -110.0f);
  EXPECT_FLOAT_EQ(dots[0]->GetColor().a, 0.0f);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(X(ui->Tx_Rank[i].Get()), ui->Dot_Positions[i]);
    EXPECT_FLOAT_EQ(X(ui->Dots[i].Get()), ui->Dot_Positions[i]);
    EXPECT_FLOAT_EQ(ui->Dots[i]->GetColor().a, 1.0f);
  }
  EXPECT_EQ(Shown(), (std::vector<std::string>{"4", "2", "1", ""}));
  // The pin set off again from the rank just passed towards the next, 6 s in.
  ui->nowTick = 4500.0;  // halfway from 3 s to 6 s
  EXPECT_FLOAT_EQ(ui->MarkerTargetX(), -50.0f);
  // Up to first place: the slots with nobody ahead fade out and the pin sits on the top slot.
  ui->nowTick = 9001.0;
  Run(2);
  ASSERT_EQ(ui->nowRank, 1);
  Run(30);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"2", "", "", ""}));
  EXPECT_FLOAT_EQ(ui->Dots[1]->GetColor().a, 0.0f);
  EXPECT_FLOAT_EQ(ui->Dots[2]->GetColor().a, 0.0f);
  EXPECT_FLOAT_EQ(ui->myProgress->anchored_position.x, 0.0f);
}

TEST_F(RankStripTest, EqualTimesAndAnEmptyListKeepThePinOnTheStrip) {
  Ranked({9000, 8000, 5000, 5000});
  ui->initSetting(50);
  ui->StartTimer();
  ui->nowTick = 5001.0;
  Run(1);
  ASSERT_EQ(ui->nowRank, 4);
  // No way left between two equal times: the pin heads for the next one, not off the strip.
  EXPECT_FLOAT_EQ(ui->MarkerTargetX(), 0.0f);
  Run(1);
  ASSERT_EQ(ui->nowRank, 3);
  // The pair that entered one frame before moved on at once, and still came fully in.
  Run(30);
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ui->Dots[i]->GetColor().a, 1.0f) << i;
  EXPECT_EQ(Shown(), (std::vector<std::string>{"4", "2", "1", ""}));

  Ranked({});
  ui->initSetting(50);
  ui->StartTimer();
  Run(1);
  EXPECT_EQ(ui->nowRank, 1);
  EXPECT_FLOAT_EQ(ui->myProgress->anchored_position.x, 0.0f);
  EXPECT_EQ(ui->Tx_MyRank->GetText(), "League_NowRank");
}

}  // namespace
