/*
 * Fills one icon from its boss number and runs its bubble as a toggle with a timer. Opening a
 * bubble first closes the others through Ctr, so one shows at a time.
 */
#include "battle/flow/Boss_Icon.h"

#include <fmt/format.h>

#include "battle/flow/BossInfo_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

// Invoke and CancelInvoke find Bubble_Off by this string, so the names must match.
ENGINE_METHOD_TABLE(Boss_Icon, engine::Component, {"Bubble_Off", &Boss_Icon::Bubble_Off})

void Boss_Icon::OnStart() {
  if (Btn_Icon) Btn_Icon->on_click = [this] { Bubble_On(); };
}

void Boss_Icon::SetIcon(int boss) {
  if (Ctr) Ctr->Bubble_Off();
  BossIndex = boss;
  if (Icon && Ctr) Icon->SetSprite(Ctr->IconOf(boss));
  if (Tx_Info && LanguageManager::Instance())
    Tx_Info->SetText(LanguageManager::Instance()->translate(fmt::format("Boss_Ex_{}", boss + 1)));
}

void Boss_Icon::Bubble_On() {
  if (Bubble && Bubble->ActiveSelf()) {
    Bubble_Off();
    return;
  }
  if (Ctr) Ctr->Bubble_Off();
  // Closing a bubble leaves its timer pending. Opened at 0 s, closed at 1 and reopened at 2, it
  // would be hidden at 3 by the old call instead of at 5.
  CancelInvoke("Bubble_Off");
  if (Bubble) Bubble->SetActive(true);
  object().SetAsLastSibling();  // the bubble draws over the icons below
  Invoke("Bubble_Off", kBubbleSeconds);
}

void Boss_Icon::Bubble_Off() {
  if (Bubble) Bubble->SetActive(false);
}

void Boss_Icon::RemoveIcon() {
  world().Destroy(object());
}
