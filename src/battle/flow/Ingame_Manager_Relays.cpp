// Relays from the battle's parts to the goal, the guardian, the board, the units and the
// spawner, and the free deck power-ups granted by quest rewards.
#include <algorithm>
#include <array>

#include "battle/board/GroundFire_Ctr.h"
#include "battle/board/Hammer_Ctr.h"
#include "battle/board/Meteo_Ctr.h"
#include "battle/board/PowerUp_Bttn.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/board/Swamp_Ctr.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/BossInfo_Ctr.h"
#include "battle/flow/DamageText_Manager.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Hit_Effect.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Quast_Manager.h"
#include "battle/flow/Reward_Pop.h"
#include "battle/flow/Shake_Object.h"
#include "battle/flow/SoulPiece_Ctr.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "league/LeagueMainUI.h"
#include "league/League_Buffs.h"

namespace {

constexpr int kMaxPower = 6;
// Lower than kMaxPower: a slot at 5 is passed over by the random rewards, though PowerUp still
// takes it to 6.
constexpr int kRandomPowerCeiling = 5;  // random power-ups choose slots below this

// Returns a separate list of the units that still exist, so a caller can destroy units or change
// Tower_List while walking it. Handles whose unit is gone are skipped, and a null controller gives
// an empty list.
std::vector<Tower*> LiveUnits(Tower_Ctr* units) {
  std::vector<Tower*> out;
  if (units)
    for (const auto& handle : units->Tower_List)
      if (Tower* unit = handle.Get()) out.push_back(unit);
  return out;
}

// A reward's level goes through the slot's power-up button, so that it sounds and sparkles like
// a bought one, and the button's level, price and the slot's units all follow. Without a bar
// (the HUD not built) only the level and the units' attack move.
void FreePowerUp(Ingame_Manager& hub, int slot) {
  if (PowerUp_Bttn* button = hub.PowerUp_Ctr ? hub.PowerUp_Ctr->Button(slot) : nullptr) {
    button->FreePowerUp();
    return;
  }
  hub.PowerUp(slot);
}

void MaxPowerUp(Ingame_Manager& hub, int slot) {
  if (hub.PowerUp_Ctr && hub.PowerUp_Ctr->Button(slot)) {
    hub.PowerUp_Ctr->MaxPower(slot);
    return;
  }
  // Only this path without a button indexes Deck_Power itself, so the slot is checked here. The
  // level is written before the units refresh their attack, and the event comes last, when both
  // are up to date.
  if (slot < 0 || slot >= static_cast<int>(hub.Deck_Power.size())) return;
  hub.Deck_Power[slot] = kMaxPower;
  for (Tower* unit : LiveUnits(hub.Tower_Ctr.Get()))
    if (unit->Deck_Index == slot) unit->SetAtt();
  hub.Ac_TowerUpgrade.Raise();
}

}  // namespace

void Ingame_Manager::FixTile() {
  if (Hammer_Ctr::inst && Tile_Ctr)
    Hammer_Ctr::inst->StartFix(Tile_Ctr->GetTilePos(Select_BrokenTile_Zone, Select_BrokenTile_Idx));
  // The hammer is sent off first, while the selection still names the broken tile; the quest is
  // refreshed after the base class has done its part.
  Battle_Hub::FixTile();
  if (Quast_Manager::inst) Quast_Manager::inst->Refresh_TileQuest();
}

void Ingame_Manager::AddLiveMonster(Monster& monster) {
  if (Monster_Ctr) Monster_Ctr->AddLiveMonster(monster);
}

void Ingame_Manager::RemoveLiveMonster(Monster& monster) {
  if (Monster_Ctr) Monster_Ctr->RemoveLiveMonster(monster);
}

void Ingame_Manager::SetGoalLife(int amount) {
  // Plain life changes are dropped in a league run, whereas the percent version below goes through
  // in both kinds of battle.
  if (!League && Goal) Goal->SetGoalLife(amount);
}

void Ingame_Manager::SetGoalLifePercent(int percent) {
  if (Goal) Goal->SetGoalLifePercent(percent);
}

