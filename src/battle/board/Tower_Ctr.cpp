/*
 * Creates, finds, counts and removes the units of the running battle and passes board-wide effects
 * on to them. The creating methods pick a deck slot, turn it into a card row through DeckInfo, and
 * meet in CreateTower, which builds the object, appends it to Tower_List and claims the tile. Most
 * other methods walk the snapshot from Units(), while those that take a position index the raw
 * list, where a handle may already be dead. After the board changes, the group count and the fan
 * buff have to be refreshed: CreateTower restarts only the fan buff, DestoryTower refreshes both,
 * and Select_DeleteTower leaves both to its caller.
 */
#include "battle/board/Tower_Ctr.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "battle/Battle_Hub.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower.h"
#include "core/records/Tower_Info.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

constexpr Tower_Type kGroupUnit = Tower_Type::Tower_12;
constexpr Tower_Type kGearUnit = Tower_Type::Tower_16;
constexpr Tower_Type kFanUnit = Tower_Type::Tower_23;
constexpr Tower_Type kRodUnit = Tower_Type::Tower_11;
constexpr int kRewardStar = 3;

// A unit without an Info row matches no type, so the type filters below pass over it.
bool IsType(const Tower& unit, Tower_Type type) {
  return unit.Info && unit.Info->Type == type;
}

// The counts must match exactly: a sixth unit ends the mode that five had, and losing one of three
// starts it.
bool GroupCount(int count) {
  return count == 2 || count == 5 || count == 9;
}

}  // namespace

// Needs a current battle hub, as the pointer is dereferenced unchecked. BattleDeck asks for the
// hub itself and copes with none.
Battle_Hub& Tower_Ctr::Hub() const {
  return *Battle_Hub::Current();
}

// Returns a copy, so a caller may add to or erase from Tower_List while looping over it. Units
// already being destroyed are left out even if their handle still resolves.
std::vector<Tower*> Tower_Ctr::Units() const {
  std::vector<Tower*> units;
  units.reserve(Tower_List.size());
  for (const auto& handle : Tower_List)
    if (Tower* unit = handle.Get(); unit && !unit->object().Destroying()) units.push_back(unit);
  return units;
}

namespace {
// The battle's fixed deck when its rules name one, else the player's selected deck.
const std::vector<int>* BattleDeck() {
  if (const Battle_Hub* hub = Battle_Hub::Current(); hub && !hub->Rules().Fixed_Deck.empty())
    return &hub->Rules().Fixed_Deck;
  const Player_Manager* player = Player_Manager::inst.Get();
  return player ? player->SelectedDeck() : nullptr;
}
}  // namespace

Tower_Type Tower_Ctr::DeckCard(int slot) {
  const std::vector<int>* deck = BattleDeck();
  // A missing deck, a negative slot and a slot past the end all give END, which DeckInfo turns
  // into null and the counts into 0.
  if (!deck || slot < 0 || slot >= static_cast<int>(deck->size())) return Tower_Type::END;
  return static_cast<Tower_Type>((*deck)[slot]);
}

const core::Tower_Info* Tower_Ctr::DeckInfo(int slot) {
  const Data_Manager* data = Data_Manager::inst.Get();
  const Tower_Type card = DeckCard(slot);
  return data && card != Tower_Type::END ? data->GetTower_Info(card) : nullptr;
}

int Tower_Ctr::DrawDeckSlot() {
  const std::vector<int>* deck = BattleDeck();
  const int length = deck ? static_cast<int>(deck->size()) : 0;
  // The upper bound is exclusive, so a deck of five gives 0 to 4. With no deck the length is 0,
  // and DeckCard then rejects whatever slot comes back.
  return world().random().Range(0, length);
}

// ---------------------------------------------------------------------------------------------
// Creation and removal

