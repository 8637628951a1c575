#include "battle/flow/WaveCount.h"

#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Wave_Text.h"
#include "engine/ui/Text.h"

void WaveCount::OnStart() {
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get())
    hub->WaveAction.Subscribe(this, &WaveCount::SetWaveCount);
  SetWaveCount();
}

void WaveCount::SetWaveCount() {
  const Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (hub && Tx_WaveCount) Tx_WaveCount->SetPlainText(WaveText(hub->Wave_Count, hub->Wave_Max));
}
