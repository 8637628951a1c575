/*
 * Runs the lesson's battle as a Battle_Hub with its own rules, steered by tutorial steps more than
 * by timers. OnStart resets the battle and opens the lesson's step; picking the start buff places
 * a unit and moves the lesson on. A countdown queues StartWave, and EndWave pays the souls and
 * goes on to the next step or to the win. bStartWave and EndGame decide which late reports still
 * count, and left_ lets only the first exit through.
 */
#include "tutorial/TutorialManager.h"

#include "battle/board/CreateTower.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tile_Zone.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/BGM_Manager.h"
#include "battle/flow/DamageText_Manager.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Hit_Effect.h"
#include "battle/flow/Lose_Pop.h"
#include "battle/flow/Reward_Pop.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/flow/StartBuff.h"
#include "battle/flow/WavePanel_Pop.h"
#include "battle/monsters/Monster_Ctr.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "lobby/LoadingPop.h"
#include "online/Analytics_Manager.h"
#include "online/InstallTracking.h"
#include "tutorial/TutorialCutScenePopup.h"
#include "tutorial/TutorialDataManager.h"
#include "tutorial/TutorialUIPopup.h"
#include "tutorial/TutorialWin_Pop.h"

// Pairs the name with the method; Invoke and CancelInvoke below pass the same string, so a rename
// has to change them all.
ENGINE_METHOD_TABLE(TutorialManager, Battle_Hub, {"StartWave", &TutorialManager::StartWave})

engine::Handle<TutorialManager> TutorialManager::Instance;

namespace {

constexpr int kLessonDeckPowers = 6;
constexpr float kCountdownStep = 1.0f;
constexpr int kCountdownFrom = 3;

}  // namespace

// Builds the rules the constructor takes. Null data is accepted and leaves Fixed_Deck empty.
Battle_Rules TutorialManager::LessonRules(const TutorialDataManager* data) {
  Battle_Rules rules;
  rules.Stage_Folder = "Tutorial/Tutorial/";
  rules.Stage_Number = 0;
  rules.Wave_Stage = 1;
  rules.Banner_Title = "Tutorial";
  rules.Wave_Counter_Capped = true;
  rules.Clamp_Souls = false;
  rules.Deck_Power_Count = kLessonDeckPowers;
  rules.Whole_Star2_Roll = true;
  rules.Count_Broken_Tiles = true;
  rules.Single_Corner_Mark = true;
  rules.Drop_Star_Limit = 5;
  rules.Copy_Star_Max = 4;
  rules.Swap_Resets_Buffs = false;
  rules.Bullet_Follow_Time = 0.8f;
  rules.Bullet_Hits_By_Name = true;
  rules.Skill_Event_Per_Burst_Shot = true;
  rules.Unit_Skill_Sounds = false;
  rules.Magnet_Hit_Number = true;
  rules.Star_Range_Speed_Bonus = false;
  rules.StarUp_Recomputes_Stats = false;
  // A unit back on its tile fires again after its own shot interval.
  rules.Shot_Restart_Delay = -1.0f;
  rules.Hp_Wave_Term_Minus_One = false;
  rules.Damage_Number_For_Zero = true;
  rules.Monster_Heal = false;
  rules.Boss_CC_Scaling = false;
  rules.Field_Strike_Boss_Numbers = true;
  rules.Magnetic_Pull_Radius = 1.7f;
  rules.Goal_Overheal_To_Shield = false;
  rules.Goal_Shield_Carries_Over = false;
  rules.Min_Result_Star = 1;
  rules.Auto_Restart_Delay = kAutoRestartDelay;
  if (data)
    for (Tower_Type type : data->deckList) rules.Fixed_Deck.push_back(static_cast<int>(type));
  return rules;
}

TutorialManager::TutorialManager(Battle_Rules rules) : rules_(std::move(rules)), hooks_(*this) {}

void TutorialManager::OnCreated() {
  Battle_Hub::OnCreated();
  if (!Instance) Instance = this;
  // Holds only until OnStart, where Set_StartSoul replaces it with the script's amount.
  Ingame_Gold = 100;
  InitPower();
}

void TutorialManager::OnStart() {
  Tutorial_IngameSetup();
  // The lesson plays part 1's battle music from its start buff on; it renders during the comic.
  if (BGM_Manager* music = BGM_Manager::inst.Get()) music->Ready_Part_BGM(1);
}

