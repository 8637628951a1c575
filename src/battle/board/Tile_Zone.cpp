/*
 * Lays out a zone's tiles row by row, left to right and downward from StartPos, and answers
 * questions about them by index. All neighbour and edge arithmetic rests on that order, with
 * Horizontal_Count tiles to a row. TileAt is the common bounds check: a neighbour index of -1
 * becomes a null tile, so lookups can be chained without further tests. Build and Init have the
 * board mark broken tiles before the free list is made. Units are not held here but found through
 * the hub by zone and tile index.
 */
#include "battle/board/Tile_Zone.h"

#include <fmt/format.h>

#include "battle/Battle_Hub.h"
#include "battle/board/Hammer_Ctr.h"
#include "battle/board/Tile.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Used when Pre_Tile is empty; its checker colour comes later, from PlaceTile.
engine::Object& PlainTile(engine::World& world) {
  auto& object = world.CreateObject("Tile");
  object.AddComponent<engine::SpriteRenderer>();
  object.AddComponent<engine::BoxCollider>(glm::vec2(1.0f)).SetTrigger(true);
  object.AddComponent<Tile>();
  return object;
}

}  // namespace

void Tile_Zone::Build() {
  Tile_List.clear();
  Live_List.clear();
  // At least 1, so the divisions and remainders below are defined even when the count is 0.
  const int h = std::max(1, Horizontal_Count);
  for (int i = 0; i < Max_Count; ++i) {
    engine::Object& object = world().Instantiate(Pre_Tile ? Pre_Tile : PlainTile);
    object.SetPosition(this->object().Position());
    object.SetParent(&this->object());
    object.SetName(fmt::format("Tile_{}", i));
    Tile* tile = object.GetComponent<Tile>();
    if (!tile) tile = &object.AddComponent<Tile>();
    Tile_List.emplace_back(tile);
    tile->Index = i;
    tile->_Type = Tower_Type::END;
    tile->ZoneIdx = Zone_Index;
    object.SetLocalScale(glm::vec3(kTileScale));
    const bool single = Battle_Hub::Current() && Battle_Hub::Current()->Rules().Single_Corner_Mark;
    // Corners in the order top-left, top-right, bottom-left, bottom-right; a tile that is two
    // corners at once (a one-row or one-column zone) shows only the first under the lesson.
    const std::pair<bool, int> corners[] = {
        {i == 0, 0}, {i == h - 1, 1}, {i == Max_Count - h, 3}, {i == Max_Count - 1, 2}};
    // The numbers follow Edeg_Check, which runs clockwise, so bottom-left is 3 and bottom-right is
    // 2. In a single row of 4, tile 0 is both top-left and bottom-left; with the single mark only
    // corner 0 is set.
    for (auto [is_corner, k] : corners) {
      if (!is_corner) continue;
      tile->Edeg_Check[k] = true;
      if (single) break;
    }
    // With 9 tiles in rows of 3, the top row is 0 to 2, the bottom row 6 to 8, the left column 0,
    // 3, 6 and the right column 2, 5, 8.
    tile->Top_Check = i < h;
    tile->Bottom_Check = i >= Max_Count - h;
    tile->Left_Check = i % h == 0;
    tile->Right_Check = i % h == h - 1;
    // SetFrame reads the edge and corner flags, so it has to come after them.
    tile->SetFrame(Base, Dark);
    PlaceTile(*tile);
  }
  // Broken tiles are marked only now because the board finds them through the finished Tile_List.
  // The free list comes last, since it leaves out broken tiles. A zone outside a board gets no
  // broken tiles.
  if (auto* board = object().GetComponentInParent<Tile_Ctr>()) board->SetBrokenTile(Zone_Index);
  SetLiveList();
}

void Tile_Zone::PlaceTile(Tile& tile) const {
  const int h = std::max(1, Horizontal_Count);
  const int i = tile.Index;
  const int row = i / h;
  // With rows of 3, tile 5 is in row 1, column 2: two spacings right of StartPos and one below it.
  tile.object().SetPosition({StartPos.x + kTileSpacing * static_cast<float>(i % h),
                             StartPos.y - kTileSpacing * static_cast<float>(row), 0.0f});
  // Odd row widths alternate by index alone; even widths shift the pattern on every other
  // row, so the board is a checkerboard either way.
  const bool even_is_base = h % 2 == 1 || row % 2 == 1;
  // With rows of 4, tile 0 is dark and tile 4 below it is base; with rows of 3, tile 0 is base and
  // tile 3 below it is dark.
  const bool base = (i % 2 == 0) == even_is_base;
  if (auto* sprite = tile.object().GetComponent<engine::SpriteRenderer>())
    sprite->SetColor(base ? Base : Dark);
}

