/*
 * Builds the board's zones from two stage tables and passes requests addressed by (zone, tile) on
 * to the right zone. Build creates all zones, lets each lay its tiles, and then gathers the free
 * lists. Those lists are snapshots: placing a unit does not update them all, so PickCreateTile
 * rebuilds them before it draws. Zone() answers null for a number out of range, which the
 * addressed queries turn into a neutral value and the addressed changes into no action. Random
 * buffs use a second numbering that counts tiles across all zones.
 */
#include "battle/board/Tile_Ctr.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tile.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

// Stands in for a zone template when PreTile_Zone is empty; it makes an object with only the zone
// component added.
engine::Object& PlainZone(engine::World& world) {
  auto& object = world.CreateObject("Tile_Zone");
  object.AddComponent<Tile_Zone>();
  return object;
}

}  // namespace

void Tile_Ctr::OnStart() {
  // A board built before it starts (a stage's picture) needs no battle.
  if (!TileZone_List.empty()) return;
  // The hub's rules name the folder and stage, so without a hub there is nothing to read and only
  // an error is reported.
  if (Battle_Hub* hub = Battle_Hub::Current())
    Build(hub->Rules().Stage_Folder, hub->Rules().Stage_Number);
  else
    world().ReportError("the board started outside a battle");
}

bool Tile_Ctr::Build(const std::string& folder, int stage) {
  FilePath = folder;
  Name = Stage_Tables::TileTable(stage);
  auto zones = Stage_Tables::ReadZones(FilePath + Name);
  if (!zones.Ok()) {
    world().ReportError(zones.Error);
    return false;
  }
  // The broken tiles are read with the zone rows at hand, so the zone table has to come first.
  // Both tables must succeed before Tile_Data changes or any zone is made; FilePath and Name are
  // already set by then.
  auto broken = Stage_Tables::ReadBroken(FilePath + Stage_Tables::BrokenTable(stage), zones.Rows);
  if (!broken.Ok()) {
    world().ReportError(broken.Error);
    return false;
  }
  Tile_Data = std::move(zones.Rows);
  Broken_Data = std::move(broken.Rows);
  for (const Zone_Row& row : Tile_Data) {
    engine::Object& object = world().Instantiate(PreTile_Zone ? PreTile_Zone : PlainZone);
    object.SetParent(&this->object(), false);
    object.SetPosition(glm::vec3(0.0f));
    object.SetLocalScale(glm::vec3(1.0f));
    Tile_Zone* zone = object.GetComponent<Tile_Zone>();
    if (!zone) zone = &object.AddComponent<Tile_Zone>();
    // The zone later passes this number to SetBrokenTile, which uses it as a position in
    // TileZone_List. The table's Index must therefore equal the row's position, counted from 0.
    zone->Zone_Index = row.Index;
    zone->Max_Count = row.MaxCount;
    zone->Horizontal_Count = row.HorizonalCount;
    zone->StartPos = row.Position;
    TileZone_List.emplace_back(zone);
  }
  // Zones build their tiles once all of them exist, so a zone may ask for its broken tiles.
  for (auto& zone : TileZone_List) zone->Build();
  SetLiveList();
  return true;
}

// Each zone clears its tiles, marks the listed broken tiles again and refreshes its own free list.
// The board's Live_List waits for the next SetLiveList.
void Tile_Ctr::Init() {
  for (auto& zone : TileZone_List)
    if (zone) zone->Init();
}

Tile_Zone* Tile_Ctr::Zone(int zone) const {
  if (zone < 0 || zone >= static_cast<int>(TileZone_List.size())) return nullptr;
  return TileZone_List[zone].Get();
}

// Called by the zone itself from Build and Init, once its tiles exist. As it works from the table,
// a tile repaired during play is broken again after a restart. Rows naming a tile the zone lacks
// are skipped.
void Tile_Ctr::SetBrokenTile(int zone) {
  Tile_Zone* z = Zone(zone);
  if (!z) return;
  for (const Broken_Row& row : Broken_Data)
    if (row.Zone == zone)
      if (Tile* tile = z->TileAt(row.Index)) tile->SetBroken();
}

