// Waves and the end of a battle: wave start and clear, the win of each mode, the loss with its
// continue offer, the league end, restart, pause and game speed. A battle ends once: every end
// operation does nothing after EndGame, and no wave starts or ends after it.
#include <algorithm>
#include <array>

#include "battle/board/GroundFire_Ctr.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/board/Swamp_Ctr.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/BGM_Manager.h"
#include "battle/flow/BossInfo_Ctr.h"
#include "battle/flow/Continue_Pop.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Guardian.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Ingame_Timer.h"
#include "battle/flow/Lose_Pop.h"
#include "battle/flow/Pause_Pop.h"
#include "battle/flow/Quast_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/flow/Time_Attack.h"
#include "battle/flow/WavePanel_Pop.h"
#include "battle/flow/Win_Pop.h"
#include "battle/monsters/Monster_Ctr.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "league/LeagueMainUI.h"
#include "league/League_Buffs.h"
#include "league/League_End_Pop.h"
#include "lobby/LoadingPop.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"

namespace {

constexpr float kNextWaveDelay = 2.5f;
// ContinueOffered compares strictly against Wave_Count, the wave reached. With 20 waves the bound
// is 14, so wave 14 gets no offer and wave 15 does.
constexpr float kContinueWaveShare = 0.7f;  // a continue needs more than 70 % of the waves
constexpr int kContinueQuests = 2;          // ... and this many quests cleared
constexpr int kVipMission = 3;              // the daily mission that counts only with VIP

// Without a Data_Manager the battle is treated as a normal stage.
GAMEMODE Mode() {
  return Data_Manager::inst ? Data_Manager::inst->Game_Mode : GAMEMODE::Mode_Normal;
}

template <class T>
T* On(const engine::Handle<engine::Object>& object) {
  // Gives null both for an empty handle and for an object without the component, so callers need a
  // single check.
  return object ? object->GetComponent<T>() : nullptr;
}

// The stage-result event of a win or a loss: the stars the goal's life gives, the start buff,
// the play time and the reward of each quest cleared.
void Send_StageResult(const Ingame_Manager& hub) {
  Analytics_Manager* analytics = Analytics_Manager::inst.Get();
  if (!analytics) return;
  const int stars = hub.Goal ? hub.Goal->GetResultStar() : 0;
  const double play_time = Ingame_Timer::inst ? Ingame_Timer::inst->Timer : 0.0;
  // Starts as five zeros and takes at most five entries. If Reward_Index holds three, the last two
  // values are sent as 0.
  std::array<int, 5> quest_rewards{};
  if (const Quast_Manager* quests = Quast_Manager::inst.Get())
    std::copy_n(quests->Reward_Index.begin(),
                std::min(quest_rewards.size(), quests->Reward_Index.size()), quest_rewards.begin());
  analytics->Stage_result(stars, static_cast<int>(hub.Buff_Type), play_time, quest_rewards);
}

void ForEachUnit(Tower_Ctr* units, void (Tower::*action)()) {
  if (!units) return;
  // Iterates over a copy, so an action that adds or removes units cannot invalidate the loop. A
  // unit that has gone in the meantime gives a null handle and is skipped.
  const auto list = units->Tower_List;
  for (const auto& handle : list)
    if (Tower* unit = handle.Get()) (unit->*action)();
}

}  // namespace

// The first wave is queued by name, which lets EndIngame and InitTower cancel it while the delay
// is running.
void Ingame_Manager::Countdown_OffandStart() {
  Invoke("StartWave", kStartWaveDelay);
  Countdown_Off();
}

// Opens a wave: bStartWave and bEndWave swap, the towers begin to shoot and the monsters are
// started. The EndGame check covers a start that comes due after the battle is over.
void Ingame_Manager::StartWave() {
  if (EndGame) return;
  if (!League && Sound_2_Manager::inst) Sound_2_Manager::inst->S2_Stage_Noti();
  bStartWave = true;
  bEndWave = false;
  ForEachUnit(Tower_Ctr.Get(), &Tower::Start_Shot);
  if (Monster_Ctr) Monster_Ctr->StartWave();
  if (!League) WavePanel_Pop_On();
  // Only the first wave sets the route here. For later waves EndWave queues PathInfo_On ahead of
  // the start.
  if (Wave_Count == 1 && Monster_Ctr) Monster_Ctr->SetPathInfo();
  // Runs at each wave start of this mode, not just the first. The leading :: is needed because the
  // member Time_Attack hides the class of the same name.
  if (Mode() == GAMEMODE::Mode_Special_5)
    if (auto* clock = On<::Time_Attack>(Time_Attack)) {
      Time_Attack->SetActive(true);
      clock->StartTimerAtt();
    }
  if (!League && BGM_Manager::inst) BGM_Manager::inst->Play_Ingame_Return_BGM();
  if (League && LeagueUI) LeagueUI->StartTimer();
}

