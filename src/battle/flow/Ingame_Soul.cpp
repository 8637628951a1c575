#include "battle/flow/Ingame_Soul.h"

#include <string>

#include "battle/flow/Ingame_Manager.h"
#include "engine/ui/Text.h"

void Ingame_Soul::OnStart() {
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get())
    hub->GoldAction.Subscribe(this, &Ingame_Soul::RefreshGold);
  RefreshGold(0);
}

void Ingame_Soul::RefreshGold(int /*amount*/) {
  const Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (hub && Tx_Soul) Tx_Soul->SetPlainText(std::to_string(hub->Ingame_Gold));
}
