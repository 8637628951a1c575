/*
 * Settles a win first and plays it out afterwards. Check_Result works out stars and rewards, pays
 * them and starts the saves before either routine begins, so the animation only displays fields
 * that are already decided. Two routines then run side by side: one lands the stars, the other
 * plays the fanfare, the count-ups and the sparkles. ShowSlots has to come before Check_Result
 * because it blanks labels that Check_Result may fill. Both entry methods pay out, so a win must
 * call just one of them, once.
 */
#include "battle/flow/Win_Pop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/flow/WinStar.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Emergency_Manager.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "platform/Preferences.h"

ENGINE_METHOD_TABLE(Win_Pop, Component, {"StartResult", &Win_Pop::StartResult},
                    {"DiaText", &Win_Pop::DiaText}, {"GoldText", &Win_Pop::GoldText},
                    {"Effect_On", &Win_Pop::Effect_On}, {"Sound_Result", &Win_Pop::Sound_Result},
                    {"Sound_Dia", &Win_Pop::Sound_Dia}, {"Sound_Gold", &Win_Pop::Sound_Gold},
                    {"Sound_Wave", &Win_Pop::Sound_Wave},
                    {"Sound_WaveText", &Win_Pop::Sound_WaveText})

namespace {
constexpr float kFirstStarDelay = 0.45f;
// Equal to the landing time of a WinStar, so one star touches down as the next appears: three
// stars start 0.45, 0.75 and 1.05 s after any wait for saves.
constexpr float kStarInterval = 0.3f;
// The popup's opening: the fanfare as it scales in, the rewards once it stands.
constexpr float kRewardsDelay = 0.35f;

Sound_1_Manager* Sound() {
  return Sound_1_Manager::inst.Get();
}
}  // namespace

void Win_Pop::Win_Result() {
  ShowSlots(true);
  Check_Result();
  StartRoutine(Cor_Stars(ResultStar, 0, true));
  StartRoutine(Cor_Opening());
}

// Shows one star whatever ResultStar holds, and does not hold it back for pending saves.
void Win_Pop::SpecialWin() {
  ShowSlots(false);
  Check_Result();
  StartRoutine(Cor_Stars(1, 1, false));  // the middle star alone
  StartRoutine(Cor_Opening());
}

void Win_Pop::ShowSlots(bool all) {
  // Index 1 is the middle slot, the same index SpecialWin passes to Cor_Stars.
  for (size_t i = 0; i < Star_Base.size(); ++i)
    if (Star_Base[i]) Star_Base[i]->SetActive(all || i == 1);
  for (auto& star : Starts)
    if (star) star->SetActive(false);
  if (Ps_Effect) Ps_Effect->Stop();
  if (Tx_Dia) Tx_Dia->SetPlainText("x0");
  if (Tx_Gold) Tx_Gold->SetPlainText("x0");
  for (auto* line : {&Tx_KeepLife, &Tx_KeepNeed})
    if (engine::Text* text = line->Get()) text->SetPlainText("");
}

void Win_Pop::Check_Result() {
  Player_Manager* player = Player_Manager::inst.Get();
  Data_Manager* data = Data_Manager::inst.Get();
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (!player || !data || !hub) return;
  const int part = player->SelectPart;
  // Select_Stage counts from 1 and `stage` from 0, while `part` stays 1-based; hence the `part -
  // 1` and `stage + 1` in the calls further down.
  const int stage = data->Select_Stage - 1;
  // Stays null when part or stage lies outside the stored table. The win then counts as a first
  // clear and its stars are not stored, but the rewards are still paid.
  int* stored = nullptr;
  if (part >= 1 && part <= static_cast<int>(player->Stage_Star.size())) {
    auto& stars = player->Stage_Star[part - 1].Stars;
    if (stage >= 0 && stage < static_cast<int>(stars.size())) stored = &stars[stage];
  }
  // Copied before the save can change the stored value: the reward kind, the ClearStar difference
  // and the emergency call all need the count from before this win.
  OldStar = stored ? *stored : 0;
  ResultStar = hub->Goal ? hub->Goal->GetResultStar() : 0;
  const int kind = OldStar != 0 ? 1 : 0;  // replay table after the first clear
  if (Dia_obj) Dia_obj->SetActive(kind == 0);
  GetDia = data->GetStageReward_Dia(part, stage, kind);
  GetGold = data->GetStageReward_Gold(part, stage, kind, ResultStar, hub->Wave_Count - 1);
  // A full result raises the stage's shared clear counter: three stars, or the one star a
  // special stage gives.
  const bool special = data->Game_Mode != GAMEMODE::Mode_Normal;
  ShowKeepLife(*hub, special);
  const int full = special ? 1 : 3;
  if (ResultStar == full && DBHelper::inst)
    DBHelper::inst->SaveStageRankClearCount(part - 1, stage);
  player->AddDia(GetDia);
  player->AddGold(GetGold);
  // The lobby reads what this win changed when it opens.
  platform::Preferences& preferences = platform::Preferences::Instance();
  preferences.SetInt("ClearPart", part);
  preferences.SetInt("ClearStage", stage + 1);
  // May be zero or negative: one star on a stage that already had three stores -2.
  preferences.SetInt("ClearStar", ResultStar - OldStar);
  preferences.Save();
  // Only an improvement is stored, so a poorer replay leaves the stage's stars as they were.
  if (stored && ResultStar > OldStar) {
    if (DBHelper::inst)
      DBHelper::inst->SaveStageState(part - 1, stage, ResultStar);  // stores stars and total
    else
      *stored = ResultStar;
  }
  ReportEmergencyCall(part, stage + 1);
}

