#pragma once
// The questions a battle's shared classes ask before they act: may the player do this now, and
// which one is it to be? The story battle answers "yes" and "draw at random" (this base); the
// lesson's director overrides a few to gate steps and script its summons.
#include <optional>

class Tower;

// A scripted choice of tile: a position in the board's list of zones with free tiles, then a
// position in that zone's list of free tiles.
struct Tile_Pick {
  int Live_Zone = 0;
  int Live_Tile = 0;
};

class Battle_Hooks {
 public:
  virtual ~Battle_Hooks() = default;

  // Permissions.
  virtual bool Allow_Summon() const { return true; }
  virtual bool Allow_Drag(const Tower& /*unit*/) const { return true; }
  virtual bool Allow_Merge(const Tower& /*unit*/, const Tower& /*target*/) const { return true; }
  virtual bool Allow_Swap(const Tower& /*unit*/, const Tower& /*target*/) const { return true; }
  virtual bool Allow_PowerUp(int /*deck_slot*/) const { return true; }
  // A tap on a unit opens its information panel.
  virtual bool Allow_Tap(const Tower& /*unit*/) const { return true; }

  // Picks; empty means the battle's own random draw. `create_count` is the hub's CreateCount
  // before the summon.
  virtual std::optional<Tile_Pick> Pick_SummonTile(int /*create_count*/) const { return {}; }
  virtual std::optional<int> Pick_SummonSlot(int /*create_count*/) const { return {}; }
  // The three-star unit of a start buff: its tile and deck slot.
  virtual std::optional<Tile_Pick> Pick_StartBuffTile() const { return {}; }
  virtual std::optional<int> Pick_StartBuffSlot() const { return {}; }
  // The deck slot of a merge's result.
  virtual std::optional<int> Pick_MergeSlot() const { return {}; }

  // Notices after the fact, for a script that advances on them.
  virtual void On_Summoned() {}
  virtual void On_Merged() {}
  virtual void On_Swapped() {}
  virtual void On_Tapped(const Tower& /*unit*/) {}
  virtual void On_PoweredUp(int /*deck_slot*/) {}
};
