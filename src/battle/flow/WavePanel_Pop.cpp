/*
 * Writes the labels of one banner and schedules its hiding by name. A banner may carry only some
 * of the labels, hence the null checks. Neither show method activates the object; that is left to
 * the caller.
 */
#include "battle/flow/WavePanel_Pop.h"

#include <fmt/format.h>

#include "battle/Battle_Hub.h"
#include "battle/flow/Wave_Text.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

ENGINE_METHOD_TABLE(WavePanel_Pop, engine::Component, {"Active_Off", &WavePanel_Pop::Active_Off})

void WavePanel_Pop::Active_On() {
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub) return;
  const int part = Player_Manager::inst ? Player_Manager::inst->SelectPart : 1;
  const int stage = Data_Manager::inst ? Data_Manager::inst->Select_Stage : 1;
  // A title from the rules replaces the part and stage line.
  const std::string& title = hub->Rules().Banner_Title;
  if (Tx_StageName)
    Tx_StageName->SetPlainText(title.empty() ? fmt::format("PART {}  -  STAGE {}", part, stage)
                                             : title);
  if (Tx_WaveCount) Tx_WaveCount->SetPlainText(WaveText(hub->Wave_Count, hub->Wave_Max));
  // Restarts the show time: a banner shown again after 1 s would otherwise be hidden by the old
  // call 0.6 s later.
  CancelInvoke("Active_Off");
  Invoke("Active_Off", kShowSeconds);
}

void WavePanel_Pop::ClearPop() {
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub) return;
  if (Tx_Bonus) Tx_Bonus->SetPlainText(fmt::format("Bonus Soul +{}", hub->LastWaveSouls));
  CancelInvoke("Active_Off");
  Invoke("Active_Off", kShowSeconds);
}

void WavePanel_Pop::Active_Off() {
  object().SetActive(false);
}