void Tile_Ctr::SetTileLiveList() {
  for (auto& zone : TileZone_List)
    if (zone) zone->SetLiveList();
}

void Tile_Ctr::SetLiveList() {
  Live_List.clear();
  // The zones refresh first because the loop below reads their lists.
  SetTileLiveList();
  for (size_t z = 0; z < TileZone_List.size(); ++z)
    if (TileZone_List[z] && !TileZone_List[z]->Live_List.empty())
      Live_List.push_back(static_cast<int>(z));
}

int Tile_Ctr::GetEmptyTile() const {
  int count = 0;
  for (auto& zone : TileZone_List)
    if (zone) count += zone->GetEmptyTile();
  return count;
}

int Tile_Ctr::GetTotalTile() const {
  int count = 0;
  for (auto& zone : TileZone_List)
    if (zone) count += zone->GetTotalTile();
  return count;
}

// Leaves the free lists alone, so the tile may still be listed as free until they are rebuilt.
void Tile_Ctr::SetUseTile(Tower_Type type, int zone, int tile, int star) {
  Tile_Zone* z = Zone(zone);
  Tile* t = z ? z->TileAt(tile) : nullptr;
  if (!t) return;
  t->_Type = type;
  t->Level = star;
  t->Use = true;
}

// Empties the tile but keeps its buff type, so the next unit placed here stands on the same buff
// tile. All free lists are rebuilt afterwards, because this zone may have had no free tile before.
void Tile_Ctr::UnUsedTile(int zone, int tile) {
  Tile_Zone* z = Zone(zone);
  if (Tile* t = z ? z->TileAt(tile) : nullptr) {
    t->Level = 0;
    t->_Type = Tower_Type::END;
    t->Use = false;
    t->Select_Frame_Off();
  }
  SetLiveList();
}

// Refreshes only this zone's list; the board's Live_List may still name a zone that has just
// filled up.
void Tile_Ctr::Select_Change(int zone, int tile, Tower_Type type, int star) {
  SetUseTile(type, zone, tile, star);
  if (Tile_Zone* z = Zone(zone)) z->SetLiveList();
}

std::optional<Tile_Address> Tile_Ctr::PickCreateTile() {
  SetLiveList();
  if (Live_List.empty()) return std::nullopt;
  // A scripted pick names positions in the two free lists; a position out of range, or none,
  // is drawn at random instead.
  Battle_Hub* hub = Battle_Hub::Current();
  // The value -1 fails both range checks below, so a missing hub or script leads to random draws.
  const Tile_Pick script = (hub ? hub->Hooks().Pick_SummonTile(hub->CreateCount) : std::nullopt)
                               .value_or(Tile_Pick{-1, -1});
  engine::Random& random = world().random();
  const int zones = static_cast<int>(Live_List.size());
  // The script gives a position in Live_List, not a zone number: with Live_List {0, 2}, Live_Zone
  // 1 means zone 2. The random generator is used only when the scripted position does not fit.
  const int a =
      script.Live_Zone >= 0 && script.Live_Zone < zones ? script.Live_Zone : random.Range(0, zones);
  // Live_List was just rebuilt from existing zones that have free tiles, so the zone is not null
  // and its list is not empty.
  Tile_Zone* zone = Zone(Live_List[a]);
  const int tiles = static_cast<int>(zone->Live_List.size());
  const int t = script.Live_Tile >= 0 && script.Live_Tile < tiles
                    ? zone->Live_List[script.Live_Tile]
                    : zone->GetRandomCreateIndex(random);
  if (t < 0) return std::nullopt;
  return Tile_Address{Live_List[a], t};
}