// Closes a wave, pays for it and decides what follows: another wave, a win, or nothing because
// something else ends the battle.
void Ingame_Manager::EndWave() {
  if (EndGame) return;
  if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_Clear_Noti();
  bStartWave = false;
  bEndWave = true;
  ForEachUnit(Tower_Ctr.Get(), &Tower::Stop_Shot);
  // The reward uses the number of the wave just cleared, so it must be computed before Wave_Count
  // goes up. Wave 4 with a factor of 3 pays 12 souls.
  LastWaveSouls = Wave_Count * WaveSoulFactor();
  AddGold(LastWaveSouls);
  Wave_Count += 1;
  // Raised after the increment, so a listener that reads Wave_Count sees the coming wave.
  WaveAction.Raise();
  ClearPanel_Pop_On();
  if (Tile_Ctr) Tile_Ctr->Tile_All_Select_Off();
  Check_DailyMission();
  if (!League) {
    if (Player_Manager::inst) Player_Manager::inst->AddSoulPiece(1);
    if (Data_Manager::inst) Data_Manager::inst->Get_SoulPiece_Cnt += 1;
    Invoke("Play_SoulPiece", kSoulPieceDelay);
  }
  Invoke("PathInfo_On", kPathInfoDelay);

  // The order of these checks matters. Infinite queues the next wave without looking at Wave_Max,
  // while UnLimite and league battles return without queuing one here.
  if (Infinite) {
    Invoke("StartWave", kNextWaveDelay);
    return;
  }
  if (UnLimite || League) return;
  // Wave_Count is already one ahead. With Wave_Max 20, clearing wave 20 makes it 21, and 21 > 20
  // ends the stage. A Wave_Max below 1 means no last wave, and the next one is queued.
  if (Wave_Max >= 1 && Wave_Count > Wave_Max) {
    switch (Mode()) {
      case GAMEMODE::Mode_Normal:
        WinPop_On();
        break;
      case GAMEMODE::Mode_Special_1:
      case GAMEMODE::Mode_Special_3:
      case GAMEMODE::Mode_Special_4:
        WinPop_On_Special();
        break;
      // Special 2 waits for its fifth quest, special 5 for its clock.
      case GAMEMODE::Mode_Special_2:
      case GAMEMODE::Mode_Special_5:
        break;
    }
    // Returns for the waiting modes too, so no wave is queued past the last one.
    return;
  }
  Invoke("StartWave", kNextWaveDelay);
}

// A stage outside the table gives a factor of 0, which makes the wave reward 0 instead of reading
// past the end.
int Ingame_Manager::WaveSoulFactor() const {
  const int stage = StageIndex();
  if (stage < 0 || stage >= static_cast<int>(Part1_WaveAddSoul.size())) return 0;
  return Part1_WaveAddSoul[stage];
}

// Called for each cleared wave and moves every unfinished mission on by one. The count is saved
// first, and the clear flag only when the goal is met: a mission at 4 of 5 goes to 5, is marked
// clear and is saved twice. Without a DBHelper the progress stays in memory.
void Ingame_Manager::Check_DailyMission() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  auto& missions = player->Dayily_Missions;
  for (size_t i = 0; i < missions.size(); ++i) {
    auto& mission = missions[i];
    if (mission.Clear || mission.Current_Count >= mission.Goal_Count) continue;
    // The index in the list identifies the mission, so reordering Dayily_Missions would move the
    // VIP condition to another one.
    if (static_cast<int>(i) == kVipMission && !player->VIP) continue;
    mission.Current_Count += 1;
    const int position = static_cast<int>(i);
    if (DBHelper* saves = DBHelper::inst.Get()) saves->SaveDayilyMission_Count(position);
    if (mission.Current_Count >= mission.Goal_Count) {
      mission.Clear = true;
      if (DBHelper* saves = DBHelper::inst.Get()) saves->SaveDayilyMission(position);
    }
  }
}

