#include "battle/flow/WavePanel_Pop.h"

#include <fmt/format.h>

#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Wave_Text.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

ENGINE_METHOD_TABLE(WavePanel_Pop, engine::Component, {"Active_Off", &WavePanel_Pop::Active_Off})

void WavePanel_Pop::Active_On() {
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (!hub) return;
  const int part = Player_Manager::inst ? Player_Manager::inst->SelectPart : 1;
  const int stage = Data_Manager::inst ? Data_Manager::inst->Select_Stage : 1;
  if (Tx_StageName) Tx_StageName->SetPlainText(fmt::format("PART {}  -  STAGE {}", part, stage));
  if (Tx_WaveCount) Tx_WaveCount->SetPlainText(WaveText(hub->Wave_Count, hub->Wave_Max));
  CancelInvoke("Active_Off");
  Invoke("Active_Off", kShowSeconds);
}

void WavePanel_Pop::ClearPop() {
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (!hub) return;
  if (Tx_Bonus) Tx_Bonus->SetPlainText(fmt::format("Bonus Soul +{}", hub->LastWaveSouls));
  CancelInvoke("Active_Off");
  Invoke("Active_Off", kShowSeconds);
}

void WavePanel_Pop::Active_Off() {
  object().SetActive(false);
}
