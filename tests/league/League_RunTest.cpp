// A league run played through the real scene list: the picker hands three buffs over once and
// the league's music starts, the run ends when the road is full, the end popup gets the clock's
// time, both ends of the run are reported, and a player who summons holds out longer than one
// who does not.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/SceneList.h"
#include "battle/Battle_World.h"
#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Pause_Pop.h"
#include "battle/monsters/Monster_Ctr.h"
#include "data/Player_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "league/LeagueMainUI.h"
#include "league/League_End_Pop.h"
#include "league/League_Manager.h"
#include "league/League_Random_Buf.h"
#include "league/StartLeagueBuff.h"
#include "online/Analytics_Manager.h"
#include "platform/EventLog.h"

namespace {

constexpr float kFrame = 0.05f;
constexpr float kRunLimit = 900.0f;  // game seconds: every run ends well before

class LeagueRunTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::EventLog::Install(&log); }
  void TearDown() override {
    world.reset();
    platform::EventLog::Install(nullptr);
  }
  int Reported(const std::string& event) const {
    int count = 0;
    for (const std::string& line : log.RecentLines())
      if (line.find("\"event\":\"" + event + "\"") != std::string::npos) ++count;
    return count;
  }
  void Enter(uint64_t seed) {
    world = std::make_unique<engine::World>(clock, seed);
    ui = &AddBattleSystems(*world, errors);
    world->SetSceneList(GameScenes({}));
    ASSERT_TRUE(EnterStageDirectly(*world, 10002, 3, {}));
    Run(0.2f);
    hub = Ingame_Manager::inst.Get();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->League);
  }
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      clock.Advance(kFrame);
      world->Tick(kFrame);
    }
  }
  League_Random_Buf* Picker() const {
    return hub->Popup_List[Ingame_Manager::kPopLeagueStartBuff]->GetComponent<League_Random_Buf>();
  }
  // Opens the three cards, then plays until the run ends; answers the game seconds played.
  float Play(bool summon) {
    League_Random_Buf* picker = Picker();
    for (int i = 0; i < 5; ++i) picker->OnTouch();  // two taps too many change nothing
    float played = 0.0f;
    for (; played < kRunLimit && !hub->EndGame; played += kFrame) {
      if (summon) hub->CreateRandomTower();
      Run(kFrame);
    }
    return played;
  }

  platform::EventLog log{{}, 256 * 1024};
  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  Ingame_Manager* hub = nullptr;
  engine::UiSystem* ui = nullptr;
  std::vector<std::string> errors;
};