void Ingame_Manager::WavePanel_Pop_On() {
  ShowPopup(kPopWave, true);
  if (auto* banner = PopupAt<WavePanel_Pop>(kPopWave)) banner->Active_On();
}

void Ingame_Manager::ClearPanel_Pop_On() {
  ShowPopup(kPopWaveClear, true);
  if (auto* banner = PopupAt<WavePanel_Pop>(kPopWaveClear)) banner->ClearPop();
}

void Ingame_Manager::PathInfo_On() {
  // The call is delayed, so the battle may have ended since it was queued.
  if (Monster_Ctr && !EndGame) Monster_Ctr->SetPathInfo();
}

// Ends a normal stage. EndGame is set before the rest of the shutdown, so a second win or a loss
// set off by it returns at its own guard. The popup is shown before Win_Result fills it.
void Ingame_Manager::WinPop_On() {
  if (EndGame) return;
  Send_StageResult(*this);
  EndGame = true;
  SetGameSpeed(GAMESPEED::Speed_Normal);
  if (BGM_Manager::inst) BGM_Manager::inst->Play_WinResult_BGM();
  EndIngame();
  SetBlur(true);
  ShowPopup(kPopWin, true);
  if (auto* pop = PopupAt<Win_Pop>(kPopWin)) pop->Win_Result();
  if (Player_Manager::inst) Player_Manager::inst->AddEnergy_limit(kWinEnergy);
}

// Follows the same steps as WinPop_On, but the popup is filled by SpecialWin and no stage-result
// event is sent.
void Ingame_Manager::WinPop_On_Special() {
  // Guarded as well: a special win must never follow a loss or another win.
  if (EndGame) return;
  EndGame = true;
  SetGameSpeed(GAMESPEED::Speed_Normal);
  if (BGM_Manager::inst) BGM_Manager::inst->Play_WinResult_BGM();
  EndIngame();
  SetBlur(true);
  ShowPopup(kPopWin, true);
  if (auto* pop = PopupAt<Win_Pop>(kPopWin)) pop->SpecialWin();
  if (Player_Manager::inst) Player_Manager::inst->AddEnergy_limit(kWinEnergy);
}

void Ingame_Manager::WinPop_Off() {
  SetBlur(false);
  ShowPopup(kPopWin, false);
}

void Ingame_Manager::LosePop_Off() {
  SetBlur(false);
  ShowPopup(kPopLose, false);
}

// All three conditions must hold: two quests cleared, more than 70 % of the waves reached and no
// continue used yet. Without a Quast_Manager the cleared count is 0, so no offer is made.
bool Ingame_Manager::ContinueOffered() const {
  const int cleared = Quast_Manager::inst ? Quast_Manager::inst->Clear_Count : 0;
  return cleared >= kContinueQuests &&
         static_cast<float>(Wave_Max) * kContinueWaveShare < static_cast<float>(Wave_Count) &&
         !bUseContinue;
}

// Making the offer leaves EndGame false, so LosePop_On can still end the battle afterwards.
void Ingame_Manager::LoseResult() {
  if (EndGame) return;
  if (ContinueOffered())
    ContinuePop_On();
  else
    LosePop_On();
}

void Ingame_Manager::ContinuePop_On() {
  if (EndGame) return;
  SetBlur(true);
  ShowPopup(kPopContinue, true);
  if (auto* pop = PopupAt<Continue_Pop>(kPopContinue)) pop->SetCountPop();
  // Freezes the battle while the offer is open. ContinuePop_Off resumes at normal speed, whatever
  // speed was running before.
  BeforeSpeed = GameSpeed;
  GameSpeed = GAMESPEED::Speed_Stop;
  world().SetTimeScale(0.0f);
}

void Ingame_Manager::ContinuePop_Off() {
  BeforeSpeed = GameSpeed;
  GameSpeed = GAMESPEED::Speed_Normal;
  world().SetTimeScale(1.0f);
  SetBlur(false);
  ShowPopup(kPopContinue, false);
}

