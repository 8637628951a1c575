#include "battle/flow/Win_Pop.h"

#include <fmt/format.h>

#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Emergency_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "online/DBHelper.h"
#include "platform/Preferences.h"

namespace {
constexpr float kFirstStarDelay = 0.45f;
constexpr float kStarInterval = 0.3f;
}  // namespace

void Win_Pop::Win_Result() {
  Check_Result();
  StartRoutine(Cor_Stars(ResultStar, 0));
}

void Win_Pop::SpecialWin() {
  Check_Result();
  StartRoutine(Cor_Stars(1, 1));  // the middle star alone
}

void Win_Pop::Check_Result() {
  Player_Manager* player = Player_Manager::inst.Get();
  Data_Manager* data = Data_Manager::inst.Get();
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (!player || !data || !hub) return;
  const int part = player->SelectPart;
  const int stage = data->Select_Stage - 1;
  int* stored = nullptr;
  if (part >= 1 && part <= static_cast<int>(player->Stage_Star.size())) {
    auto& stars = player->Stage_Star[part - 1].Stars;
    if (stage >= 0 && stage < static_cast<int>(stars.size())) stored = &stars[stage];
  }
  OldStar = stored ? *stored : 0;
  ResultStar = hub->Goal ? hub->Goal->GetResultStar() : 0;
  const int kind = OldStar != 0 ? 1 : 0;  // replay table after the first clear
  if (Dia_obj) Dia_obj->SetActive(kind == 0);
  GetDia = data->GetStageReward_Dia(part, stage, kind);
  GetGold = data->GetStageReward_Gold(part, stage, kind, ResultStar, hub->Wave_Count - 1);
  // A full result raises the stage's shared clear counter: three stars, or the one star a
  // special stage gives.
  const bool special = data->Game_Mode != GAMEMODE::Mode_Normal;
  const int full = special ? 1 : 3;
  if (ResultStar == full && DBHelper::inst)
    DBHelper::inst->SaveStageRankClearCount(part - 1, stage);
  player->AddDia(GetDia);
  player->AddGold(GetGold);
  // The lobby reads what this win changed when it opens.
  platform::Preferences& preferences = platform::Preferences::Instance();
  preferences.SetInt("ClearPart", part);
  preferences.SetInt("ClearStage", stage + 1);
  preferences.SetInt("ClearStar", ResultStar - OldStar);
  preferences.Save();
  if (stored && ResultStar > OldStar) {
    if (DBHelper::inst)
      DBHelper::inst->SaveStageState(part - 1, stage, ResultStar);  // stores stars and total
    else
      *stored = ResultStar;
  }
  ReportEmergencyCall(part, stage + 1);
  if (Tx_Dia) Tx_Dia->SetPlainText(fmt::format("x{}", GetDia));
  if (Tx_Gold) Tx_Gold->SetPlainText(fmt::format("x{}", GetGold));
}

// The first clear of stage 1-3 opens the emergency calls and rolls the first; any other
// three-star win of the call's stage with its card in the deck completes the call.
void Win_Pop::ReportEmergencyCall(int part, int stage) {
  Emergency_Manager* call = Emergency_Manager::inst.Get();
  if (!call) return;
  constexpr int kOpeningPart = 1, kOpeningStage = 3;
  if (OldStar == 0 && ResultStar > 0 && part == kOpeningPart && stage == kOpeningStage) {
    call->Refresh_Call(true, false);
    return;
  }
  if (call->Qualifies(part, stage, ResultStar)) call->Complete_EmergencyCall();
}

engine::Routine Win_Pop::Cor_Stars(int count, int first) {
  for (auto& star : Starts)
    if (star) star->SetActive(false);
  co_await engine::Seconds(kFirstStarDelay);
  if (Sound_1_Manager::inst) Sound_1_Manager::inst->S1_Result_Clear();
  for (int i = first; i < first + count && i < static_cast<int>(Starts.size()); ++i) {
    if (Starts[i]) Starts[i]->SetActive(true);
    if (Sound_1_Manager::inst) Sound_1_Manager::inst->S1_Result_Star();
    co_await engine::Seconds(kStarInterval);
  }
}