void Ingame_Manager::SetGoalMaxLife() {
  if (Goal) Goal->SetGoalMaxLife();
}

void Ingame_Manager::SetGoalShield(int amount) {
  if (!Goal) return;
  Goal->ShieldOn();
  Goal->Set_GoalShield(amount);
}

void Ingame_Manager::StartFireLine() {
  if (Goal) Goal->Set_FireLine(true);
}

void Ingame_Manager::StartFireLineLeague() {
  if (Goal) Goal->Set_FireLineLeague(true);
}

void Ingame_Manager::League_SpawnLock(bool on) {
  if (!LeagueBuff_Ctr) return;
  if (on)
    LeagueBuff_Ctr->OnSpawnLock();
  else
    LeagueBuff_Ctr->OFfSpawnLock();
}

void Ingame_Manager::Set_Gravity(bool on) {
  if (Monster_Ctr) Monster_Ctr->Set_Gravity(on);
}

void Ingame_Manager::ShowDamage(glm::vec3 pos, int damage, bool critical) {
  DamageText_Manager* numbers = DamageText_Manager::inst.Get();
  if (!numbers) return;
  if (critical)
    numbers->SkillDamage(pos, damage);
  else
    numbers->NormalDamage(pos, damage);
}

void Ingame_Manager::Play_HitEffect() {
  // The flash object is hidden again by Active_Off at the end of each animation, so it has to be
  // activated before every play.
  if (Hit_Flash) Hit_Flash->SetActive(true);
  if (Hit_Effect) Hit_Effect->Play_HitEffect();
}

void Ingame_Manager::Shake_Screen() {
  if (Ingame_Layer) Ingame_Layer->SmallShake();
}

void Ingame_Manager::StartMeteo(float damage) {
  if (Meteo_Ctr) Meteo_Ctr->StartMeteoSkill(damage);
}

void Ingame_Manager::RewardPop_On(int index) {
  ShowPopup(kPopReward, true);
  RewardShown = index;
  // The popup is looked up by its place in Popup_List; if the entry is absent or has no
  // Reward_Pop, only the index is remembered.
  if (auto* pop = PopupAt<Reward_Pop>(kPopReward)) pop->Start_Reward(index);
}

void Ingame_Manager::Play_SoulPiece() {
  if (SoulPiece_Ctr) SoulPiece_Ctr->Play_SoulPiece();
}

// League runs show no boss column.
void Ingame_Manager::SetBossInfo(int boss) {
  if (!League && BossInfoCtr) BossInfoCtr->SetBossIcon(boss);
}

void Ingame_Manager::RemoveBossInfo(int boss) {
  if (BossInfoCtr) BossInfoCtr->RemoveIcon(boss);
}

void Ingame_Manager::SetEnemyCount(int count) {
  if (League && LeagueUI) LeagueUI->SetHPCount(count);
}

void Ingame_Manager::Create_Swamp() {
  if (Swamp_Ctr) Swamp_Ctr->Set_Swamp();
}

void Ingame_Manager::Set_GroundFire() {
  if (GroundFire_Ctr::inst) GroundFire_Ctr::inst->Set_GroundFire();
}

// Picks the tile, turns it into a position and hands both to `make`. A missing controller, a full
// board or a null unit from `make` all return false, and SetLiveList runs only once a unit really
// stands there. `make` may use Tower_Ctr unchecked, because it is called only after the test here.
bool Ingame_Manager::PlaceOnFreeTile(const std::function<Tower*(glm::vec3, int, int)>& make) {
  if (!Tile_Ctr || !Tower_Ctr) return false;
  const auto pick = Tile_Ctr->PickCreateTile();
  if (!pick) return false;
  const glm::vec3 at = Tile_Ctr->GetTilePos(pick->Zone, pick->Tile);
  if (!make(at, pick->Zone, pick->Tile)) return false;
  Tile_Ctr->SetLiveList();
  return true;
}

void Ingame_Manager::CreateSelectTower(int slot) {
  PlaceOnFreeTile([this, slot](glm::vec3 at, int zone, int tile) {
    return Tower_Ctr->CreateSelectTower(at, zone, tile, slot);
  });
}