Tower* Tower_Ctr::CreateTower(glm::vec3 pos, int zoneidx, int tileidx, const core::Tower_Info& info,
                              int toweridx, int Star, int deckidx, bool change) {
  // Calling an empty std::function would throw, so a missing template ends here, before the list
  // or the tile is touched.
  if (!Pre_Tower) return nullptr;
  engine::Object& unit_object = world().Instantiate(
      [&](engine::World& w) -> engine::Object& { return Pre_Tower(w, toweridx); });
  Tower* unit = unit_object.GetComponent<Tower>();
  if (!unit) {
    // An object without a Tower component is destroyed before it is listed or claims a tile, so
    // the failure leaves the board as it was.
    world().ReportError("unit template of card " + std::to_string(toweridx) + " has no Tower");
    world().Destroy(unit_object);
    return nullptr;
  }
  unit_object.SetParent(&object(), false);
  unit_object.SetPosition(pos);
  unit_object.SetLocalRotation(0.0f);
  unit_object.SetLocalScale(glm::vec3(1.0f));
  // The number is the list size before the append, so the first unit is Tower_0. Names can repeat:
  // with three units, removing Tower_0 makes the next one Tower_2 again.
  unit_object.SetName("Tower_" + std::to_string(Tower_List.size()));
  Tower_List.push_back(unit);
  Battle_Hub& hub = Hub();
  if (hub.Tile_Ctr) hub.Tile_Ctr->SetUseTile(info.Type, zoneidx, tileidx, Star);
  hub.SetTileLiveList();
  unit->SetType(info, tileidx, zoneidx, pos, Star, deckidx, change);
  ReStartFanBuff();
  return unit;
}

Tower* Tower_Ctr::Pick_RandomTower(glm::vec3 pos, int zoneidx, int idx) {
  Battle_Hub& hub = Hub();
  // The hook is tested for presence, not value, so a scripted slot 0 is still honoured. Without
  // one the slot is drawn at random.
  const auto scripted = hub.Hooks().Pick_SummonSlot(hub.CreateCount);
  const int slot = scripted ? *scripted : DrawDeckSlot();
  const core::Tower_Info* info = DeckInfo(slot);
  if (!info) return nullptr;
  int star = 1;
  // A chance of zero skips the roll altogether, so no random number is drawn for it.
  if (hub.Buff_7_PowerSpwan != 0.0f) {
    // The whole roll gives 1 to 100, so a chance of 7.5 wins on 1 to 7 and its fraction has no
    // effect; the other roll compares against a float between 0 and 100, where the fraction
    // counts.
    const float roll = hub.Rules().Whole_Star2_Roll
                           ? static_cast<float>(world().random().Range(1, 101))
                           : world().random().Range(0.0f, 100.0f);
    if (roll <= hub.Buff_7_PowerSpwan) star = 2;
  }
  return CreateTower(pos, zoneidx, idx, *info, info->Develop_Idx, star, slot, false);
}

Tower* Tower_Ctr::CreateSelectTower(glm::vec3 pos, int zoneidx, int idx, int deckidx) {
  const core::Tower_Info* info = DeckInfo(deckidx);
  if (!info) return nullptr;
  return CreateTower(pos, zoneidx, idx, *info, info->Develop_Idx, kRewardStar, deckidx, false);
}

Tower* Tower_Ctr::CreateTower_3Level(glm::vec3 pos, int zoneidx, int idx) {
  const auto scripted = Hub().Hooks().Pick_StartBuffSlot();
  const int slot = scripted ? *scripted : DrawDeckSlot();
  const core::Tower_Info* info = DeckInfo(slot);
  if (!info) return nullptr;
  return CreateTower(pos, zoneidx, idx, *info, info->Develop_Idx, kRewardStar, slot, false);
}

// The result takes its place from the target but its card from a fresh draw, so two units of star
// 2 may yield a star 3 of another type. No upper limit is checked here; the drop code merges only
// below kMaxStar, which keeps star + 1 in range.
Tower* Tower_Ctr::CreateLevelUpTower(Tower& FindTower) {
  const int tile = FindTower.Tile_Index;
  const int zone = FindTower.Zone_Index;
  const int star = FindTower.TowerStar;
  const glm::vec3 pos = FindTower.object().Position();
  const auto scripted = Hub().Hooks().Pick_MergeSlot();
  const int slot = scripted ? *scripted : DrawDeckSlot();
  const core::Tower_Info* info = DeckInfo(slot);
  if (!info) return nullptr;
  return CreateTower(pos, zone, tile, *info, info->Develop_Idx, star + 1, slot, true);
}

void Tower_Ctr::Select_DeleteTower(Tower& tower) {
  auto it = std::find(Tower_List.begin(), Tower_List.end(), &tower);
  // A unit that is not in the list is left alone, not destroyed.
  if (it == Tower_List.end()) return;
  Tower_List.erase(it);
  world().Destroy(tower.object());
}

void Tower_Ctr::Init() {
  // Units() passes over those already being destroyed; clearing the list afterwards also drops
  // their handles.
  for (Tower* unit : Units()) world().Destroy(unit->object());
  Tower_List.clear();
}

