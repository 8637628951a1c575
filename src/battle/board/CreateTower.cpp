/*
 * Ties the summon button to the souls and the summon count held by the battle hub. Each change of
 * the souls re-evaluates the button, and a press checks the price again before asking the hub for
 * a unit.
 */
#include "battle/board/CreateTower.h"

#include <string>

#include "battle/Battle_Hub.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void CreateTower::OnStart() {
  if (Battle_Hub* hub = Battle_Hub::Current())
    hub->GoldAction.Subscribe(this, &CreateTower::RefreshBttn);
  if (Hide) Hide->SetActive(false);
  if (Btn_Create) {
    // The summon plays its own sound.
    Btn_Create->click_sound = false;
    Btn_Create->on_click = [this] { Create(); };
  }
  // The subscription reports later changes, so the starting state is set by hand.
  if (Battle_Hub* hub = Battle_Hub::Current()) RefreshBttn(hub->Ingame_Gold);
}

void CreateTower::Init() {
  Battle_Hub* hub = Battle_Hub::Current();
  if (hub && Tx_Price) Tx_Price->SetPlainText(std::to_string(Price(hub->CreateCount)));
}

void CreateTower::Create() {
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub || hub->Ingame_Gold < Price(hub->CreateCount)) return;
  if (!hub->CreateRandomTower()) return;
  // Read again after the summon, since the price follows the hub's count: 10 at count 0, 40 at
  // count 3.
  if (Tx_Price) Tx_Price->SetPlainText(std::to_string(Price(hub->CreateCount)));
}

void CreateTower::RefreshBttn(int /*amount*/) {
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub) return;
  // Having exactly the price is enough: at count 2, 30 souls leave the button enabled and 29 do
  // not.
  const bool short_of_souls = hub->Ingame_Gold < Price(hub->CreateCount);
  if (Btn_Create) Btn_Create->interactable = !short_of_souls;
  if (Hide) Hide->SetActive(short_of_souls);
}