// The order matters: popups and buttons go off, then souls, Wave_Max and the keep's life are set,
// and only then does WaveAction tell its listeners, so they read the new values.
// TutorialChangeStep comes last, so nothing here undoes what the step shows.
void TutorialManager::Tutorial_IngameSetup() {
  GameSpeed = BeforeSpeed = GAMESPEED::Speed_Normal;
  KillCount = 0;
  Wave_Count = 1;
  AllPopOff();
  CreateBtn_Off();
  Quest_UI_Off();
  Set_StartSoul();
  const TutorialDataManager* data = TutorialDataManager::inst.Get();
  if (data) Wave_Max = data->waveMax;
  // The lesson's keep has the script's bonus, not the one the player's card collection earns.
  if (Goal) {
    Goal->Max_Life = Goal::kBaseLife + (data ? data->goalAddHp : 0);
    Goal->Init();
  }
  WaveAction.Raise();
  TutorialChangeStep();
}

void TutorialManager::Set_StartSoul() {
  Ingame_Gold = 0;
  // Added to zero, so the souls are exactly the script's: its four summons give 10 + 20 + 30 + 40
  // = 100.
  AddGold(TutorialDataManager::inst ? TutorialDataManager::inst->TutorialStartCoin : 0);
  if (Create_Btn) Create_Btn->Init();
}

void TutorialManager::AllPopOff() {
  for (auto& popup : Popup_List)
    if (popup) popup->SetActive(false);
  if (BlurMask) BlurMask->SetActive(false);
}

void TutorialManager::CreateBtn_On() {
  if (Create_Btn_View) Create_Btn_View->SetActive(true);
}

// Takes the start buff badge away too; CreateBtn_On does not bring it back, SetStartBuff does.
void TutorialManager::CreateBtn_Off() {
  if (Create_Btn_View) Create_Btn_View->SetActive(false);
  if (Btn_StartBuff) Btn_StartBuff->SetActive(false);
}

void TutorialManager::Quest_UI_On() {
  if (Quest_UI) Quest_UI->SetActive(true);
}

void TutorialManager::Quest_UI_Off() {
  if (Quest_UI) Quest_UI->SetActive(false);
}

void TutorialManager::InitPower() {
  Deck_Power.assign(kLessonDeckPowers, 1);
}

// ---- Speed and pause ------------------------------------------------------------------------

void TutorialManager::SetGameSpeed(int speed) {
  // Values outside 0 to 3 change nothing; the others double as the time scale, so 2 runs the world
  // at twice the speed.
  if (speed < 0 || speed > 3) return;
  BeforeSpeed = GameSpeed;
  GameSpeed = static_cast<GAMESPEED>(speed);
  world().SetTimeScale(static_cast<float>(speed));
}

void TutorialManager::Pause_Game_On() {
  if (BlurMask) BlurMask->SetActive(true);
  ShowPopup(kPopPause, true);
  // Kept for Pause_Game_Off, which returns to it: pausing at speed 2 stores 2 here, and resuming
  // sets 2 again.
  BeforeSpeed = GameSpeed;
  GameSpeed = GAMESPEED::Speed_Stop;
  world().SetTimeScale(0.0f);
}

void TutorialManager::Pause_Game_Off() {
  if (BlurMask) BlurMask->SetActive(false);
  ShowPopup(kPopPause, false);
  SetGameSpeed(static_cast<int>(BeforeSpeed));
}

// ---- Start buff -----------------------------------------------------------------------------

void TutorialManager::StartBuffPop_On() {
  ShowPopup(kPopStartBuff, true);
}

void TutorialManager::SetStartBuff(int type) {
  // A pick in another step is ignored, so a late tap cannot place another unit or move the lesson
  // on twice.
  if (!Step(TutorialStep::StartBuff)) return;
  Buff_Type = static_cast<Start_Buff>(type);
  ShowPopup(kPopStartBuff, false);
  if (Btn_StartBuff) {
    Btn_StartBuff->SetActive(true);
    if (auto* badge = Btn_StartBuff->GetComponent<StartBuff>()) badge->SetBuff(Buff_Type);
  }
  // Runs whatever the type; the type only reaches Buff_Type and the badge.
  StartBuff_6();
  CreateBtn_On();
  Quest_UI_On();
  if (BGM_Manager* music = BGM_Manager::inst.Get()) music->Play_Part1_BGM();
  ChangeTutorialStep();
}