// Taking either invincibility marks the continue as used, after which ContinueOffered returns
// false.
void Ingame_Manager::Invincible_30_percent() {
  bUseContinue = true;
  if (Goal) Goal->Invincible_30_percent();
}

void Ingame_Manager::Invincible_80_percent() {
  bUseContinue = true;
  if (Goal) Goal->Invincible_80_percent();
}

// Sets the time scale back to 1 itself, because the loss can follow the continue offer, which left
// it at 0. EndIngame sets EndGame, so a second call returns at the guard and neither reports nor
// pays again.
void Ingame_Manager::LosePop_On() {
  if (EndGame) return;
  BeforeSpeed = GameSpeed;
  GameSpeed = GAMESPEED::Speed_Normal;
  world().SetTimeScale(1.0f);
  EndIngame();
  Send_StageResult(*this);
  if (Mode() == GAMEMODE::Mode_Special_5)
    if (auto* clock = On<::Time_Attack>(Time_Attack)) clock->StopTimer();
  if (BGM_Manager::inst) BGM_Manager::inst->Play_LoseResult_BGM();
  SetBlur(true);
  ShowPopup(kPopLose, true);
  if (auto* pop = PopupAt<Lose_Pop>(kPopLose)) pop->Lose_Result();
  if (Player_Manager::inst) Player_Manager::inst->StageFailed = true;
}

// StopTimer gives the run time that the end popup receives; without a league UI it stays 0. Buffs,
// guardian and goal are stopped one by one, since EndIngame stops only the hub's routines, the
// towers and the monsters.
void Ingame_Manager::EndLeagueMode() {
  if (EndGame) return;
  SetGameSpeed(GAMESPEED::Speed_Normal);
  EndIngame();
  int run_time = 0;
  if (LeagueUI) {
    LeagueUI->GameEnd = true;
    run_time = LeagueUI->StopTimer();
  }
  if (LeagueBuff_Ctr) LeagueBuff_Ctr->StopBuffs();
  if (Guardian) Guardian->StopAll();
  if (Goal) Goal->StopAllRoutines();
  ShowPopup(kPopLeagueEnd, true);
  if (auto* pop = PopupAt<League_End_Pop>(kPopLeagueEnd)) pop->OnLeagueEnd(run_time);
}

// The common shutdown for wins, losses, the league end and leaving for the lobby. EndGame comes
// first, so anything the later calls trigger already finds the battle over. Both queued calls are
// cancelled, or a wave could be due after the result.
void Ingame_Manager::EndIngame() {
  EndGame = true;
  CancelInvoke("PathInfo_On");
  CancelInvoke("StartWave");
  StopAllRoutines();
  ForEachUnit(Tower_Ctr.Get(), &Tower::Stop_Shot);
  if (Monster_Ctr) Monster_Ctr->WinMonster();
}

// Closes the pause before InitTower and sets normal speed last, because Pause_Game_Off brings back
// the speed from before the pause.
void Ingame_Manager::ReStart_Game() {
  // A league entry is paid for one run: a restart would draw the buffs again.
  if (League) return;
  if (Player_Manager::inst) Player_Manager::inst->AddEnergy_Nolimit(-kRestartEnergy);
  Pause_Game_Off();
  InitTower();
  Quest_UI_Off();
  SetGameSpeed(GAMESPEED::Speed_Normal);
}