// Units being destroyed are not found, so after a merge the tile yields the new unit and not the
// one it replaced.
Tower* Tower_Ctr::FindTower(int zone, int tile) const {
  for (Tower* unit : Units())
    if (unit->Zone_Index == zone && unit->Tile_Index == tile) return unit;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// All units at once

void Tower_Ctr::Start_Shot() {
  for (Tower* unit : Units()) unit->Start_Shot();
}

void Tower_Ctr::Stop_Shot() {
  for (Tower* unit : Units()) unit->Stop_Shot();
}

void Tower_Ctr::TowerSelect_Off() {
  for (Tower* unit : Units()) unit->SelectOff();
}

void Tower_Ctr::UpdateAtt() {
  for (Tower* unit : Units()) unit->SetAtt();
}

void Tower_Ctr::AllSetTileType() {
  for (Tower* unit : Units()) unit->SetTileType();
}

void Tower_Ctr::PowerUpTower(Tower_Type type) {
  for (Tower* unit : Units())
    if (IsType(*unit, type)) unit->PowerUpTower();
}

void Tower_Ctr::AllTower_LevelUp(int value) {
  for (Tower* unit : Units()) unit->LevelUp_Value(value);
}

void Tower_Ctr::Stun_AllTower(float stuntimer) {
  for (Tower* unit : Units()) Stun_Tower(stuntimer, *unit);
}

void Tower_Ctr::Stun_Tower(float stuntimer, Tower& target) {
  // The shield absorbs the whole stun, however long: OffShield runs and the timer is dropped. The
  // other board-wide attacks below follow the same rule.
  if (target.Shield)
    target.OffShield();
  else
    target.StunTower(stuntimer);
}

void Tower_Ctr::Range_Change(float timer) {
  for (Tower* unit : Units()) {
    if (unit->Shield)
      unit->OffShield();
    else
      unit->RangeCut_On(timer);
  }
}

void Tower_Ctr::FixedTowerSpeed(float timer, float speed) {
  for (Tower* unit : Units()) {
    if (unit->Shield)
      unit->OffShield();
    else
      unit->Fixed_Speed(timer, speed);
  }
}

void Tower_Ctr::LockSkillGage(float timer) {
  for (Tower* unit : Units()) {
    if (unit->Shield)
      unit->OffShield();
    else
      unit->Lock_SkillGage(timer);
  }
}

void Tower_Ctr::All_DestroyNewTower() {
  // The loop erases from and appends to Tower_List, so it must walk a snapshot; otherwise it would
  // reach its own replacements and replace them again. Shielded survivors end up ahead of the new
  // units: from A shielded, B and C, the list becomes A, new B, new C.
  const std::vector<Tower*> snapshot = Units();
  Battle_Hub& hub = Hub();
  for (size_t i = 0; i < snapshot.size(); ++i) {
    Tower& unit = *snapshot[i];
    if (unit.Shield) {
      unit.OffShield();
      continue;
    }
    // Star, zone and tile are copied before the unit is destroyed, because the replacement needs
    // them.
    const int star = unit.TowerStar;
    const int zone = unit.Zone_Index;
    const int tile = unit.Tile_Index;
    // The position comes from the tile, since a unit being dragged is away from its place.
    const glm::vec3 pos = hub.Tile_Ctr ? hub.Tile_Ctr->GetTilePos(zone, tile) : unit.OriginPos;
    Select_DeleteTower(unit);
    const int slot = DrawDeckSlot();
    const core::Tower_Info* info = DeckInfo(slot);
    if (!info) continue;
    // CreateTower named the unit by list size; the name is set again from its place in the
    // snapshot. For B above, at index 1, Tower_2 becomes Tower_1.
    if (Tower* fresh = CreateTower(pos, zone, tile, *info, info->Develop_Idx, star, slot, false))
      fresh->object().SetName("Tower_" + std::to_string(i));
  }
  hub.Refresh_TowerCount();
  // CreateTower does not recount the group units, so it is done once here, after the last
  // replacement.
  CheckChenCount();
  ReStartFanBuff();
}

// ---------------------------------------------------------------------------------------------
// Single units and picks

void Tower_Ctr::DestoryTower(int idx) {
  // This also turns away the -1 that PickRandomTower gives for an empty list.
  if (idx < 0 || idx >= static_cast<int>(Tower_List.size())) return;
  Tower* unit = Tower_List[idx].Get();
  // A dead handle costs only its list entry; no tile is freed and no other unit is hit.
  if (!unit) {
    Tower_List.erase(Tower_List.begin() + idx);
    return;
  }
  if (unit->Shield) {
    unit->OffShield();
    return;
  }
  Battle_Hub& hub = Hub();
  hub.UnUsedTile(unit->Zone_Index, unit->Tile_Index);
  if (unit->bSelect) hub.InfoPanel_Off();
  // Clearing bDrag first makes the unit's OnDestroyed return early, so the highlight is taken down
  // here and not a second time there.
  if (unit->bDrag) {
    unit->bDrag = false;
    Return_Color();
  }
  // Later units move down one place, so an index kept from before this call may now name another
  // unit.
  Tower_List.erase(Tower_List.begin() + idx);
  world().Destroy(unit->object());
  CheckChenCount();
  ReStartFanBuff();
}

void Tower_Ctr::RandomTowerLevelUp() {
  if (Tower_List.empty()) return;
  const int idx = FindTowerIdx_LowLevel();
  if (idx < 0) return;
  if (Tower* unit = Tower_List[idx].Get()) unit->LevelUpTower();
}

int Tower_Ctr::FindTowerIdx_LowLevel() {
  const int n = static_cast<int>(Tower_List.size());
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  // Shuffles the positions so that the search below starts anywhere yet tries each one once. With
  // stars 5, 2, 5, 3 and the order 2, 1, 0, 3, position 2 is passed over and 1 is returned. If no
  // unit is below kMaxStar the result is -1.
  for (int k = 0; k < n; ++k) std::swap(order[k], order[world().random().Range(0, n)]);
  for (int idx : order)
    if (Tower* unit = Tower_List[idx].Get(); unit && unit->TowerStar < Tower::kMaxStar) return idx;
  return -1;
}

// Draws from the raw list, so the position may hold a dead handle; GetTowerPos and DestoryTower
// both handle that.
int Tower_Ctr::PickRandomTower() {
  if (Tower_List.empty()) return -1;
  return world().random().Range(0, static_cast<int>(Tower_List.size()));
}

glm::vec3 Tower_Ctr::GetTowerPos(int idx) const {
  // The zero vector stands for no unit and cannot be told apart from a unit at the origin.
  if (idx < 0 || idx >= static_cast<int>(Tower_List.size()) || !Tower_List[idx])
    return glm::vec3(0.0f);
  return Tower_List[idx]->object().Position();
}

void Tower_Ctr::DistroyBoltRod(int zoneidx, int idx) {
  for (Tower* unit : Units())
    if (IsType(*unit, kRodUnit)) unit->DistroyRod(zoneidx, idx);
}

// ---------------------------------------------------------------------------------------------
// Group rules

void Tower_Ctr::CheckChenCount() {
  const auto units = Units();
  const auto count = std::count_if(units.begin(), units.end(),
                                   [](Tower* unit) { return IsType(*unit, kGroupUnit); });
  // The mode is applied again on each check, even if the count has not changed, so a unit that has
  // just joined receives it too.
  if (GroupCount(static_cast<int>(count)))
    ActiveChen();
  else
    InActiveChen();
}

void Tower_Ctr::ActiveChen() {
  for (Tower* unit : Units())
    if (IsType(*unit, kGroupUnit)) unit->ActiveChen();
}

void Tower_Ctr::InActiveChen() {
  for (Tower* unit : Units())
    if (IsType(*unit, kGroupUnit)) unit->InActiveChen();
}

void Tower_Ctr::ReStartFanBuff() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player || !player->CheckDeck(kFanUnit)) return;
  StartRoutine(Cor_ReStartFan());
}

