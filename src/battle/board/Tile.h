#pragma once
// One tile of the board: the place where one unit stands. It records the unit type and star on
// it, whether it is broken (no unit until the player repairs it), the buff it gives and whether
// a lightning rod stands on it. Its zone lays it out; the board controller changes it.
#include <array>
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"

namespace engine {
class Object;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class Tile final : public engine::Component {
 public:
  // Tiles lie on this physics layer; a dragged unit recognises them by it.
  static constexpr int kLayer = 13;

  ::Tile_Type Tile_Type = Tile_Type::Tile_None;
  Tower_Type _Type = Tower_Type::END;         // the unit standing here; END when empty
  engine::Handle<engine::Object> BorkenTile;  // the broken overlay, shown exactly while broken
  bool Use = false;
  bool Broken = false;
  int ZoneIdx = 0;
  int Index = 0;
  int Level = 0;  // star of the unit standing here; 0 when empty
  bool Top_Check = false;
  bool Left_Check = false;
  bool Right_Check = false;
  bool Bottom_Check = false;
  std::array<bool, 4> Edeg_Check{};  // corners: top-left, top-right, bottom-right, bottom-left
  engine::Handle<engine::Object> Select_Frame;
  std::array<engine::Handle<engine::Object>, 4> Frames;  // borders: left, top, right, bottom
  std::array<engine::Handle<engine::Object>, 4> Edges;   // corner pieces, as Edeg_Check
  std::vector<engine::Handle<engine::SpriteRenderer>> Bottoms;
  engine::Handle<engine::Object> Bottom;  // shown on the bottom row only
  engine::Handle<engine::Object> BuffEffect_Speed;
  engine::Handle<engine::Object> BuffEffect_Range;
  engine::Handle<engine::Object> BuffEffect_Power;
  bool BoltRod = false;
  engine::Handle<engine::ParticleSystem> Ps_CreateBuff;  // burst as the tile becomes a buff tile

  // Free: a unit may be placed here. Empty: no unit stands here.
  bool IsFree() const { return !Use && !Broken; }
  bool IsEmpty() const { return _Type == Tower_Type::END; }

  void OnCreated() override;
  // Restart: empty and without buff; Broken and BoltRod are kept.
  void Init();
  void Select_Frame_On();
  void Select_Frame_Off();
  void SetBroken();
  void FixTile();
  // Border strips and corners from the edge flags, tinted with the zone's colours.
  void SetFrame(engine::Color base, engine::Color dark);
  // Makes this a buff tile and tells the unit standing here; other values only store the field.
  void SetType(::Tile_Type type);
};