void Win_Pop::ShowKeepLife(const Ingame_Manager& hub, bool special) {
  const Goal* goal = hub.Goal.Get();
  const LanguageManager* language = LanguageManager::Instance();
  if (special || !goal || !language) return;
  if (engine::Text* text = Tx_KeepLife.Get()) {
    text->SetPlainText(engine::Format(language->translate("Battle_Win_Keep"),
                                      std::max(goal->Goal_Life, 0), goal->Max_Life));
    language->SetKessrinsFont(*text);
  }
  // With three stars the line keeps the empty text ShowSlots gave it. ResultStar must be set
  // before this method runs.
  if (engine::Text* text = Tx_KeepNeed.Get(); text && ResultStar < 3) {
    text->SetPlainText(
        engine::Format(language->translate("Battle_Win_Keep_Need"), goal->LifeForThreeStars()));
    language->SetKessrinsFont(*text);
  }
}

// The first clear of stage 1-3 opens the emergency calls and rolls the first; any other
// three-star win of the call's stage with its card in the deck completes the call.
void Win_Pop::ReportEmergencyCall(int part, int stage) {
  Emergency_Manager* call = Emergency_Manager::inst.Get();
  if (!call) return;
  constexpr int kOpeningPart = 1, kOpeningStage = 3;
  // The old count must be 0, so a replay of the opening stage goes on to the ordinary check. The
  // first clear returns early and cannot complete the call it has just rolled.
  if (OldStar == 0 && ResultStar > 0 && part == kOpeningPart && stage == kOpeningStage) {
    call->Refresh_Call(true, false);
    return;
  }
  if (call->Qualifies(part, stage, ResultStar)) call->Complete_EmergencyCall();
}

// Does not wait for Cor_Stars: the count-ups start at 0.35 s, 0.1 s before the earliest possible
// star.
engine::Routine Win_Pop::Cor_Opening() {
  Sound_Result();
  co_await engine::Seconds(kRewardsDelay);
  StartResult();
  Effect_On();
}

engine::Routine Win_Pop::Cor_Stars(int count, int first, bool wait_for_saves) {
  // The stars tell the player the win is kept: they wait for every pending save, whatever
  // its outcome.
  if (wait_for_saves)
    co_await engine::Until([] {
      // Without a database object there is nothing to wait for, and the stars follow at once.
      const Firebase_Manager* database = Firebase_Manager::inst.Get();
      return !database || !database->IsWaiting();
    });
  co_await engine::Seconds(kFirstStarDelay);
  // With `first` 1 and `count` 1 this visits index 1 alone; a count of 0 shows no star.
  for (int i = first; i < first + count && i < static_cast<int>(Starts.size()); ++i) {
    if (engine::Object* star = Starts[i].Get()) {
      star->SetActive(true);
      if (auto* landing = star->GetComponent<WinStar>()) landing->ActiveStar();
    }
    co_await engine::Seconds(kStarInterval);
  }
}

// The two count-ups overlap: dia runs from about 0.2 to 0.85 s after this call, gold from about
// 0.6 to 1.25 s.
void Win_Pop::StartResult() {
  Sound_Wave();
  DiaText();
  GoldText();
}

void Win_Pop::DiaText() {
  if (Tx_Dia) Tx_Dia->SetPlainText("x0");
  StartRoutine(Cor_CountUp(Tx_Dia, GetDia, kDiaCountDelay, false));
}

void Win_Pop::GoldText() {
  if (Tx_Gold) Tx_Gold->SetPlainText("x0");
  StartRoutine(Cor_CountUp(Tx_Gold, GetGold, kGoldCountDelay, true));
}

// The routine lives on after its caller returns, so it takes the label as a handle by value and
// tests it again before each write.
engine::Routine Win_Pop::Cor_CountUp(engine::Handle<engine::Text> text, int amount, float delay,
                                     bool grouped) {
  co_await engine::Seconds(delay);
  Sound_WaveText();
  float shown = 0.0f;
  float elapsed = 0.0f;
  while (elapsed < kCountSeconds) {
    co_await engine::NextFrame();
    elapsed += world().time().delta;
    // Closes a growing share of the remaining gap: with an amount of 100, 20 shown and half the
    // time gone, it moves to 20 + 80 * 0.5 = 60. The share is 1 on the last step.
    shown += (static_cast<float>(amount) - shown) * std::min(elapsed / kCountSeconds, 1.0f);
    if (text) text->SetPlainText(RewardText(shown, grouped));
  }
  // Writes the amount itself, because RewardText cuts the fraction and a last step of 99.99 would
  // stay at x99.
  if (text) text->SetPlainText(RewardText(static_cast<float>(amount), grouped));
}

std::string Win_Pop::RewardText(float shown, bool grouped) {
  const auto whole = static_cast<int64_t>(shown);
  return grouped ? engine::Format("x{0:N0}", whole) : fmt::format("x{}", whole);
}

void Win_Pop::Effect_On() {
  if (!Ps_Effect) return;
  Ps_Effect->object().SetActive(true);
  Ps_Effect->Play();
}

void Win_Pop::Sound_Result() {
  if (Sound_1_Manager* sound = Sound()) sound->S1_Result_Clear();
}
void Win_Pop::Sound_Dia() {
  if (Sound_1_Manager* sound = Sound()) sound->S1_Result_Dia();
}
void Win_Pop::Sound_Gold() {
  if (Sound_1_Manager* sound = Sound()) sound->S1_Result_Gold();
}
void Win_Pop::Sound_Wave() {
  if (Sound_1_Manager* sound = Sound()) sound->S1_Result_Wave();
}
void Win_Pop::Sound_WaveText() {
  if (Sound_1_Manager* sound = Sound()) sound->S1_Result_WaveCount();
}
