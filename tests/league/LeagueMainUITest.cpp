// The league run's clock: real time in milliseconds, whatever the game speed, standing while
// the pause popup is open, and still counting single frames deep into a long run.

#include "league/LeagueMainUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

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

TEST_F(LeagueClockTest, CountsRealTimeAtAnySpeedAndStandsWhilePaused) {
  world->SetTimeScale(3.0f);
  Run(60);
  EXPECT_NEAR(ui->nowTick, 1000.0, 20.0);
  pause->SetActive(true);
  Run(120);
  EXPECT_NEAR(ui->nowTick, 1000.0, 20.0);
  pause->SetActive(false);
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

TEST_F(LeagueClockTest, TheHardModeIsAboveFourFifthsOfTheLimit) {
  ui->SetHPCount(40);
  EXPECT_FALSE(ui->HardMode);
  ui->SetHPCount(41);
  EXPECT_TRUE(ui->HardMode);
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