engine::Routine Tower_Ctr::Cor_ReStartFan() {
  // The units are gathered only after the wait, so the list reflects the board at the end of the
  // frame and no unit pointer is held across the suspension.
  co_await engine::EndOfFrame();
  for (Tower* unit : Units())
    if (IsType(*unit, kFanUnit)) unit->Start_Skill();
}

void Tower_Ctr::CheckGearTower() {
  // The reset must come first, because the loop starts chains only from units whose CheckGear is
  // unset. The flag is read as each unit is reached, so one marked by an earlier chain is not
  // started again.
  InitGearTower();
  for (Tower* unit : Units())
    if (IsType(*unit, kGearUnit) && !unit->CheckGear) unit->CheckChild(*unit);
}

void Tower_Ctr::InitGearTower() {
  for (Tower* unit : Units())
    if (IsType(*unit, kGearUnit)) unit->InitGear();
}

// ---------------------------------------------------------------------------------------------
// The drag highlight

void Tower_Ctr::FindMergeTower(Tower_Type type, int star) {
  // A unit at the highest star has no partner, so nothing is marked and the UI stays visible.
  if (star > Tower::kMaxStar - 1) return;
  Hub().UI_Hide_On();
  for (Tower* unit : Units()) {
    // While a star 2 unit is dragged, other stars go dark, star 2 units of its type show the merge
    // effect, and the remaining star 2 units show the swap effect. The dragged unit is in the list
    // too and counts as its own type.
    if (unit->TowerStar != star) {
      unit->AllBlack_Color();
    } else if (IsType(*unit, type)) {
      unit->MergeEffect_On();
    } else {
      unit->Alpha_Color();
      unit->SwapEffect_On();
    }
  }
}