// Tile::Init keeps Broken, so marking from the table adds to the tiles still broken; the free list
// is then made from the result.
void Tile_Zone::Init() {
  for (auto& tile : Tile_List)
    if (tile) tile->Init();
  if (auto* board = object().GetComponentInParent<Tile_Ctr>()) board->SetBrokenTile(Zone_Index);
  SetLiveList();
}

// A snapshot of free indices in ascending order; later changes to a tile show up only after
// another call.
void Tile_Zone::SetLiveList() {
  Live_List.clear();
  for (auto& tile : Tile_List)
    if (tile && tile->IsFree()) Live_List.push_back(tile->Index);
}

int Tile_Zone::GetRandomCreateIndex(engine::Random& random) const {
  // The range would be empty here, so -1 reports that there is no free tile.
  if (Live_List.empty()) return -1;
  return Live_List[random.Range(0, static_cast<int>(Live_List.size()))];
}

Tile* Tile_Zone::TileAt(int i) const {
  if (i < 0 || i >= static_cast<int>(Tile_List.size())) return nullptr;
  return Tile_List[i].Get();
}

void Tile_Zone::FindUseTile() {
  for (auto& tile : Tile_List)
    if (tile && !tile->Use && !tile->Broken) tile->Select_Frame_On();
}

void Tile_Zone::Selct_Frame_Off() {
  for (auto& tile : Tile_List)
    if (tile) tile->Select_Frame_Off();
}

glm::vec3 Tile_Zone::GetTilePos(int i) const {
  Tile* tile = TileAt(i);
  return tile ? tile->object().Position() : glm::vec3(0.0f);
}

Tile_Type Tile_Zone::GetTile_Type(int i) const {
  Tile* tile = TileAt(i);
  return tile ? tile->Tile_Type : Tile_Type::Tile_None;
}

Tower_Type Tile_Zone::GetTower_Type(int i) const {
  Tile* tile = TileAt(i);
  return tile ? tile->_Type : Tower_Type::END;
}

int Tile_Zone::TopIndex(int i) const {
  // With 9 tiles in rows of 3, tile 4 has neighbours 1, 5, 7 and 3 (top, right, bottom, left).
  // Tile 2 has none above or to the right, 5 below and 1 to the left.
  return TileAt(i) && i >= Horizontal_Count ? i - Horizontal_Count : -1;
}
int Tile_Zone::RightIndex(int i) const {
  // The extra check on i + 1 covers a short last row: with 7 tiles in rows of 3, tile 6 is in the
  // first column but tile 7 does not exist.
  return TileAt(i) && i % Horizontal_Count < Horizontal_Count - 1 && TileAt(i + 1) ? i + 1 : -1;
}
int Tile_Zone::BottomIndex(int i) const {
  return TileAt(i) && i < Max_Count - Horizontal_Count ? i + Horizontal_Count : -1;
}
int Tile_Zone::LeftIndex(int i) const {
  return TileAt(i) && i % Horizontal_Count >= 1 ? i - 1 : -1;
}

// Takes an index from the neighbour functions, so a side beyond the edge arrives as -1 and is not
// open. Both a rod and a unit close a tile; Broken plays no part.
bool Tile_Zone::CheckOpen(int neighbour) const {
  Tile* tile = TileAt(neighbour);
  return tile && !tile->BoltRod && tile->IsEmpty();
}

bool Tile_Zone::GetCheckBoltRod(int i) const {
  Tile* tile = TileAt(i);
  return tile && tile->BoltRod;
}

void Tile_Zone::SetBoltRod(int i, bool value) {
  if (Tile* tile = TileAt(i)) tile->BoltRod = value;
}

// False for a missing tile as well as for a buffed one, so true also means that the tile exists.
bool Tile_Zone::CheckNormalTile(int i) const {
  Tile* tile = TileAt(i);
  return tile && tile->Tile_Type == Tile_Type::Tile_None;
}

bool Tile_Zone::CheckNormalTile() const {
  for (auto& tile : Tile_List)
    if (tile && tile->Tile_Type == Tile_Type::Tile_None) return true;
  return false;
}

void Tile_Zone::SetTileBuff(int i, Tile_Type type) {
  if (Tile* tile = TileAt(i)) tile->SetType(type);
}
void Tile_Zone::SetBuffTile(int i) {
  SetTileBuff(i, Tile_Type::Tile_SpeedBuff);
}
void Tile_Zone::SetRangeBuffTile(int i) {
  SetTileBuff(i, Tile_Type::Tile_RangeBuff);
}
void Tile_Zone::SetPowerBuffTile(int i) {
  SetTileBuff(i, Tile_Type::Tile_PowerBuff);
}

