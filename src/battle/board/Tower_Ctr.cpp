#include "battle/board/Tower_Ctr.h"

#include "battle/board/Tower.h"

Tower* Tower_Ctr::FindTower(int zone, int tile) const {
  for (const auto& handle : Tower_List)
    if (Tower* unit = handle.Get(); unit && unit->Zone_Index == zone && unit->Tile_Index == tile)
      return unit;
  return nullptr;
}
