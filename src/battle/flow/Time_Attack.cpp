/*
 * Counts game time down once started and, at zero, ends the run through the hub: monsters die
 * first, then the win opens. Init must run before another round.
 */
#include "battle/flow/Time_Attack.h"

#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Wave_Text.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

void Time_Attack::Init() {
  Timer = kSeconds;
  StartTimer = false;
  if (Tx_Timer) Tx_Timer->SetPlainText(ClockText(Timer));
}

void Time_Attack::OnFrame() {
  if (!StartTimer) return;
  Timer -= world().time().delta;
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (Timer <= 0.0f) {
    // Cleared before the win opens, so the next frame returns at the top and the ending is not
    // repeated.
    StartTimer = false;
    if (Tx_Timer) Tx_Timer->SetPlainText("00:00");
    if (!hub) return;
    if (hub->Monster_Ctr) hub->Monster_Ctr->All_Dead();
    hub->WinPop_On_Special();
    hub->UnLimite = false;
    return;
  }
  if (Tx_Timer) Tx_Timer->SetPlainText(ClockText(Timer));
}
