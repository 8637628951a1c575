/*
 * Turns battle events into calls on the bar's buttons. OnStart hooks RefreshBtn to the current
 * hub's GoldAction; with no hub there is no subscription. The loops skip list entries whose handle
 * is empty.
 */
#include "battle/board/PowerUp_Ctr.h"

#include <string>

#include "battle/Battle_Hub.h"
#include "battle/board/PowerUp_Bttn.h"
#include "engine/ui/Text.h"

void PowerUp_Ctr::OnStart() {
  if (Battle_Hub* hub = Battle_Hub::Current())
    hub->GoldAction.Subscribe(this, &PowerUp_Ctr::RefreshBtn);
}

PowerUp_Bttn* PowerUp_Ctr::Button(int slot) const {
  // An out-of-range slot gives null, which MaxPower takes as nothing to do.
  if (slot < 0 || slot >= static_cast<int>(PowerUp_List.size())) return nullptr;
  return PowerUp_List[slot].Get();
}

void PowerUp_Ctr::Init() {
  for (auto& button : PowerUp_List)
    if (button) button->Init();
}

void PowerUp_Ctr::RefreshBtn(int /*amount*/) {
  for (auto& button : PowerUp_List)
    if (button) button->RefreshBtn();
}

void PowerUp_Ctr::Refresh_TowerCount() {
  for (auto& button : PowerUp_List)
    if (button) button->Set_FieldTowerCount();
}

void PowerUp_Ctr::MaxPower(int slot) {
  if (PowerUp_Bttn* button = Button(slot)) button->Set_PowerMax();
}

void PowerUp_Ctr::Refresh_Price() {
  for (auto& button : PowerUp_List) {
    if (!button) continue;
    // SetPrice goes first because the label below is written from Price.
    button->SetPrice();
    if (button->Tx_Price) button->Tx_Price->SetPlainText(std::to_string(button->Price));
  }
}