void TutorialManager::StartBuff_6() {
  if (!Tile_Ctr || !Tower_Ctr) return;
  // Tile 1 of the first zone with a free tile, or its first free tile when 1 is taken.
  Tile_Ctr->SetLiveList();
  if (Tile_Ctr->Live_List.empty()) return;
  const int zone = Tile_Ctr->Live_List.front();
  const Tile_Zone* z = Tile_Ctr->Zone(zone);
  if (!z || z->Live_List.empty()) return;
  constexpr int kStartTile = 1;
  const bool free =
      std::find(z->Live_List.begin(), z->Live_List.end(), kStartTile) != z->Live_List.end();
  // Free tiles 0, 1 and 2 give tile 1; with 0 and 2 left it is tile 0.
  const int tile = free ? kStartTile : z->Live_List.front();
  if (!Tower_Ctr->CreateTower_3Level(Tile_Ctr->GetTilePos(zone, tile), zone, tile)) return;
  // Refreshed again because the new unit has taken a tile; listeners of Ac_TowerCreate then find
  // the lists current.
  Tile_Ctr->SetLiveList();
  if (Ac_TowerCreate.HasSubscribers()) Ac_TowerCreate.Raise();
  AddGold(0);
}

// ---- Waves ----------------------------------------------------------------------------------

void TutorialManager::StartWave() {
  if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_Stage_Noti();
  EndGame = false;
  bStartWave = true;
  bEndWave = false;
  if (Tower_Ctr) Tower_Ctr->Start_Shot();
  if (Monster_Ctr) Monster_Ctr->StartWave();
  WavePanel_Pop_On();
  if (Monster_Ctr) Monster_Ctr->SetPathInfo();
}

void TutorialManager::WavePanel_Pop_On() {
  ShowPopup(kPopWave, true);
  // The list may be shorter than the popup numbers or hold dead handles, so both are checked
  // before the banner is used.
  if (kPopWave < Popup_List.size() && Popup_List[kPopWave])
    if (auto* banner = Popup_List[kPopWave]->GetComponent<WavePanel_Pop>()) banner->Active_On();
}

void TutorialManager::ClearPanel_Pop_On() {
  ShowPopup(kPopWaveClear, true);
  if (kPopWaveClear < Popup_List.size() && Popup_List[kPopWaveClear])
    if (auto* banner = Popup_List[kPopWaveClear]->GetComponent<WavePanel_Pop>()) banner->ClearPop();
}

void TutorialManager::EndWave() {
  // A death that plays out after the battle ended, or a second report of one wave, ends nothing.
  if (EndGame || !bStartWave) return;
  if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_Clear_Noti();
  bStartWave = false;
  bEndWave = true;
  if (Tower_Ctr) Tower_Ctr->Stop_Shot();
  // Paid by the number of the wave just cleared, so before Wave_Count goes up: wave 2 at 50 pays
  // 100.
  LastWaveSouls =
      Wave_Count * (TutorialDataManager::inst ? TutorialDataManager::inst->waveAddSoul : 0);
  AddGold(LastWaveSouls);
  Wave_Count += 1;
  WaveAction.Raise();
  ClearPanel_Pop_On();
  if (Tile_Ctr) Tile_Ctr->Tile_All_Select_Off();
  // With endless waves or no wave limit a timer starts the next one, and this method opens no win.
  if (Infinite || Wave_Max < 1) {
    Invoke("StartWave", kAutoRestartDelay);
    return;
  }
  if (UnLimite) return;
  // Wave_Count already names the next wave: with Wave_Max 3, clearing wave 3 makes it 4 and wins.
  if (Wave_Count > Wave_Max) {
    WinPop_On();
    return;
  }
  // The lesson, not a timer, starts the next wave.
  if (Step(TutorialStep::PlayWaveInfo) || Step(TutorialStep::PlayWave2) ||
      Step(TutorialStep::PlayWave3))
    ChangeTutorialStep();
}

void TutorialManager::Countdown_On() {
  if (Countdown) Countdown->SetActive(true);
  // An older countdown would queue a second StartWave.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(Cor_Countdown());
}

engine::Routine TutorialManager::Cor_Countdown() {
  // The wave's explanation comes first and holds the game until the player taps it away.
  CountEvent();
  for (int n = kCountdownFrom; n >= 1; --n) {
    if (Tx_Countdown) Tx_Countdown->SetPlainText(std::to_string(n));
    if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_Ingame_Countdown();
    co_await engine::Seconds(kCountdownStep);
  }
  Countdown_OffandStart();
}

void TutorialManager::CountEvent() {
  if (TutorialUIPopup* overlay = t_ui.Get()) overlay->PlayWave_UI();
}

void TutorialManager::Countdown_OffandStart() {
  // Queued by name rather than run here, so EndIngame can still cancel it.
  Invoke("StartWave", kStartWaveDelay);
  if (Countdown) Countdown->SetActive(false);
}

// ---- Goal and the end -----------------------------------------------------------------------

void TutorialManager::SetGoalLife(int amount) {
  if (Goal) Goal->SetGoalLife(amount);
}

