/*
 * Brings a battle to its opening state and keeps its basic counters. Creation publishes the hub
 * through `inst` and resets the deck levels; the start then resets the counters, closes the
 * panels, opens the start-buff picker and works out souls and wave maximum. WaveAction is raised
 * after the wave numbers are set, so its listeners read finished values. The show and hide helpers
 * skip scene handles that are not set.
 */
#include "battle/flow/Ingame_Manager.h"

#include <algorithm>

#include "battle/board/CreateTower.h"
#include "battle/board/Stage_Tables.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Goal.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/Device.h"

engine::Handle<Ingame_Manager> Ingame_Manager::inst;

ENGINE_METHOD_TABLE(Ingame_Manager, Battle_Hub, {"StartWave", &Ingame_Manager::StartWave},
                    {"PathInfo_On", &Ingame_Manager::PathInfo_On},
                    {"Play_SoulPiece", &Ingame_Manager::Play_SoulPiece},
                    {"AllTileCreateTower", &Ingame_Manager::AllTileCreateTower},
                    {"Countdown_OffandStart", &Ingame_Manager::Countdown_OffandStart})

namespace {

constexpr int kStartSouls = 100;
constexpr float kBuff11Range = 8.0f;
// The goal's bonus life counts three times as start souls on a league map.
constexpr int kLeagueSoulsPerBonusLife = 3;

}  // namespace

Battle_Rules Ingame_Manager::StageRules(int part, int stage) {
  Battle_Rules rules;
  rules.Stage_Folder = Stage_Tables::StageFolder(part, stage);
  rules.Stage_Number = stage;
  return rules;
}

void Ingame_Manager::OnCreated() {
  Battle_Hub::OnCreated();
  engine::ClaimSceneSingleton(inst, *this);
  Ingame_Gold = kStartSouls;
  Adjust_Screen();
  InitPower();
}

void Ingame_Manager::OnDestroyed() {
  // Cleared only while it still points here, so that a hub going away late can't wipe the entry of
  // another that has claimed it.
  if (inst.Get() == this) inst.Reset();
  Battle_Hub::OnDestroyed();
}

void Ingame_Manager::OnStart() {
  if (BGM_Manager::inst) BGM_Manager::inst->Play_StartBuff_BGM();
  GameSpeed = BeforeSpeed = GAMESPEED::Speed_Normal;
  KillCount = 0;
  PlayTime = 0.0f;
  Wave_Count = 1;
  PickTileIndex = -1;
  Buff_11_Range = kBuff11Range;
  AllPopOff();
  CreateBtn_Off();
  StartBuffPop_On();
  Quest_UI_Off();
  Countdown_Off();
  if (Hit_Flash) Hit_Flash->SetActive(false);
  bUseContinue = false;
  // Replaces the 100 souls given at creation with the stage's own amount.
  Set_StartSoul();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (Time_Attack) Time_Attack->SetActive(data && data->Game_Mode == GAMEMODE::Mode_Special_5);
  // A part outside 1 to 5 keeps the wave maximum it has.
  const int part = Player_Manager::inst ? Player_Manager::inst->SelectPart : 0;
  if (data && part >= 1 && part <= 5) Wave_Max = data->GetWaveCount(part, StageIndex());
  WaveAction.Raise();
}

void Ingame_Manager::Adjust_Screen() {
  platform::Device::Instance().SetMultiTouch(false);
  platform::Device::Instance().SetScreenSleep(false);
}

void Ingame_Manager::OnLateFrame() {
  if (tall_checked_) return;
  // Set before anything is tested, so the shift below is tried on one frame only; repeated, the
  // subtraction would push the strip further down each frame. A canvas of 1080 x 2400 has ratio
  // 2.22 and is shifted, one of 1080 x 1920 has 1.777 and is not.
  tall_checked_ = true;
  engine::Object* top = Top_UI.Get();
  const engine::Canvas* canvas = top ? engine::Canvas::Of(*top) : nullptr;
  auto* rect = top ? top->GetComponent<engine::RectTransform>() : nullptr;
  if (canvas && rect && canvas->Size().y / canvas->Size().x > kTallRatio)
    rect->anchored_position.y -= kTallShift * engine::Camera::kCanvasPixelsPerUnit;
}

int Ingame_Manager::StageIndex() const {
  // Stages count from 1 and the tables from 0. A Select_Stage of 0 yields -1, so whoever indexes a
  // table with this must check the lower bound too.
  return Data_Manager::inst ? Data_Manager::inst->Select_Stage - 1 : 0;
}

void Ingame_Manager::SetBlur(bool shown) {
  if (BlurMask) BlurMask->SetActive(shown);
}

void Ingame_Manager::AllPopOff() {
  for (size_t i = 0; i < Popup_List.size(); ++i) ShowPopup(i, false);
  SetBlur(false);
}

void Ingame_Manager::StartBuffPop_On() {
  ShowPopup(League ? kPopLeagueStartBuff : kPopStartBuff, true);
}

void Ingame_Manager::Set_StartSoul() {
  // Starting from zero keeps a repeated call from stacking. Stage 3 reads entry 2 of the table,
  // and a stage beyond the table adds nothing; in a league run a Goal_AddHp of 5 then adds 3 * 5 =
  // 15.
  Ingame_Gold = 0;
  const int stage = StageIndex();
  if (stage >= 0 && stage < static_cast<int>(Part1_StartSoul.size()))
    AddGold(Part1_StartSoul[stage]);
  if (League && Data_Manager::inst)
    AddGold(kLeagueSoulsPerBonusLife * Data_Manager::inst->Goal_AddHp);
  if (Create_Btn) Create_Btn->Init();
}

void Ingame_Manager::CreateBtn_On() {
  if (Create_Btn_View) Create_Btn_View->SetActive(true);
}

void Ingame_Manager::CreateBtn_Off() {
  if (Create_Btn_View) Create_Btn_View->SetActive(false);
  if (Btn_StartBuff) Btn_StartBuff->SetActive(false);
}

void Ingame_Manager::Quest_UI_On() {
  if (Quest_UI) Quest_UI->SetActive(true);
}

void Ingame_Manager::Quest_UI_Off() {
  if (Quest_UI) Quest_UI->SetActive(false);
}

void Ingame_Manager::Countdown_On() {
  if (Countdown) Countdown->SetActive(true);
}

void Ingame_Manager::Countdown_Off() {
  if (Countdown) Countdown->SetActive(false);
}

void Ingame_Manager::AddWave() {
  Wave_Count += 1;
  WaveAction.Raise();
}