// Special mode 4 opens with the board full: a free random summon on every free tile.
void Ingame_Manager::AllTileCreateTower() {
  // Counted once, before the first summon. Asked again on every pass, the number would shrink as
  // `i` grows, and 10 free tiles would get only 5 units.
  const int free_tiles = GetEmptyTile();
  for (int i = 0; i < free_tiles; ++i)
    if (!PlaceOnFreeTile([this](glm::vec3 at, int zone, int tile) {
          return Tower_Ctr->Pick_RandomTower(at, zone, tile);
        }))
      return;
}

// The unit controller raises the stars, so that each unit's badge shows its new star.
void Ingame_Manager::AllTower_LevelUp(int amount) {
  if (Tower_Ctr) Tower_Ctr->AllTower_LevelUp(amount);
}

void Ingame_Manager::RandomTowerLevelUp() {
  if (Tower_Ctr) Tower_Ctr->RandomTowerLevelUp();
}

void Ingame_Manager::RemoveAllUnits() {
  if (!Tower_Ctr) return;
  // Destroys through the copied list, then empties Tower_List so that no handles to removed units
  // stay behind.
  for (Tower* unit : LiveUnits(Tower_Ctr.Get())) world().Destroy(unit->object());
  Tower_Ctr->Tower_List.clear();
}

// Power-ups.

void Ingame_Manager::InitPower() {
  std::fill(Deck_Power.begin(), Deck_Power.end(), 1);
}

// Raises the level by one and refreshes only the units of that slot. A slot outside the deck or
// already at 6 is left alone, so 5 becomes 6 and a further call changes nothing.
void Ingame_Manager::PowerUp(int slot) {
  if (slot < 0 || slot >= static_cast<int>(Deck_Power.size())) return;
  if (Deck_Power[slot] >= kMaxPower) return;
  Deck_Power[slot] += 1;
  for (Tower* unit : LiveUnits(Tower_Ctr.Get()))
    if (unit->Deck_Index == slot) unit->SetAtt();
}

// True while at least one slot is below 5; an empty deck gives false.
bool Ingame_Manager::CheckDeckPower() const {
  return std::any_of(Deck_Power.begin(), Deck_Power.end(),
                     [](int p) { return p < kRandomPowerCeiling; });
}

void Ingame_Manager::RandomPowerUp() {
  // The draw below repeats until it hits a slot under 5, so without this test it would never end
  // once all slots are at 5 or more. With levels 5, 6 and 3 only slot 2 can be accepted.
  if (!CheckDeckPower()) return;
  const int slots = static_cast<int>(Deck_Power.size());
  int slot = world().random().Range(0, slots);
  while (Deck_Power[slot] >= kRandomPowerCeiling) slot = world().random().Range(0, slots);
  FreePowerUp(*this, slot);
}

void Ingame_Manager::RandomPowerUpAll() {
  // Each slot is judged by its own level and gets one step: levels 1, 4 and 5 become 2, 5 and 5.
  for (int slot = 0; slot < static_cast<int>(Deck_Power.size()); ++slot)
    if (Deck_Power[slot] < kRandomPowerCeiling) FreePowerUp(*this, slot);
}

void Ingame_Manager::RandomPowerUp_Max() {
  const int slots = static_cast<int>(Deck_Power.size());
  std::vector<int> order(slots);
  for (int k = 0; k < slots; ++k) order[k] = k;
  // Shuffles the slot numbers, so the first one under 5 is a random choice found in a single pass,
  // and a deck with none simply falls through. With levels 3, 1, 5 and order 2, 0, 1, slot 2 is
  // skipped, slot 0 goes from 3 straight to 6, and slot 1 is not reached.
  for (int k = 0; k < slots; ++k) std::swap(order[k], order[world().random().Range(0, slots)]);
  for (int slot : order)
    if (Deck_Power[slot] < kRandomPowerCeiling) {
      MaxPowerUp(*this, slot);
      return;
    }
}
