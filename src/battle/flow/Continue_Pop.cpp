/*
 * Runs the continue offer from its opening to one of three ends: a rewarded advert, a payment or a
 * skip. SetCountPop starts the countdown, and SetCount ends in Continue_Skip if nothing is chosen
 * in time. Each end closes the popup through Ingame_Manager before it revives the player or opens
 * the lose popup.
 */
#include "battle/flow/Continue_Pop.h"

#include <string>

#include "battle/flow/Ingame_Manager.h"
#include "data/Player_Manager.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "online/Ad_Manager.h"

void Continue_Pop::SetCountPop() {
  Countdown = kCountFrom;
  if (Tx_DiaCount && Player_Manager::inst)
    Tx_DiaCount->SetPlainText(std::to_string(Player_Manager::inst->Dia));
  // Reopening must not leave an earlier countdown running, or two would take steps from the same
  // Countdown.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(Cor_Countdown());
}

engine::Routine Continue_Pop::Cor_Countdown() {
  while (Countdown > 0) {
    co_await engine::RealSeconds(1.0f);
    SetCount();
  }
}

void Continue_Pop::SetCount() {
  Countdown -= 1;
  if (Tx_Count) Tx_Count->SetPlainText(std::to_string(Countdown));
  // From 6, the sixth step reaches 0 and skips; the loop in Cor_Countdown then has nothing left to
  // count.
  if (Countdown <= 0) Continue_Skip();
}

void Continue_Pop::Continue_Ad() {
  // The countdown is held from here on, whatever the advert does: with no video ready the
  // player is told so and may still pay or skip.
  StopRoutine(countdown_);
  Ad_Manager* ads = Ad_Manager::inst.Get();
  if (!ads) {
    ShowMessage("Not_Ad");
    return;
  }
  // The reward arrives later through a callback, so it holds a handle and does nothing if the
  // popup is gone by then.
  const engine::Handle<Continue_Pop> self(this);
  ads->ShowRewardVideo([self] {
    if (Continue_Pop* pop = self.Get()) pop->AdRewarded();
  });
}

void Continue_Pop::AdRewarded() {
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get()) {
    hub->ContinuePop_Off();
    hub->Invincible_30_percent();
  }
}

void Continue_Pop::ShowMessage(const char* key) {
  if (LoadingPop::inst && LanguageManager::Instance())
    LoadingPop::inst->SystemMsg_On(LanguageManager::Instance()->translate(key), 0);
}

void Continue_Pop::Continue_Dia() {
  Player_Manager* player = Player_Manager::inst.Get();
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  // Both are needed before anything is charged: without the hub the player would pay and not be
  // revived.
  if (!player || !hub) return;
  if (!player->CheckDia(kDiaPrice)) {
    ShowMessage("Shortage_Dia_Name");
    return;
  }
  // Reached only once the price is covered; a player short of dia sees the message while the
  // countdown runs on.
  StopRoutine(countdown_);
  hub->ContinuePop_Off();
  player->AddDia(-kDiaPrice);
  hub->Invincible_80_percent();
}

void Continue_Pop::Continue_Skip() {
  StopRoutine(countdown_);
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (!hub) return;
  hub->ContinuePop_Off();
  hub->LosePop_On();
}