glm::vec3 Tile_Ctr::GetTilePos(int zone, int tile) const {
  Tile_Zone* z = Zone(zone);
  return z ? z->GetTilePos(tile) : glm::vec3(0.0f);
}

Tile_Type Tile_Ctr::GetTile_Type(int zone, int tile) const {
  Tile_Zone* z = Zone(zone);
  return z ? z->GetTile_Type(tile) : Tile_Type::Tile_None;
}

// Each use defines a const method that calls the zone's method of the same name, so a rename must
// be made in both classes. Fallback is the answer when the zone does not exist.
#define BOARD_FORWARD(Result, Name, Fallback)       \
  Result Tile_Ctr::Name(int zone, int tile) const { \
    Tile_Zone* z = Zone(zone);                      \
    return z ? z->Name(tile) : Fallback;            \
  }
BOARD_FORWARD(Tower_Type, GetTopTower_Type, Tower_Type::END)
BOARD_FORWARD(Tower_Type, GetRightTower_Type, Tower_Type::END)
BOARD_FORWARD(Tower_Type, GetBottomTower_Type, Tower_Type::END)
BOARD_FORWARD(Tower_Type, GetLeftTower_Type, Tower_Type::END)
BOARD_FORWARD(bool, CheckTile_Top, false)
BOARD_FORWARD(bool, CheckTile_Right, false)
BOARD_FORWARD(bool, CheckTile_Down, false)
BOARD_FORWARD(bool, CheckTile_Left, false)
BOARD_FORWARD(bool, GetCheckBoltRod, false)
#undef BOARD_FORWARD

int Tile_Ctr::GetTopTileIndex(int zone, int tile) const {
  // In these four, -1 means either no such zone or no neighbour on that side; neighbours are
  // sought only within the same zone.
  Tile_Zone* z = Zone(zone);
  return z ? z->TopIndex(tile) : -1;
}
int Tile_Ctr::GetRightTileIndex(int zone, int tile) const {
  Tile_Zone* z = Zone(zone);
  return z ? z->RightIndex(tile) : -1;
}
int Tile_Ctr::GetBottomTileIndex(int zone, int tile) const {
  Tile_Zone* z = Zone(zone);
  return z ? z->BottomIndex(tile) : -1;
}
int Tile_Ctr::GetLeftTileIndex(int zone, int tile) const {
  Tile_Zone* z = Zone(zone);
  return z ? z->LeftIndex(tile) : -1;
}

void Tile_Ctr::SetBoltRod(int zone, int tile, bool value) {
  if (Tile_Zone* z = Zone(zone)) z->SetBoltRod(tile, value);
}

bool Tile_Ctr::CheckNormalTile() const {
  for (auto& zone : TileZone_List)
    if (zone && zone->CheckNormalTile()) return true;
  return false;
}

// Counts Max_Count, as AddressOf does; the two must agree for every drawn position to have an
// address.
int Tile_Ctr::TileCount() const {
  int count = 0;
  for (auto& zone : TileZone_List)
    if (zone) count += zone->Max_Count;
  return count;
}

// Takes off each zone's count until n falls inside one. With zones of 6 and 9 tiles, n = 8 is past
// the first, becomes 2 and gives zone 1, tile 2. Past the last tile the result is empty.
std::optional<Tile_Address> Tile_Ctr::AddressOf(int n) const {
  for (size_t z = 0; z < TileZone_List.size(); ++z) {
    const int count = TileZone_List[z] ? TileZone_List[z]->Max_Count : 0;
    if (n < count) return Tile_Address{static_cast<int>(z), n};
    n -= count;
  }
  return std::nullopt;
}