void Tile_Zone::FixTile(int i) {
  if (Tile* tile = TileAt(i)) tile->FixTile();
}

// Drops the -1 of a missing neighbour and tiles without a unit, so the callers get no null
// pointers. Without a hub or its unit controller the list is empty.
std::vector<Tower*> Tile_Zone::UnitsOn(std::initializer_list<int> tiles) const {
  std::vector<Tower*> units;
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub || !hub->Tower_Ctr) return units;
  for (int tile : tiles)
    if (tile >= 0)
      if (Tower* unit = hub->Tower_Ctr->FindTower(Zone_Index, tile)) units.push_back(unit);
  return units;
}

namespace {

// Neighbour buff kinds spread by unit skills (not the order of Tile_Type).
constexpr int kBuffPower = 1;
constexpr int kBuffSpeed = 2;
constexpr int kBuffRange = 3;

// A kind other than these three leaves the units unchanged.
void GiveBuff(const std::vector<Tower*>& units, int bufftype, float timer, float buffvalue) {
  for (Tower* unit : units) {
    if (bufftype == kBuffPower) unit->Buff_Power_On(timer, buffvalue);
    if (bufftype == kBuffSpeed) unit->Buff_Speed_On(timer, buffvalue);
    if (bufftype == kBuffRange) unit->Buff_Range_On(timer, buffvalue);
  }
}

void AdvanceSkill(const std::vector<Tower*>& units, float count) {
  for (Tower* unit : units) {
    // The cast drops the fraction, so a count of 2.7 takes off 2.
    unit->Decrease_SkillCount(static_cast<int>(count));
    unit->SkillCountEffect_On();
  }
}

}  // namespace

// The horizontal and vertical halves cover different neighbours, so the board can call both
// without reaching a unit twice through the same tile.
void Tile_Zone::Horizontal_Buff(int i, int bufftype, float timer, float buffvalue) {
  GiveBuff(UnitsOn({LeftIndex(i), RightIndex(i)}), bufftype, timer, buffvalue);
}
void Tile_Zone::Vertical_Buff(int i, int bufftype, float timer, float buffvalue) {
  GiveBuff(UnitsOn({TopIndex(i), BottomIndex(i)}), bufftype, timer, buffvalue);
}
void Tile_Zone::Horizontal_Return(int i) {
  for (Tower* unit : UnitsOn({LeftIndex(i), RightIndex(i)})) unit->Buff_Off();
}
void Tile_Zone::Vertical_Return(int i) {
  for (Tower* unit : UnitsOn({TopIndex(i), BottomIndex(i)})) unit->Buff_Off();
}
void Tile_Zone::Horizontal_CountBuff(int i, float count) {
  AdvanceSkill(UnitsOn({LeftIndex(i), RightIndex(i)}), count);
}
void Tile_Zone::Vertical_CountBuff(int i, float count) {
  AdvanceSkill(UnitsOn({TopIndex(i), BottomIndex(i)}), count);
}

// Sends one notice for each broken tile, at its world position; without a Hammer_Ctr nothing is
// shown.
void Tile_Zone::BrokenTile_Noti() {
  Hammer_Ctr* hammers = Hammer_Ctr::inst.Get();
  if (!hammers) return;
  for (auto& tile : Tile_List)
    if (tile && tile->Broken) hammers->StartNoti(tile->object().Position());
}

// Without a battle hub this is false, so both counts below leave broken tiles out.
bool Tile_Zone::CountBroken() const {
  return Battle_Hub::Current() && Battle_Hub::Current()->Rules().Count_Broken_Tiles;
}

// Emptiness goes by the unit type, not by Use. With 9 tiles, 2 of them broken, and units on 3
// others, the result is 6 when broken tiles count and 4 when they do not.
int Tile_Zone::GetEmptyTile() const {
  const bool broken_count = CountBroken();
  int count = 0;
  for (auto& tile : Tile_List)
    if (tile && tile->IsEmpty() && (broken_count || !tile->Broken)) ++count;
  return count;
}

// Must use the same broken-tile rule as GetEmptyTile, or the two numbers could not be compared;
// the example there gives 9 or 7.
int Tile_Zone::GetTotalTile() const {
  const bool broken_count = CountBroken();
  int count = 0;
  for (auto& tile : Tile_List)
    if (tile && (broken_count || !tile->Broken)) ++count;
  return count;
}