void TutorialManager::SetGoalLifePercent(int percent) {
  if (Goal) Goal->SetGoalLifePercent(percent);
}

void TutorialManager::Play_HitEffect() {
  if (Hit_Flash) Hit_Flash->SetActive(true);
  if (Hit_Effect) Hit_Effect->Play_HitEffect();
}

void TutorialManager::ShowDamage(glm::vec3 pos, int damage, bool critical) {
  DamageText_Manager* numbers = DamageText_Manager::inst.Get();
  if (!numbers) return;
  if (critical)
    numbers->SkillDamage(pos, damage);
  else
    numbers->NormalDamage(pos, damage);
}

void TutorialManager::RewardPop_On(int index) {
  ShowPopup(kPopReward, true);
  if (kPopReward < Popup_List.size() && Popup_List[kPopReward])
    if (auto* pop = Popup_List[kPopReward]->GetComponent<Reward_Pop>()) pop->Start_Reward(index);
}

void TutorialManager::WinPop_On_Special() {
  // EndWave makes this check itself before it calls WinPop_On; other callers get it here, so a
  // decided battle cannot open a win.
  if (EndGame) return;
  WinPop_On();
}

void TutorialManager::WinPop_On() {
  // Back to normal speed first, so the result does not play at the fast speed of the battle.
  SetGameSpeed(1);
  if (BGM_Manager* music = BGM_Manager::inst.Get()) music->Play_WinResult_BGM();
  EndIngame();
  if (BlurMask) BlurMask->SetActive(true);
  ShowPopup(kPopWin, true);
  if (kPopWin < Popup_List.size() && Popup_List[kPopWin])
    if (auto* pop = Popup_List[kPopWin]->GetComponent<TutorialWin_Pop>()) pop->Win_Result();
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->Tut_5_clear();
}

void TutorialManager::LosePop_On() {
  // One loss per battle: a later hit on a fallen goal opens nothing again.
  if (EndGame) return;
  SetGameSpeed(1);
  if (BGM_Manager* music = BGM_Manager::inst.Get()) music->Play_LoseResult_BGM();
  if (BlurMask) BlurMask->SetActive(true);
  ShowPopup(kPopLose, true);
  if (kPopLose < Popup_List.size() && Popup_List[kPopLose])
    if (auto* pop = Popup_List[kPopLose]->GetComponent<Lose_Pop>()) pop->Lose_Result();
  EndIngame();
}

// Closes the battle for both results. A countdown can be in two stages: still counting, which
// StopAllRoutines ends, or waiting in Invoke, which CancelInvoke ends. A StartWave left over would
// set EndGame back to false and reopen the battle. With bStartWave down, a late EndWave returns at
// once.
void TutorialManager::EndIngame() {
  StopAllRoutines();
  // Once the battle is decided, skipping would only throw away the starter cards.
  if (TutorialUIPopup* overlay = t_ui.Get(); overlay && overlay->skipTutorialBtn)
    overlay->skipTutorialBtn->SetActive(false);
  EndGame = true;
  bStartWave = false;
  if (Tower_Ctr) Tower_Ctr->Stop_Shot();
  if (Monster_Ctr) Monster_Ctr->WinMonster();
  CancelInvoke("StartWave");
}

// The first exit wins, so a double tap or a second button loads no scene again. Without a loading
// popup the world loads the scene directly.
void TutorialManager::LeaveTo(int scene) {
  if (left_) return;
  left_ = true;
  if (LoadingPop* loading = LoadingPop::inst.Get())
    loading->ChangeScene(scene);
  else
    world().LoadScene(scene);
}

void TutorialManager::ExitTutorial() {
  // Checked here as well as in LeaveTo, because the reward and the events come before that call
  // and must not be repeated.
  if (left_) return;
  if (Player_Manager* player = Player_Manager::inst.Get()) {
    player->TutorialReward = true;
    player->SetTutorialClear();
  }
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->Tut_6_complete();
  if (InstallTracking* tracking = InstallTracking::inst.Get())
    tracking->TrackEvent("tut_6_complete");
  LeaveTo(kLobbyScene);
}

void TutorialManager::SkipTutorial() {
  if (left_) return;
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->Tut_8_skip();
  if (Player_Manager* player = Player_Manager::inst.Get()) {
    // A skipped lesson is marked clear as well, but with the reward flag down.
    player->TutorialReward = false;
    player->SetTutorialClear();
  }
  LeaveTo(kLobbyScene);
}

// Unlike the two exits above, going home this way leaves the player's tutorial state untouched and
// reports nothing.
void TutorialManager::Scene_Home() {
  LeaveTo(kLobbyScene);
}
