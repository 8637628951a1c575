/*
 * Shows the deck's cards, keeps the tapped slot in Selectidx and hands it to the hub on
 * confirmation. SetPanel clears an earlier choice, ChoiseTower moves the marker, and SelectTower
 * or Active_Off closes the panel and returns the battle to normal speed.
 */
#include "battle/flow/L_Reward.h"

#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Mission_Manager.h"
#include "core/records/Tower_Info.h"
#include "data/Data_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace {
// The marker stands this far above the chosen card, in canvas pixels.
constexpr glm::vec3 kMarkerRaise{0.0f, 100.0f, 0.0f};
}  // namespace

void L_Reward::OnStart() {
  const Ingame_Manager* hub = Ingame_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!hub || !data) return;
  for (size_t slot = 0; slot < SelectImage.size(); ++slot) {
    const core::Tower_Info* info = data->GetTower_Info(Tower_Ctr::DeckCard(static_cast<int>(slot)));
    if (!info || !SelectImage[slot]) continue;
    const int card = info->Develop_Idx;
    // Two lookups lead to the picture: the slot gives the deck card, and that card's Develop_Idx
    // selects the sprite. An index outside the list leaves the image as it is.
    if (card >= 0 && card < static_cast<int>(hub->Sp_TowerImage.size()))
      SelectImage[slot]->SetSprite(hub->Sp_TowerImage[static_cast<size_t>(card)]);
  }
}

void L_Reward::SetPanel() {
  Selectidx = -1;
  if (Select) Select->SetActive(false);
}

void L_Reward::ChoiseTower(int idx) {
  if (idx < 0 || idx >= static_cast<int>(SelectImage.size())) return;
  Selectidx = idx;
  if (!Select || !SelectImage[static_cast<size_t>(idx)]) return;
  Select->SetActive(true);
  Select->SetPosition(SelectImage[static_cast<size_t>(idx)]->object().Position() + kMarkerRaise);
}

void L_Reward::SelectTower() {
  // -1 means nothing chosen, and the panel stays open.
  if (Selectidx == -1) return;
  Ingame_Manager* hub = Ingame_Manager::inst.Get();
  if (hub) {
    hub->CreateSelectTower(Selectidx);
    hub->SetGameSpeed(GAMESPEED::Speed_Normal);
  }
  object().SetActive(false);
  // Only a confirmed choice completes the mission; Active_Off does not.
  if (Mission_Manager* missions = Mission_Manager::inst.Get()) missions->Complate_Mission();
}

void L_Reward::Active_Off() {
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get()) hub->SetGameSpeed(GAMESPEED::Speed_Normal);
  object().SetActive(false);
}
