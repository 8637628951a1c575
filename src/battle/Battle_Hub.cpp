/*
 * Keeps the one hub that the shared battle classes reach through Current(), and holds the souls,
 * kill and live-monster counts for both battle kinds. Every change of souls made here passes
 * through AddGold, which raises the event after the total has changed. Deaths lower the live count
 * until KillMonster hands over to the derived hub's EndWave. The remaining methods relay to
 * controllers and popups the scene has plugged in; each tests its handle first, so an absent one
 * gives a no-op or a neutral value.
 */
#include "battle/Battle_Hub.h"

#include <algorithm>

#include "battle/board/BrokenTile_Pop.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "engine/core/Object.h"

namespace {

engine::Handle<Battle_Hub> current_hub;

// Kept popup index of the tile repair popup, in both battle kinds.
constexpr size_t kRepairPopup = 7;
// A league kill pays five times its reward.
constexpr int kLeagueKillFactor = 5;
constexpr float kSpeedTileFactor = 0.7f;
constexpr float kPowerTileFactor = 1.3f;

}  // namespace

Battle_Hub* Battle_Hub::Current() {
  return current_hub.Get();
}

Battle_Hooks& Battle_Hub::Hooks() {
  static Battle_Hooks story_hooks;
  return story_hooks;
}

void Battle_Hub::OnCreated() {
  // A second hub does not displace a live one, but it may claim the place of one already being
  // destroyed, as when a new scene is built before the old one is gone.
  if (Battle_Hub* other = current_hub.Get(); !other || other->object().Destroying())
    current_hub = this;
  // Rules() is pure virtual, so it can be asked here but not in this class's constructor. Every
  // slot starts at level 1, and a negative count gives an empty list.
  Deck_Power.assign(static_cast<size_t>(std::max(0, Rules().Deck_Power_Count)), 1);
}

void Battle_Hub::OnDestroyed() {
  // The identity test matters when a successor has already claimed the place: the old hub's end
  // must not clear the new one.
  if (current_hub.Get() == this) current_hub.Reset();
}

void Battle_Hub::AddGold(int amount) {
  Ingame_Gold += amount;
  // The floor changes the total, not the event: with 30 souls, AddGold(-50) leaves 0 and still
  // raises -50.
  if (Rules().Clamp_Souls) Ingame_Gold = std::max(0, Ingame_Gold);
  GoldAction.Raise(amount);
}

void Battle_Hub::AddGoldMonster(int amount) {
  // A league reward of 4 pays 20; zero and negative amounts pass unchanged.
  AddGold(League && amount > 0 ? amount * kLeagueKillFactor : amount);
}

void Battle_Hub::AddKillCount() {
  KillCount += 1;
  Ac_KillCount.Raise();
}

void Battle_Hub::KillMonster() {
  // Endless and league runs end no wave by deaths; after the end of a battle, nothing does. A
  // death that plays out after its wave was already cleared ends nothing a second time.
  if (UnLimite || League || EndGame) return;
  MonsterLiveCount -= 1;
  // The count must have been raised through AddMonsterLiveCount beforehand: from 1, this death
  // brings it to 0 and ends a running wave.
  if (MonsterLiveCount <= 0 && bStartWave) EndWave();
}

void Battle_Hub::AddMonsterLiveCount(int value) {
  MonsterLiveCount += value;
}

void Battle_Hub::UI_Hide_On() {
  if (UI_Hide) UI_Hide->SetActive(true);
}

void Battle_Hub::UI_Hide_Off() {
  if (UI_Hide) UI_Hide->SetActive(false);
}

glm::vec3 Battle_Hub::Get_RandomPos() {
  return Path_Ctr ? Path_Ctr->GetStruct_RandomPos() : glm::vec3(0.0f);
}

namespace {
// Every unit re-reads the buff of the tile it stands on.
void RefreshUnitTiles(Tower_Ctr* units) {
  if (!units) return;
  for (const auto& handle : units->Tower_List)
    if (Tower* unit = handle.Get()) {
      unit->SetRange();
      unit->SetSpeed();
      unit->SetPower();
    }
}
}  // namespace

void Battle_Hub::Random_SpeedBuff_Once() {
  // The factor and the tile come first, because the refresh makes units recompute from them. At
  // 0.7, a shot interval of 1 second becomes 0.7.
  Buff_4_Speed = kSpeedTileFactor;
  if (Tile_Ctr) Tile_Ctr->SetRandom_SpeedBuff_Once();
  RefreshUnitTiles(Tower_Ctr.Get());
}

void Battle_Hub::Random_RangeBuff_Once() {
  if (Tile_Ctr) Tile_Ctr->SetRandom_RangeBuff_Once();
  RefreshUnitTiles(Tower_Ctr.Get());
}

void Battle_Hub::Random_PowerBuff_Once() {
  Buff_League_Power = kPowerTileFactor;
  if (Tile_Ctr) Tile_Ctr->SetRandom_PowerBuff_Once();
  RefreshUnitTiles(Tower_Ctr.Get());
}

int Battle_Hub::GetDeckPower(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(Deck_Power.size())) return 1;
  return Deck_Power[slot];
}

int Battle_Hub::GetTotalTile() const {
  return Tile_Ctr ? Tile_Ctr->GetTotalTile() : 0;
}

int Battle_Hub::GetEmptyTile() const {
  return Tile_Ctr ? Tile_Ctr->GetEmptyTile() : 0;
}

void Battle_Hub::SetTileLiveList() {
  if (Tile_Ctr) Tile_Ctr->SetTileLiveList();
}

void Battle_Hub::UnUsedTile(int zone, int tile) {
  if (Tile_Ctr) Tile_Ctr->UnUsedTile(zone, tile);
}

void Battle_Hub::FixPop_On() {
  // The size test must come before the index: entry 7 exists only in a list of eight or more.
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

bool Battle_Hub::PopupShown(size_t index) const {
  return index < Popup_List.size() && Popup_List[index] && Popup_List[index]->ActiveSelf();
}

void Battle_Hub::ShowPopup(size_t index, bool shown) {
  if (index < Popup_List.size() && Popup_List[index]) Popup_List[index]->SetActive(shown);
}

void Battle_Hub::Stun_AllTower(float seconds) {
  if (Tower_Ctr) Tower_Ctr->Stun_AllTower(seconds);
}
