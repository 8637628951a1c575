/*
 * Hides both cards of each pack, then shows the one that the player's PurchaseDia entry calls for;
 * without a player, or with a list too short, the pack counts as not bought yet.
 */
#include "economy/Dia_Panel.h"

#include "data/Player_Manager.h"

void Dia_Panel::OnStart() {
  SetDiaItem();
}

void Dia_Panel::Active_Off() {
  for (int i = 0; i < kPacks; ++i) {
    if (engine::Object* o = Dia_List[size_t(i)].Get()) o->SetActive(false);
    if (engine::Object* o = OpoDia_List[size_t(i)].Get()) o->SetActive(false);
  }
}

void Dia_Panel::SetDiaItem() {
  Active_Off();
  const Player_Manager* player = Player_Manager::inst.Get();
  for (size_t i = 0; i < size_t(kPacks); ++i) {
    const bool bought = player && i < player->PurchaseDia.size() && player->PurchaseDia[i] != 0;
    if (engine::Object* o = (bought ? Dia_List[i] : OpoDia_List[i]).Get()) o->SetActive(true);
  }
}
