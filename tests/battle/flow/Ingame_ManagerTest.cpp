/*
 * Plays battles through the hub: souls, wave clears, the win, the loss, the offered continue,
 * restart, pause and the screen set-up. The fixture supplies the hub, goal, quests, player and
 * popups; a test sets their fields to the state it needs, triggers one event such as ClearWave or
 * a heavy goal loss, and reads the popups, counters and time scale. Nearly everything turns on
 * EndGame: once it is set, late deaths, wave starts and wins must change nothing until
 * ReStart_Game clears it. Frames moves the battle on, so timed steps such as the countdown run
 * without real waiting.
 */
#include "Flow_Fixture.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "battle/board/GroundFire.h"
#include "battle/board/GroundFire_Ctr.h"
#include "battle/board/Swamp.h"
#include "battle/board/Swamp_Ctr.h"
#include "battle/flow/Wave_Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "online/Ad_Manager.h"
#include "online/Analytics_Manager.h"
#include "platform/Device.h"
#include "platform/EventLog.h"
#include "platform/RewardedVideo.h"

namespace {

using Flow = Flow_Fixture;

TEST_F(Flow, StartsWithTheStageSoulsAndTheStartBuffCard) {
  EXPECT_EQ(hub->Ingame_Gold, 50);
  EXPECT_TRUE(Shown(Ingame_Manager::kPopStartBuff));
  EXPECT_FALSE(hub->EndGame);
  EXPECT_EQ(hub->Wave_Count, 1);
}

TEST_F(Flow, SoulsFloorAtZeroAndTheEventCarriesTheRequest) {
  int last = 0;
  hub->GoldAction.Subscribe(hub, std::function<void(int)>([&](int a) { last = a; }));
  hub->AddGold(-10);
  EXPECT_EQ(hub->Ingame_Gold, 40);
  hub->AddGold(-100);
  EXPECT_EQ(hub->Ingame_Gold, 0);
  // The purse held only 40, yet subscribers get the full -100 that was asked for, not the amount
  // really taken.
  EXPECT_EQ(last, -100);
  hub->League = true;
  // A league run multiplies what a monster pays by five: 10 become 50 souls on an empty purse.
  hub->AddGoldMonster(10);
  EXPECT_EQ(hub->Ingame_Gold, 50);
  hub->AddGoldMonster(-5);  // never multiplied
  EXPECT_EQ(hub->Ingame_Gold, 45);
}

TEST_F(Flow, AWaveClearPaysByWaveNumberAndTheLastOneWins) {
  hub->Wave_Count = 3;
  const int before = hub->Ingame_Gold;
  ClearWave();
  // The pay grows with the number of the wave just cleared, read before the count moves on: wave 3
  // pays 15 here and wave 10 pays 50.
  EXPECT_EQ(hub->Ingame_Gold - before, 15);
  EXPECT_EQ(hub->Wave_Count, 4);
  EXPECT_TRUE(hub->IsInvoking("StartWave"));

  // Drops the start that wave 3 queued; otherwise the last check could not tell it from one
  // wrongly queued by the final wave.
  hub->CancelInvoke("StartWave");
  hub->Wave_Count = 10;
  ClearWave();
  EXPECT_EQ(hub->LastWaveSouls, 50);
  EXPECT_EQ(hub->Wave_Count, 11);
  EXPECT_TRUE(hub->EndGame);
  EXPECT_TRUE(Shown(Ingame_Manager::kPopWin));
  EXPECT_FALSE(hub->IsInvoking("StartWave"));
}

TEST_F(Flow, AWinAndALossEachReportTheStageResult) {
  platform::EventLog log{{}, 64 * 1024};
  platform::EventLog::Install(&log);
  // A shared_ptr runs its deleter even when it holds null, so the log is uninstalled on every way
  // out, including a failed ASSERT that returns early. Being declared after the log, it is
  // destroyed first, and the installed pointer never outlives the log.
  const std::shared_ptr<void> uninstall(nullptr,
                                        [](void*) { platform::EventLog::Install(nullptr); });
  world->CreateObject("Analytics").AddComponent<Analytics_Manager>();
  std::vector<nlohmann::json> reports;
  // Each read starts afresh from all recent lines, so the sizes checked below are totals for the
  // whole test and not the reports since the last read.
  const auto read = [&] {
    reports.clear();
    for (const std::string& line : log.RecentLines())
      if (auto event = nlohmann::json::parse(line); event["event"] == "stage_result")
        reports.push_back(event);
  };
  // Looks in the latest report only. A missing report or parameter yields a null json, which fails
  // the comparison instead of crashing the test.
  const auto param = [&](const std::string& name) -> nlohmann::json {
    if (reports.empty()) return nullptr;
    for (const auto& p : reports.back()["params"])
      if (p["name"] == name) return p["value"];
    return nullptr;
  };
  hub->Buff_Type = Start_Buff::Buff_05;
  quests->Reward_Index[0] = 3;
  hub->Wave_Count = 10;
  ClearWave();
  ASSERT_TRUE(Shown(Ingame_Manager::kPopWin));
  read();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(param("MV_StageResult"), 3);  // full life
  EXPECT_EQ(param("MV_StartBuff"), static_cast<int>(Start_Buff::Buff_05));
  EXPECT_EQ(param("MV_QuestBuff_0"), 3);

  hub->ReStart_Game();
  hub->LosePop_On();
  hub->LosePop_On();  // the battle has ended: no second report
  read();
  // One report for the win and one for the first loss; the restart between them lets the second
  // battle report again.
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(Flow, ABattleEndsOnce) {
  hub->Wave_Count = 5;
  hub->StartWave();
  hub->MonsterLiveCount = 2;
  hub->LosePop_On();
  const int souls = hub->Ingame_Gold;
  // Deaths that play out after the loss end no wave and start none.
  hub->KillMonster();
  // With two monsters alive, this second death would be the one that clears wave 5 and pays its
  // souls if the loss had not ended the battle.
  hub->KillMonster();
  EXPECT_EQ(hub->Wave_Count, 5);
  EXPECT_EQ(hub->Ingame_Gold, souls);
  EXPECT_FALSE(hub->IsInvoking("StartWave"));
  hub->StartWave();
  EXPECT_TRUE(hub->EndGame);
  // No special win after the loss.
  hub->WinPop_On_Special();
  EXPECT_FALSE(Shown(Ingame_Manager::kPopWin));
  EXPECT_TRUE(Shown(Ingame_Manager::kPopLose));
  EXPECT_EQ(player->Gold, 25);  // 5 gold per wave reached
}

TEST_F(Flow, AWaveEndsOnceWhenItsDeathsOverrun) {
  hub->StartWave();
  hub->MonsterLiveCount = 1;
  hub->KillMonster();
  hub->KillMonster();  // a late death after the clear
  EXPECT_EQ(hub->Wave_Count, 2);
}

TEST_F(Flow, EndlessAndLeagueDeathsEndNoWave) {
  for (bool league : {false, true}) {
    // The first pass is endless without league, the second league without endless, so each mode is
    // shown to hold the wave open by itself.
    hub->UnLimite = !league;
    hub->League = league;
    hub->StartWave();
    hub->MonsterLiveCount = 1;
    hub->KillMonster();
    EXPECT_EQ(hub->Wave_Count, 1);
    // The hub's count is not lowered by a death in these modes, so it never falls to zero and
    // triggers a clear.
    EXPECT_EQ(hub->MonsterLiveCount, 1);
  }
}

// One row of the table: the battle's state when the goal falls, and whether the continue is then
// offered. A wave_max of -1 stands for a battle without a last wave.
struct ContinueCase {
  int quests;
  int wave;
  int wave_max;
  bool used;
  bool offered;
};

class ContinueOffer : public Flow, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueOffer, NeedsTwoQuestsMostWavesAndNoContinueYet) {
  const ContinueCase& c = GetParam();
  quests->Clear_Count = c.quests;
  hub->Wave_Count = c.wave;
  hub->Wave_Max = c.wave_max;
  hub->bUseContinue = c.used;
  // Far more than the goal's life, so the goal falls in one blow and the choice between offer and
  // loss is made at once.
  goal->SetGoalLife(-1000);
  EXPECT_EQ(Shown(Ingame_Manager::kPopContinue), c.offered);
  EXPECT_EQ(Shown(Ingame_Manager::kPopLose), !c.offered);
  EXPECT_EQ(hub->EndGame, !c.offered);
  // The offer freezes the battle while the player decides; a plain loss leaves the time scale
  // alone.
  EXPECT_EQ(world->time().time_scale, c.offered ? 0.0f : 1.0f);
}

// The wave must be above 70 % of the last one: of 10 waves, 8 passes and 7 does not. One cleared
// quest or a used continue refuses the offer even at wave 9, while a battle without a last wave
// passes at wave 1.
INSTANTIATE_TEST_SUITE_P(Cases, ContinueOffer,
                         ::testing::Values(ContinueCase{2, 8, 10, false, true},
                                           ContinueCase{2, 7, 10, false, false},  // 7 > 7.0 fails
                                           ContinueCase{1, 9, 10, false, false},
                                           ContinueCase{3, 9, 10, true, false},
                                           ContinueCase{2, 1, -1, false, true}));

TEST_F(Flow, AContinueByDiaHealsAndTheNextLossGoesStraightToTheLosePopup) {
  quests->Clear_Count = 2;
  hub->Wave_Count = 9;
  player->Dia = 150;
  hub->SetGameSpeed(GAMESPEED::Speed_Fast);
  goal->SetGoalLife(-1000);
  ASSERT_TRUE(Shown(Ingame_Manager::kPopContinue));
  offer->Continue_Dia();
  EXPECT_EQ(player->Dia, 50);
  EXPECT_FALSE(Shown(Ingame_Manager::kPopContinue));
  EXPECT_EQ(goal->Goal_Life, 79);             // 80 % of 100 in single precision
  EXPECT_EQ(world->time().time_scale, 1.0f);  // back at x1 whatever the speed before
  goal->SetGoalLife(-50);                     // invincible for 6 s
  EXPECT_EQ(goal->Goal_Life, 79);
  // Runs past the 6 s of invincibility; before that the fatal blow below would be ignored as the
  // last one was.
  Frames(6.2f);
  EXPECT_FALSE(goal->bInvincible);
  goal->SetGoalLife(-1000);
  EXPECT_TRUE(Shown(Ingame_Manager::kPopLose));
  EXPECT_TRUE(hub->EndGame);
}

TEST_F(Flow, AWatchedAdvertContinuesWith30PercentLifeAndASkippedOneKeepsTheOffer) {
  platform::RewardedVideo& client = platform::RewardedVideo::Instance();
  client.Skip();  // the client outlives a test's world
  Ad_Manager& ads = world->CreateObject("Ads").AddComponent<Ad_Manager>();
  // Ten short ticks, not one of a second, because the world caps the length of a frame.
  for (int i = 0; i < 10; ++i) world->Tick(0.1);  // a video is loaded
  ASSERT_TRUE(client.IsReady(ads.targetKey));
  quests->Clear_Count = 2;
  hub->Wave_Count = 9;
  goal->SetGoalLife(-1000);
  ASSERT_TRUE(Shown(Ingame_Manager::kPopContinue));

  offer->Continue_Ad();
  ASSERT_TRUE(client.Showing());
  client.Skip();  // gives up the reward: the offer stays, its countdown held
  // Longer than the countdown, which would have turned into the loss by now had it kept running.
  Frames(8.0f);
  EXPECT_TRUE(Shown(Ingame_Manager::kPopContinue));
  EXPECT_FALSE(Shown(Ingame_Manager::kPopLose));

  for (int i = 0; i < 10; ++i) world->Tick(0.1);
  offer->Continue_Ad();
  // At most 600 ticks, or 60 s of game time, so a video that never finishes fails the checks below
  // instead of hanging the test.
  for (int i = 0; i < 600 && client.Showing(); ++i) world->Tick(0.1);
  EXPECT_FALSE(Shown(Ingame_Manager::kPopContinue));
  EXPECT_EQ(goal->Goal_Life, 29);  // 30 % of 100 in single precision
  EXPECT_TRUE(goal->bInvincible);
}

TEST_F(Flow, ARestartIsACleanBattle) {
  data->Game_Mode = GAMEMODE::Mode_Special_5;
  hub->StartWave();  // starts the time-attack clock
  hub->CreateCount = 4;
  hub->Buff_2_EvenAtt = 1.2f;
  hub->Deck_Power[2] = 5;
  quests->Start_Quest();
  Frames(1.0f);
  // Leaves as much as possible pending for the restart to cancel: the queued wave start joins the
  // running clock, the quest and the changed buffs and deck.
  ClearWave();  // a wave start pending
  ASSERT_TRUE(hub->IsInvoking("StartWave"));
  hub->ReStart_Game();
  EXPECT_FALSE(hub->IsInvoking("StartWave"));
  EXPECT_FALSE(hub->IsInvoking("PathInfo_On"));
  EXPECT_FALSE(hub->IsInvoking("Play_SoulPiece"));
  EXPECT_FALSE(clock_face->StartTimer);
  EXPECT_EQ(clock_face->Timer, Time_Attack::kSeconds);
  EXPECT_EQ(hub->Wave_Count, 1);
  EXPECT_EQ(hub->CreateCount, 0);
  EXPECT_EQ(hub->Buff_2_EvenAtt, 1.0f);
  EXPECT_EQ(hub->Deck_Power[2], 1);
  EXPECT_EQ(hub->Ingame_Gold, 50);
  EXPECT_EQ(quests->Clear_Count, 0);
  EXPECT_EQ(quests->Select_Quest, -1);
  EXPECT_TRUE(Shown(Ingame_Manager::kPopStartBuff));
  // The old quest's handler is gone: a summon event counts for nothing.
  const int count = quests->Current_Count;
  hub->Ac_TowerCreate.Raise();
  hub->Ac_KillCount.Raise();
  EXPECT_EQ(quests->Current_Count, count);
  // The old clock can no longer win the new battle.
  Frames(3.0f);
  EXPECT_FALSE(Shown(Ingame_Manager::kPopWin));
}

TEST_F(Flow, ARestartClearsTheLastBattlesSwampsAndFires) {
  engine::Object& field = world->CreateObject("Field");
  auto& swamps = field.AddComponent<Swamp_Ctr>();
  auto& swamp = world->CreateObject("Swamp", &field).AddComponent<Swamp>();
  swamp.Use = true;
  swamps.Swamp_List.emplace_back(&swamp);
  hub->Swamp_Ctr = &swamps;
  auto& fires = field.AddComponent<GroundFire_Ctr>();
  auto& fire = world->CreateObject("Fire", &field).AddComponent<GroundFire>();
  world->Tick(0.016);
  fires.GroundFire_List.emplace_back(&fire);
  fire.Set_GroundFire(glm::vec3(0.0f));
  ASSERT_TRUE(fire.Use);
  hub->ReStart_Game();
  EXPECT_FALSE(swamp.Use);
  EXPECT_FALSE(swamp.object().ActiveSelf());
  EXPECT_FALSE(fire.Use);
}

TEST_F(Flow, TooFewDiaKeepTheOfferAndItsCountdownEndsInTheLoss) {
  quests->Clear_Count = 2;
  hub->Wave_Count = 9;
  // One short of the 100 that a continue costs.
  player->Dia = 99;
  goal->SetGoalLife(-1000);
  offer->Continue_Dia();
  EXPECT_EQ(player->Dia, 99);
  EXPECT_TRUE(Shown(Ingame_Manager::kPopContinue));
  Frames(6.5f);  // real time: the battle itself stands still
  EXPECT_FALSE(Shown(Ingame_Manager::kPopContinue));
  EXPECT_TRUE(Shown(Ingame_Manager::kPopLose));
}

TEST_F(Flow, AWatchedAdvertContinuesWithAThirdOfTheLifeAndNoVideoHoldsTheOffer) {
  platform::RewardedVideo& client = platform::RewardedVideo::Instance();
  client.Skip();  // the client outlives a test's world
  auto& ads = world->CreateObject("Ads").AddComponent<Ad_Manager>();
  Frames(1.0f);
  ads.ShowRewardVideo();
  client.Skip();  // the loaded video is spent: the next one is still loading
  quests->Clear_Count = 2;
  hub->Wave_Count = 9;
  goal->SetGoalLife(-1000);
  ASSERT_TRUE(Shown(Ingame_Manager::kPopContinue));
  ASSERT_FALSE(client.IsReady(ads.targetKey));
  offer->Continue_Ad();
  // These 7 s serve twice: they outlast the countdown, and they give the next video time to load,
  // which the check below relies on.
  Frames(7.0f);  // past the countdown: it was halted
  EXPECT_TRUE(Shown(Ingame_Manager::kPopContinue));
  EXPECT_FALSE(Shown(Ingame_Manager::kPopLose));

  ASSERT_TRUE(client.IsReady(ads.targetKey));
  offer->Continue_Ad();
  EXPECT_TRUE(client.Showing());
  for (int i = 0; i < 200 && client.Showing(); ++i) world->Tick(0.05);
  EXPECT_FALSE(Shown(Ingame_Manager::kPopContinue));
  EXPECT_FALSE(Shown(Ingame_Manager::kPopLose));
  EXPECT_EQ(goal->Goal_Life, 29);  // 30 % of 100 in single precision
  EXPECT_FALSE(hub->EndGame);
}

TEST_F(Flow, AStageBeyondThePartsSoulListsStartsAndPaysNothingRatherThanReadPastThem) {
  data->Select_Stage = 9;  // the lists hold stages 1 and 2
  // The fixture has already started the battle on its own stage, so the start souls must be set
  // again for the new one.
  hub->Set_StartSoul();
  EXPECT_EQ(hub->Ingame_Gold, 0);
  ClearWave();
  EXPECT_EQ(hub->LastWaveSouls, 0);
  // Only the pay is missing; the battle still moves on to its next wave.
  EXPECT_EQ(hub->Wave_Count, 2);
}

TEST_F(Flow, RestartCostsFiveEnergyEvenWhenShort) {
  player->Energy = 3;
  hub->ReStart_Game();
  // Five are taken from 3, and the energy stops at zero rather than going to -2.
  EXPECT_EQ(player->Energy, 0);
}

TEST_F(Flow, PauseAtDoubleSpeedResumesAtDoubleSpeed) {
  hub->SetGameSpeed(GAMESPEED::Speed_Fast);
  hub->Pause_Game_On();
  EXPECT_EQ(world->time().time_scale, 0.0f);
  // Were this second call to count, it would take the stopped battle's speed for the one to resume
  // at, and x2 would be lost.
  hub->Pause_Game_On();  // already open: nothing
  hub->Pause_Game_Off();
  EXPECT_EQ(world->time().time_scale, 2.0f);
  EXPECT_EQ(hub->GameSpeed, GAMESPEED::Speed_Fast);
}

TEST(Wave_Text, WritesTheWaveAndTheClock) {
  // A last wave of -1 means there is none and is written as the infinity sign. Otherwise the wave
  // is capped at the last one, and the clock drops fractions and shows negative time as zero.
  EXPECT_EQ(WaveText(12, -1), "WAVE 12 / \u221e");
  EXPECT_EQ(WaveText(9, 10), "WAVE 9 / 10");
  EXPECT_EQ(WaveText(11, 10), "WAVE 10 / 10");  // past the last wave, once it ended
  EXPECT_EQ(ClockText(61.5f), "01:01");
  EXPECT_EQ(ClockText(9.0f), "00:09");
  EXPECT_EQ(ClockText(-1.0f), "00:00");
}

// A battle counts one finger at a time, keeps the screen awake, and on a screen taller than
// 16:9 lowers its top strip 0.8 world units, once.
TEST_F(Flow, TheBattleAdaptsToTheScreen) {
  // At 1080 wide, 1920 is exactly 16:9 and must not move the strip; 2400 is taller and must. The
  // expected -80 is 0.8 world units at 100 canvas units each.
  for (const float height : {1920.0f, 2400.0f}) {
    SCOPED_TRACE(height);
    // Both settings start out allowed, so the checks can pass only if building the battle turns
    // them off in each round.
    platform::Device::Instance().SetMultiTouch(true);
    platform::Device::Instance().SetScreenSleep(true);
    engine::RectTransform* strip = nullptr;
    engine::Canvas* canvas = nullptr;
    // Set before Build so that the canvas and strip are there when the battle starts and adapts to
    // the screen.
    dress = [&](engine::World& w, engine::Object& root) {
      engine::Object& canvas_object = w.CreateObject("Canvas", &root);
      canvas = &engine::Canvas::Add(canvas_object);
      canvas->Fit({0.0f, 0.0f, 1080.0f, height});
      engine::Object& bar = w.CreateObject("Top_UI", &canvas_object);
      strip = &bar.AddComponent<engine::RectTransform>();
      hub->Top_UI = &bar;
    };
    Build(GAMEMODE::Mode_Normal, 10);
    // Several frames pass, so a shift repeated on each of them would show as a multiple of -80.
    Frames(0.2f);
    EXPECT_FALSE(platform::Device::Instance().MultiTouchEnabled());
    EXPECT_FALSE(platform::Device::Instance().ScreenSleepAllowed());
    EXPECT_FLOAT_EQ(strip->anchored_position.y, height > 1920.0f ? -80.0f : 0.0f);
  }
  // The device is shared by the whole process, so later tests must find it as it was set at the
  // start.
  platform::Device::Instance().SetMultiTouch(true);
  platform::Device::Instance().SetScreenSleep(true);
}

}  // namespace