TEST_F(LeagueRunTest, AnIdleRunEndsWhenTheRoadIsFullAndHandsItsTimeToTheEnd) {
  Enter(3);
  EXPECT_TRUE(hub->Popup_List[Ingame_Manager::kPopLeagueStartBuff]->ActiveSelf());
  for (int i = 0; i < 3; ++i) Picker()->OnTouch();
  Run(3.0f);
  const float played = Play(false);
  ASSERT_TRUE(hub->EndGame) << "the run never ended";
  EXPECT_FALSE(hub->Popup_List[Ingame_Manager::kPopLeagueStartBuff]->ActiveSelf());
  EXPECT_TRUE(hub->Popup_List[Ingame_Manager::kPopLeagueEnd]->ActiveSelf());
  EXPECT_EQ(Reported("league_start"), 1);
  EXPECT_GE(static_cast<int>(hub->Monster_Ctr->listLiveMonsters.size()),
            hub->League_Max_HP + hub->Buff_League_DeathCount);
  // The clock ran from the wave start on: the whole run less the picker and the countdown.
  auto* end = hub->Popup_List[Ingame_Manager::kPopLeagueEnd]->GetComponent<League_End_Pop>();
  ASSERT_NE(end, nullptr);
  EXPECT_GT(end->NowTime, 10000);
  EXPECT_LT(end->NowTime, static_cast<int>(played * 1000.0f));
  EXPECT_EQ(end->NowTime, static_cast<int>(hub->LeagueUI->nowTick));
  Run(5.0f);  // the result counts up, then the run is reported
  EXPECT_EQ(Reported("league_end"), 1);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// One paid entry is one run: the pause popup offers no restart, so the buffs cannot be drawn
// again and the clock cannot run on behind a second picker.
TEST_F(LeagueRunTest, ThePauseOffersNoRestartAndARestartIsRefused) {
  Enter(3);
  for (int i = 0; i < 3; ++i) Picker()->OnTouch();
  Run(6.0f);
  ASSERT_TRUE(hub->bStartWave);
  ASSERT_GT(hub->LeagueUI->nowTick, 0.0);
  const int energy = Player_Manager::inst->Energy;
  hub->Pause_Game_On();
  Run(0.5f);
  auto* pause = hub->Popup_List[Ingame_Manager::kPopPause]->GetComponent<Pause_Pop>();
  ASSERT_TRUE(pause && pause->Btn_Restart && pause->Btn_Home);
  EXPECT_FALSE(pause->Btn_Restart->ActiveInHierarchy());
  EXPECT_TRUE(pause->Btn_Home->ActiveInHierarchy());
  // A press where the restart would be, then a restart asked for directly: neither restarts.
  const glm::vec2 at(pause->Btn_Restart->Position());
  ui->Press(at);
  Run(kFrame);
  ui->Release(at);
  Run(kFrame);
  hub->ReStart_Game();
  Run(0.5f);
  EXPECT_FALSE(hub->Popup_List[Ingame_Manager::kPopLeagueStartBuff]->ActiveSelf());
  EXPECT_EQ(Player_Manager::inst->Energy, energy);
  EXPECT_TRUE(hub->bStartWave);
  EXPECT_TRUE(hub->Popup_List[Ingame_Manager::kPopPause]->ActiveSelf());
  const double stood = hub->LeagueUI->nowTick;
  hub->Pause_Game_Off();
  Run(1.0f);
  EXPECT_GT(hub->LeagueUI->nowTick, stood);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The picker's waiting cards bob until each is turned; once the run has its buffs their icons
// and the panel that names them scale in, and the panel scales away after its first showing.
TEST_F(LeagueRunTest, WaitingCardsBobAndTheBuffsScaleOntoTheHud) {
  Enter(3);
  League_Random_Buf* picker = Picker();
  const auto y = [&](int card) {
    return picker->Buff_Icons[size_t(card)]
        ->object()
        .GetComponent<engine::RectTransform>()
        ->anchored_position.y;
  };
  const float rest = picker->Save_Icon_Position[1].y;
  float highest = rest, lowest = rest;
  for (int frame = 0; frame < 30; ++frame) {
    Run(kFrame);
    highest = std::max(highest, y(1));
    lowest = std::min(lowest, y(1));
  }
  EXPECT_NEAR(highest - rest, League_Random_Buf::kBob, 1.0f);
  EXPECT_NEAR(lowest, rest, 1.0f);
  picker->OnTouch();  // the first card turns and rests; the others go on
  highest = rest;
  for (int frame = 0; frame < 12; ++frame) {
    Run(kFrame);
    EXPECT_FLOAT_EQ(y(0), picker->Save_Icon_Position[0].y);
    highest = std::max(highest, y(1));
  }
  EXPECT_GT(highest, rest + League_Random_Buf::kBob / 2.0f);

  picker->OnTouch();
  picker->OnTouch();
  StartLeagueBuff* hud = picker->Hud.Get();
  ASSERT_NE(hud, nullptr);
  for (int frame = 0; frame < 80 && !hud->object().ActiveSelf(); ++frame) Run(kFrame);
  ASSERT_TRUE(hud->object().ActiveSelf());
  engine::Object& last_icon = hud->Buff_Icons[2]->object();
  engine::Object& panel = *hud->Info_Pop;
  EXPECT_LT(last_icon.LocalScale().x, 0.5f);  // still on its way in
  EXPECT_LT(panel.LocalScale().x, 0.9f);
  Run(0.7f);
  EXPECT_NEAR(last_icon.LocalScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(panel.LocalScale().x, 1.0f, 1e-3f);
  Run(StartLeagueBuff::kAutoShow + StartLeagueBuff::kPanelSeconds);
  EXPECT_FALSE(hud->UI_ON);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LeagueRunTest, APlayerWhoSummonsHoldsOutLonger) {
  Enter(5);
  const float idle = Play(false);
  Enter(5);
  const float active = Play(true);
  ASSERT_TRUE(hub->EndGame) << "a summoning player's run must end too";
  EXPECT_GT(active, idle * 1.5f) << "idle " << idle << " s, summoning " << active << " s";
}

TEST_F(LeagueRunTest, TheHandOverReportsTheStartAndPlaysTheMapsMusic) {
  platform::EventLog log{{}, 64 * 1024};
  platform::EventLog::Install(&log);
  const std::shared_ptr<void> uninstall(nullptr,
                                        [](void*) { platform::EventLog::Install(nullptr); });
  Enter(3);
  ASSERT_TRUE(League_Manager::inst && BGM_Manager::inst && Analytics_Manager::inst);
  League_Manager::inst->LeagueTimelab_SelectIdx = 2;
  League_Random_Buf* picker = Picker();
  for (int i = 0; i < 3; ++i) picker->OnTouch();
  Run(5.0f);
  ASSERT_FALSE(hub->Popup_List[Ingame_Manager::kPopLeagueStartBuff]->ActiveSelf());
  int starts = 0;
  for (const std::string& line : log.RecentLines())
    starts += nlohmann::json::parse(line)["event"] == "league_start";
  EXPECT_EQ(starts, 1);
  const BGM_Manager& music = *BGM_Manager::inst;
  EXPECT_EQ(music.Source->Clip(), music.Clip_List[12].get());  // the second map's music
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
