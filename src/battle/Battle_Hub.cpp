#include "battle/Battle_Hub.h"

#include <algorithm>

#include "battle/board/BrokenTile_Pop.h"
#include "battle/board/Tile_Ctr.h"
#include "engine/core/Object.h"

namespace {

engine::Handle<Battle_Hub> current_hub;

// Kept popup index of the tile repair popup, in both battle kinds.
constexpr size_t kRepairPopup = 7;

}  // namespace

Battle_Hub* Battle_Hub::Current() {
  return current_hub.Get();
}

Battle_Hooks& Battle_Hub::Hooks() {
  static Battle_Hooks story_hooks;
  return story_hooks;
}

void Battle_Hub::OnCreated() {
  if (Battle_Hub* other = current_hub.Get(); !other || other->object().Destroying())
    current_hub = this;
  Deck_Power.assign(static_cast<size_t>(std::max(0, Rules().Deck_Power_Count)), 1);
}

void Battle_Hub::OnDestroyed() {
  if (current_hub.Get() == this) current_hub.Reset();
}

void Battle_Hub::AddGold(int amount) {
  Ingame_Gold += amount;
  if (Rules().Clamp_Souls) Ingame_Gold = std::max(0, Ingame_Gold);
  GoldAction.Raise(amount);
}

int Battle_Hub::GetDeckPower(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(Deck_Power.size())) return 1;
  return Deck_Power[slot];
}

void Battle_Hub::SetTileLiveList() {
  if (Tile_Ctr) Tile_Ctr->SetTileLiveList();
}

void Battle_Hub::UnUsedTile(int zone, int tile) {
  if (Tile_Ctr) Tile_Ctr->UnUsedTile(zone, tile);
}

void Battle_Hub::FixPop_On() {
  if (Popup_List.size() <= kRepairPopup || !Popup_List[kRepairPopup]) return;
  engine::Object& popup = *Popup_List[kRepairPopup];
  popup.SetActive(true);
  if (auto* pop = popup.GetComponent<BrokenTile_Pop>()) pop->SetPop();
}

void Battle_Hub::FixPop_Off() {
  if (Popup_List.size() <= kRepairPopup || !Popup_List[kRepairPopup]) return;
  if (auto* pop = Popup_List[kRepairPopup]->GetComponent<BrokenTile_Pop>()) pop->PopOff();
}

void Battle_Hub::FixTile() {
  if (Tile_Ctr) Tile_Ctr->FixTile(Select_BrokenTile_Zone, Select_BrokenTile_Idx);
}

void Battle_Hub::AddGoldMonster(int amount) {
  // A league run pays its kills five times over.
  if (League && amount > 0) amount *= 5;
  AddGold(amount);
}

void Battle_Hub::AddKillCount() {
  ++KillCount;
  Ac_KillCount.Raise();
}

void Battle_Hub::KillMonster() {
  if (UnLimite || League) return;
  --MonsterLiveCount;
  if (MonsterLiveCount <= 0) EndWave();
}

void Battle_Hub::AddMonsterLiveCount(int value) {
  MonsterLiveCount += value;
}
