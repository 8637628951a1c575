/*
 * Subscribes to the hub's GoldAction and redraws from Ingame_Gold, ignoring the amount passed. The
 * direct call at start fills the text before the first change.
 */
#include "battle/flow/Ingame_Soul.h"

#include <string>

#include "battle/Battle_Hub.h"
#include "engine/ui/Text.h"

void Ingame_Soul::OnStart() {
  if (Battle_Hub* hub = Battle_Hub::Current())
    hub->GoldAction.Subscribe(this, &Ingame_Soul::RefreshGold);
  RefreshGold(0);
}

void Ingame_Soul::RefreshGold(int /*amount*/) {
  const Battle_Hub* hub = Battle_Hub::Current();
  if (hub && Tx_Soul) Tx_Soul->SetPlainText(std::to_string(hub->Ingame_Gold));
}
