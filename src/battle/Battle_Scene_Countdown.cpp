/*
 * Enabling the component starts a routine that writes 3, 2 and 1 a second apart, then calls the
 * hub; a missing text or hub is skipped.
 */
#include "battle/Battle_Scene_Countdown.h"

#include <string>

#include "battle/flow/Ingame_Manager.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

void Battle_Scene_Countdown::OnEnable() {
  StartRoutine(Cor_Count());
}

engine::Routine Battle_Scene_Countdown::Cor_Count() {
  for (int n = kFrom; n > 0; --n) {
    if (Tx_Count) Tx_Count->SetPlainText(std::to_string(n));
    co_await engine::Seconds(1.0f);
  }
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get()) hub->Countdown_OffandStart();
}
