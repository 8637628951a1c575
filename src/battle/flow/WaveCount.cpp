/*
 * Subscribes to the hub's wave event and also writes the label once at start, since no event may
 * come before the first wave change.
 */
#include "battle/flow/WaveCount.h"

#include <algorithm>

#include "battle/Battle_Hub.h"
#include "battle/flow/Wave_Text.h"
#include "engine/ui/Text.h"

void WaveCount::OnStart() {
  if (Battle_Hub* hub = Battle_Hub::Current())
    hub->WaveAction.Subscribe(this, &WaveCount::SetWaveCount);
  SetWaveCount();
}

void WaveCount::SetWaveCount() {
  const Battle_Hub* hub = Battle_Hub::Current();
  if (!hub || !Tx_WaveCount) return;
  // Without the test for at least 1, an endless stage with its maximum of -1 would have its count
  // cut to -1.
  const bool capped = hub->Rules().Wave_Counter_Capped && hub->Wave_Max >= 1;
  Tx_WaveCount->SetPlainText(
      WaveText(capped ? std::min(hub->Wave_Count, hub->Wave_Max) : hub->Wave_Count, hub->Wave_Max));
}