void Tile_Ctr::SetRandomBuffOnce(Tile_Type type) {
  // Draws over the whole board until a tile without buff turns up; broken and occupied tiles
  // are drawn like any other.
  const int total = TileCount();
  // The check guarantees that some draw can succeed, which ends the loop; with 2 plain tiles among
  // 10, about 5 draws are needed on average. When every tile has a buff, or there are no tiles,
  // nothing happens.
  while (CheckNormalTile()) {
    auto address = AddressOf(world().random().Range(0, total));
    Tile_Zone* zone = address ? Zone(address->Zone) : nullptr;
    // This check also fails for a missing tile, so TileAt on the next line is not null.
    if (!zone || !zone->CheckNormalTile(address->Tile)) continue;
    zone->TileAt(address->Tile)->SetType(type);
    return;
  }
}

void Tile_Ctr::SetRandom_SpeedBuff_Once() {
  SetRandomBuffOnce(Tile_Type::Tile_SpeedBuff);
}
void Tile_Ctr::SetRandom_RangeBuff_Once() {
  SetRandomBuffOnce(Tile_Type::Tile_RangeBuff);
}
void Tile_Ctr::SetRandom_PowerBuff_Once() {
  SetRandomBuffOnce(Tile_Type::Tile_PowerBuff);
}

void Tile_Ctr::SetRandomBuffThree(Tile_Type type) {
  const int total = TileCount();
  // Three distinct positions need three tiles; a smaller board buffs every tile it has.
  const int wanted = std::min(3, total);
  std::vector<int> picks;
  engine::Random& random = world().random();
  // Repeated positions are drawn again. The loop can end because wanted is never more than total:
  // a board of 2 tiles gives 2 picks.
  while (static_cast<int>(picks.size()) < wanted) {
    const int n = random.Range(0, total);
    if (std::find(picks.begin(), picks.end(), n) == picks.end()) picks.push_back(n);
  }
  for (int n : picks)
    if (auto address = AddressOf(n)) Zone(address->Zone)->TileAt(address->Tile)->SetType(type);
}

void Tile_Ctr::SetRandom_SpeedBuff() {
  SetRandomBuffThree(Tile_Type::Tile_SpeedBuff);
}
void Tile_Ctr::SetRandom_RangeBuff() {
  SetRandomBuffThree(Tile_Type::Tile_RangeBuff);
}

// Despite the name, this lights the frames of the free tiles, those neither used nor broken.
void Tile_Ctr::FindUseAllTile() {
  for (auto& zone : TileZone_List)
    if (zone) zone->FindUseTile();
}

void Tile_Ctr::Tile_All_Select_Off() {
  for (auto& zone : TileZone_List)
    if (zone) zone->Tile_All_Select_Off();
}

void Tile_Ctr::Tile_Select_Off(int zone) {
  if (Tile_Zone* z = Zone(zone)) z->Tile_All_Select_Off();
}

void Tile_Ctr::FixTile(int zone, int tile) {
  if (Tile_Zone* z = Zone(zone)) z->FixTile(tile);
}

void Tile_Ctr::BrokenTile_Noti() {
  for (auto& zone : TileZone_List)
    if (zone) zone->BrokenTile_Noti();
}

// Sides beyond the zone's edge and neighbours without a unit are skipped inside the zone, so a
// corner tile reaches at most two units.
void Tile_Ctr::Cross_Buff(int zone, int tile, int bufftype, float timer, float buffvalue) {
  if (Tile_Zone* z = Zone(zone)) {
    z->Horizontal_Buff(tile, bufftype, timer, buffvalue);
    z->Vertical_Buff(tile, bufftype, timer, buffvalue);
  }
}

// The neighbours are looked up afresh, so Buff_Off goes to the units standing there now.
void Tile_Ctr::Cross_Return(int zone, int tile) {
  if (Tile_Zone* z = Zone(zone)) {
    z->Horizontal_Return(tile);
    z->Vertical_Return(tile);
  }
}

void Tile_Ctr::Cross_CountBuff(int zone, int tile, float count) {
  if (Tile_Zone* z = Zone(zone)) {
    z->Horizontal_CountBuff(tile, count);
    z->Vertical_CountBuff(tile, count);
  }
}
