#pragma once
// One zone of the board: a rectangular block of tiles laid out in rows, 1.3 world units apart,
// coloured as a checkerboard with a border. It keeps the list of its free tiles and answers the
// tile and neighbour questions; neighbours never cross into another zone. Tile i lies in
// column i mod Horizontal_Count and row i div Horizontal_Count, rows running downwards.
#include <functional>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"

namespace engine {
class Object;
class World;
class Random;
}  // namespace engine
class Tile;
class Tower;

// Builds one object of a template (a tile, a zone); the scene supplies its art.
using Object_Template = std::function<engine::Object&(engine::World&)>;

class Tile_Zone final : public engine::Component {
 public:
  static constexpr float kTileSpacing = 1.3f;
  static constexpr float kTileScale = 1.1f;

  int Zone_Index = 0;
  Object_Template Pre_Tile;                     // empty: a plain tile without art
  std::vector<engine::Handle<Tile>> Tile_List;  // position = tile index
  std::vector<int> Live_List;                   // free tile indices, ascending
  int Max_Count = 0;
  int Horizontal_Count = 1;
  glm::vec3 StartPos{0.0f};  // tile 0; its z is not used
  engine::Color Base{0.56f, 0.80f, 0.38f, 1.0f};
  engine::Color Dark{0.42f, 0.66f, 0.29f, 1.0f};

  // Makes the tiles, lets the board mark the broken ones and fills the free list.
  void Build();
  // Restart: every tile reset, the table's broken tiles broken again, free list rebuilt.
  void Init();
  void SetLiveList();
  // A random free tile index, or -1; the free list is used as it stands.
  int GetRandomCreateIndex(engine::Random& random) const;

  // Tile `i` of this zone, or null outside 0 .. Max_Count - 1.
  Tile* TileAt(int i) const;
  void FindUseTile();
  void Selct_Frame_Off();
  void Tile_All_Select_Off() { Selct_Frame_Off(); }
  glm::vec3 GetTilePos(int i) const;
  glm::vec3 GetSelectTilePos(int i) const { return GetTilePos(i); }
  Tile_Type GetTile_Type(int i) const;
  Tower_Type GetTower_Type(int i) const;

  // Neighbour tile indices by the zone's edges, or -1 when there is none on that side.
  int TopIndex(int i) const;
  int RightIndex(int i) const;
  int BottomIndex(int i) const;
  int LeftIndex(int i) const;
  Tower_Type GetTopTower_Type(int i) const { return GetTower_Type(TopIndex(i)); }
  Tower_Type GetRightTower_Type(int i) const { return GetTower_Type(RightIndex(i)); }
  Tower_Type GetBottomTower_Type(int i) const { return GetTower_Type(BottomIndex(i)); }
  Tower_Type GetLeftTower_Type(int i) const { return GetTower_Type(LeftIndex(i)); }
  // The neighbour exists, holds no lightning rod and is empty (broken or not).
  bool CheckTile_Top(int i) const { return CheckOpen(TopIndex(i)); }
  bool CheckTile_Right(int i) const { return CheckOpen(RightIndex(i)); }
  bool CheckTile_Down(int i) const { return CheckOpen(BottomIndex(i)); }
  bool CheckTile_Left(int i) const { return CheckOpen(LeftIndex(i)); }
  bool GetCheckBoltRod(int i) const;
  void SetBoltRod(int i, bool value);
  bool CheckNormalTile(int i) const;
  bool CheckNormalTile() const;  // some tile of the zone still gives no buff
  void SetBuffTile(int i);
  void SetRangeBuffTile(int i);
  void SetPowerBuffTile(int i);
  void FixTile(int i);
  // A unit's skill on tile `i` reaching the units on its row neighbours (left, then right) or
  // its column neighbours (above, then below). Buff kind: 1 power, 2 speed, 3 range; `timer` in
  // seconds, -1 until returned.
  void Horizontal_Buff(int i, int bufftype, float timer, float buffvalue);
  void Vertical_Buff(int i, int bufftype, float timer, float buffvalue);
  void Horizontal_Return(int i);
  void Vertical_Return(int i);
  // Advances those units' skill counters by `count`, its fraction dropped.
  void Horizontal_CountBuff(int i, float count);
  void Vertical_CountBuff(int i, float count);
  // The repair hint over every broken tile.
  void BrokenTile_Noti();
  // Empty, unbroken tiles; unbroken tiles (the lesson's rules count broken ones too).
  int GetEmptyTile() const;
  int GetTotalTile() const;

 private:
  bool CheckOpen(int neighbour) const;
  // The units standing on the given neighbour tiles (-1 entries skipped), in that order.
  std::vector<Tower*> UnitsOn(std::initializer_list<int> tiles) const;
  void SetTileBuff(int i, Tile_Type type);
  void PlaceTile(Tile& tile) const;
  bool CountBroken() const;
};
