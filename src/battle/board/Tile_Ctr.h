#pragma once
// The battle board: one per battle scene, reached through the hub's Tile_Ctr. When it starts it
// reads the stage's zone and broken-tile tables and builds one zone per row. It then answers
// every request about tiles, addressed by (zone, tile index): free tiles for summons, buff
// tiles, neighbour queries, lightning rods, counts, and the broken tiles and their repair.
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/Stage_Tables.h"
#include "battle/board/Tile_Zone.h"
#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// A tile named from outside its zone.
struct Tile_Address {
  int Zone = 0;
  int Tile = 0;
  friend bool operator==(const Tile_Address&, const Tile_Address&) = default;
};

class Tile_Ctr final : public engine::Component {
 public:
  Object_Template PreTile_Zone;                          // empty: a plain zone with plain tiles
  std::vector<engine::Handle<Tile_Zone>> TileZone_List;  // position = zone number
  std::vector<int> Live_List;  // zones with at least one free tile, ascending
  std::vector<Zone_Row> Tile_Data;
  std::vector<Broken_Row> Broken_Data;
  std::string Name;      // "Tile_Data_" + stage
  std::string FilePath;  // the stage folder

  // Reads the tables named by the hub's rules and builds the board.
  void OnStart() override;
  // Builds the board from the tables in `folder` of stage `stage`. A missing or malformed table
  // is reported to the world (naming table and row) and leaves the board without zones.
  bool Build(const std::string& folder, int stage);
  // Restart: every zone reset; the tables are not read again.
  void Init();

  // Zone `zone`, or null when there is none.
  Tile_Zone* Zone(int zone) const;
  void SetBrokenTile(int zone);
  void SetTileLiveList();
  void SetLiveList();
  int GetEmptyTile() const;
  int GetTotalTile() const;

  // Occupancy.
  void SetUseTile(Tower_Type type, int zone, int tile, int star);
  void UnUsedTile(int zone, int tile);
  void Select_Change(int zone, int tile, Tower_Type type, int star);

  // The tile a new unit goes to: a zone drawn among those with free tiles, then a free tile of
  // it (the hooks may script both picks). Rebuilds the free lists first; empty when none is free.
  std::optional<Tile_Address> PickCreateTile();

  // Queries by (zone, tile).
  glm::vec3 GetTilePos(int zone, int tile) const;
  Tile_Type GetTile_Type(int zone, int tile) const;
  Tower_Type GetTopTower_Type(int zone, int tile) const;
  Tower_Type GetRightTower_Type(int zone, int tile) const;
  Tower_Type GetBottomTower_Type(int zone, int tile) const;
  Tower_Type GetLeftTower_Type(int zone, int tile) const;
  int GetTopTileIndex(int zone, int tile) const;
  int GetRightTileIndex(int zone, int tile) const;
  int GetBottomTileIndex(int zone, int tile) const;
  int GetLeftTileIndex(int zone, int tile) const;
  bool CheckTile_Top(int zone, int tile) const;
  bool CheckTile_Right(int zone, int tile) const;
  bool CheckTile_Down(int zone, int tile) const;
  bool CheckTile_Left(int zone, int tile) const;
  bool GetCheckBoltRod(int zone, int tile) const;
  void SetBoltRod(int zone, int tile, bool value);

  // Buff tiles.
  bool CheckNormalTile() const;
  void SetRandom_SpeedBuff_Once();
  void SetRandom_RangeBuff_Once();
  void SetRandom_PowerBuff_Once();
  // Three distinct random tiles, whatever their state, become speed or range tiles.
  void SetRandom_SpeedBuff();
  void SetRandom_RangeBuff();

  // A unit skill's buff on the units of the four orthogonal neighbours of (zone, tile): left,
  // right, above, below. Buff kind 1 power, 2 speed, 3 range.
  void Cross_Buff(int zone, int tile, int bufftype, float timer, float buffvalue);
  void Cross_Return(int zone, int tile);
  void Cross_CountBuff(int zone, int tile, float count);

  // Highlights and broken tiles.
  void FindUseAllTile();
  void Tile_All_Select_Off();
  void Tile_Select_Off(int zone);
  void FixTile(int zone, int tile);
  void BrokenTile_Noti();

 private:
  // Board position n (tiles counted over the zones in order) as an address.
  std::optional<Tile_Address> AddressOf(int n) const;
  int TileCount() const;
  void SetRandomBuffOnce(Tile_Type type);
  void SetRandomBuffThree(Tile_Type type);
};
