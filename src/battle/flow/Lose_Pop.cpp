/*
 * Works out the gold from the hub's Wave_Count, pays it and fills the texts: wave 7 gives 35,
 * shown as "x35". Each call pays again, so it must run once per loss.
 */
#include "battle/flow/Lose_Pop.h"

#include <fmt/format.h>

#include "battle/Battle_Hub.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/flow/Wave_Text.h"
#include "data/Player_Manager.h"
#include "engine/ui/Text.h"

void Lose_Pop::Lose_Result() {
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub) return;
  GetGold = kGoldPerWave * hub->Wave_Count;
  if (Player_Manager::inst) Player_Manager::inst->AddGold(GetGold);
  if (Sound_1_Manager::inst) Sound_1_Manager::inst->S1_Result_Fail();
  if (Tx_Wave) Tx_Wave->SetPlainText(WaveText(hub->Wave_Count, hub->Wave_Max));
  if (Tx_Gold) Tx_Gold->SetPlainText(fmt::format("x{}", GetGold));
}