void Tower_Ctr::FindChangeTower(int star) {
  for (Tower* unit : Units())
    if (unit->TowerStar != star) unit->Alpha_Color();
}

void Tower_Ctr::GrowUpEffect_On(int star) {
  for (Tower* unit : Units())
    if (unit->TowerStar == star) unit->GrowUpEffect_On();
}

void Tower_Ctr::CopyEffect_On(int star) {
  for (Tower* unit : Units())
    if (unit->TowerStar == star) unit->CopyEffect_On();
}

// Resets units whether or not they were marked, so it can be called without a drag, as a tap does.
// The grow and copy effects are not covered; SkillEffect_Off ends those.
void Tower_Ctr::Return_Color() {
  Hub().UI_Hide_Off();
  for (Tower* unit : Units()) {
    unit->White_Color();
    unit->SwapEffect_Off();
    unit->MergeEffect_Off();
  }
}

void Tower_Ctr::SkillEffect_Off() {
  for (Tower* unit : Units()) {
    unit->CopyEffect_Off();
    unit->GrowUpEffect_Off();
  }
}

// ---------------------------------------------------------------------------------------------
// Counts

bool Tower_Ctr::CheckTower(int deckidx, int level) const {
  return GetCount_TypeLevelCount(deckidx, level) > 0;
}

int Tower_Ctr::GetCount_OtherTypeLevel(int level) const {
  int slots = 0;
  // Counts deck slots, not units: two units of slot 0 and one of slot 2 at this level give 2.
  // Slots beyond a shorter deck add nothing.
  for (int slot = 0; slot < 5; ++slot)
    if (CheckTower(slot, level)) ++slots;
  return slots;
}

int Tower_Ctr::GetCount_OnlyLevel(int level) const {
  const auto units = Units();
  return static_cast<int>(std::count_if(units.begin(), units.end(),
                                        [level](Tower* unit) { return unit->TowerStar == level; }));
}

bool Tower_Ctr::CheckTowerLevelCount(int level, int count) const {
  return GetCount_OnlyLevel(level) >= count;
}

bool Tower_Ctr::CheckTower_TypeCount(int deckidx, int count) const {
  return GetCount_TypeCount(deckidx) >= count;
}

int Tower_Ctr::GetCount_TypeCount(int deckidx) const {
  const Tower_Type card = DeckCard(deckidx);
  if (card == Tower_Type::END) return 0;
  const auto units = Units();
  // Units are matched by card type and not by the slot they were drawn from, so two slots holding
  // the same card report the same number.
  return static_cast<int>(std::count_if(units.begin(), units.end(),
                                        [card](Tower* unit) { return IsType(*unit, card); }));
}

bool Tower_Ctr::CheckTower_TypeLevelCount(int deckidx, int level, int count) const {
  return GetCount_TypeLevelCount(deckidx, level) >= count;
}

int Tower_Ctr::GetCount_TypeLevelCount(int deckidx, int level) const {
  const Tower_Type card = DeckCard(deckidx);
  if (card == Tower_Type::END) return 0;
  const auto units = Units();
  return static_cast<int>(std::count_if(units.begin(), units.end(), [&](Tower* unit) {
    return IsType(*unit, card) && unit->TowerStar == level;
  }));
}

// The index is a deck slot, not a position in Tower_List.
int Tower_Ctr::Get_FieldTowerCount(int idx) const {
  return GetCount_TypeCount(idx);
}
