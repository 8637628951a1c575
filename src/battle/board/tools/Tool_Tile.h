#pragma once
// One tile of a zone in the authoring scene. It stands on a tile the battle's own zone code
// built, so it looks exactly as in a battle; it keeps the designer's view of the tile (its
// index, whether it starts broken) and lights the battle tile's highlight frame.
#include "core/Battle_Types.h"
#include "engine/core/Component.h"

class Tile;

class Tool_Tile final : public engine::Component {
 public:
  Tower_Type _Type = Tower_Type::END;
  bool Use = false;
  bool Col = false;
  bool Broken = false;
  int Index = 0;
  int Level = 0;

  void Init();
  void SetUse(bool use) { Use = use; }
  void SetTile_Tower(Tower_Type type, int level);
  void Select_Frame_On();
  void Select_Frame_Off();

 private:
  Tile* Drawn() const;
};