void Ingame_Manager::InitTower() {
  // Whatever was still pending from the last run belongs to it: a wave start, route markers,
  // a soul piece in flight.
  CancelInvoke("StartWave");
  CancelInvoke("PathInfo_On");
  CancelInvoke("Play_SoulPiece");
  CancelInvoke("AllTileCreateTower");
  EndGame = false;
  bStartWave = false;
  bEndWave = false;
  MonsterLiveCount = 0;
  ArriveCount = 0;
  // Waves count from 1. EndWave multiplies by this number, and StartWave recognises the first wave
  // by it.
  Wave_Count = 1;
  CreateCount = 0;
  KillCount = 0;
  Ingame_Gold = 0;
  PickTileIndex = -1;
  // Neutral values: factors go to 1 and added amounts to 0, so the last run's start buff does not
  // carry over into the next choice.
  Buff_1_Range = 0.0f;
  Buff_2_EvenAtt = 1.0f;
  Buff_3_OddAtt = 1.0f;
  Buff_11_Range = 8.0f;
  Buff_5_AddSoul = 0;
  Buff_7_PowerSpwan = 0.0f;
  Buff_8_SkillCut = 0.0f;
  Buff_10_AddSoul = 0;
  // Both result popups are closed, since a restart can come from either outcome.
  WinPop_Off();
  LosePop_Off();
  InitPower();
  CreateBtn_Off();
  if (Goal) Goal->Init();
  if (Tile_Ctr) Tile_Ctr->Init();
  RemoveAllUnits();
  if (Monster_Ctr) Monster_Ctr->Init();
  if (PowerUp_Ctr) PowerUp_Ctr->Init();
  if (Swamp_Ctr) Swamp_Ctr->Init();
  if (Skill_Ctr::inst) Skill_Ctr::inst->InitSkill();
  if (GroundFire_Ctr::inst) GroundFire_Ctr::inst->Init();
  if (Guardian) Guardian->Init();
  if (BossInfoCtr) BossInfoCtr->Init();
  if (auto* clock = On<::Time_Attack>(Time_Attack)) clock->Init();
  if (Quast_Manager::inst) Quast_Manager::inst->Init();
  // Raised once Wave_Count is 1 again, so listeners redraw from the reset value.
  WaveAction.Raise();
  // Has to follow the reset of Ingame_Gold to 0 above, which would otherwise wipe the starting
  // souls.
  Set_StartSoul();
  InitPower();
  // The new run begins with the buff choice again, and SetStartBuff then leads on to the
  // countdown.
  StartBuffPop_On();
}

// The guard protects BeforeSpeed. A second call while paused would store Speed_Stop there, and
// closing the pause would leave the battle frozen.
void Ingame_Manager::Pause_Game_On() {
  if (PopupShown(kPopPause)) return;
  SetBlur(true);
  PausePop_On();
  BeforeSpeed = GameSpeed;
  GameSpeed = GAMESPEED::Speed_Stop;
  world().SetTimeScale(0.0f);
}

void Ingame_Manager::Pause_Game_Off() {
  if (!PopupShown(kPopPause)) return;
  SetBlur(false);
  PausePop_Off();
  // SetGameSpeed overwrites BeforeSpeed, but it works on its own copy of the argument. After a
  // pause from Speed_Normal, GameSpeed is Speed_Normal again and BeforeSpeed holds Speed_Stop.
  SetGameSpeed(BeforeSpeed);
}

void Ingame_Manager::PausePop_On() {
  ShowPopup(kPopPause, true);
  if (auto* pop = PopupAt<Pause_Pop>(kPopPause)) pop->SetPop();
}

void Ingame_Manager::PausePop_Off() {
  ShowPopup(kPopPause, false);
}

// The number behind the enum value is the time scale. Outside 0 to 3 GameSpeed still changes, but
// the world keeps its old scale.
void Ingame_Manager::SetGameSpeed(GAMESPEED speed) {
  BeforeSpeed = GameSpeed;
  GameSpeed = speed;
  const int scale = static_cast<int>(speed);
  if (scale >= 0 && scale <= 3) world().SetTimeScale(static_cast<float>(scale));
}

void Ingame_Manager::Scene_Home() {
  if (Sound_1_Manager::inst) Sound_1_Manager::inst->S1_Common_Btn();
  EndIngame();
  // Time may still stand at 0 from the pause, so it is set running before the scene changes.
  world().SetTimeScale(1.0f);
  if (LoadingPop::inst)
    LoadingPop::inst->ChangeScene(kLobbyScene);
  else
    world().LoadScene(kLobbyScene);
}

// The back key opens the pause but does not close it, because Pause_Game_On returns when the popup
// is already shown.
void Ingame_Manager::OnFrame() {
  if (auto* input = world().GetSystem<engine::Input>();
      input && input->KeyWentDown(engine::Key::kBack))
    Pause_Game_On();
}

// Losing focus pauses; regaining it does not resume. The continue offer is left out because it has
// already stopped time, and a pause on top would remember Speed_Stop as the speed to return to.
void Ingame_Manager::OnFocus(bool focused) {
  if (!focused && !PopupShown(kPopContinue) && !EndGame) Pause_Game_On();
}

void Ingame_Manager::OnPause(bool paused) {
  if (paused && !PopupShown(kPopContinue) && !EndGame) Pause_Game_On();
}
