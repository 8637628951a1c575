/*
 * Builds a zone's preview by copying the designer's numbers into an instance of the battle's zone,
 * letting that build its tiles, then marking each one with a Tool_Tile. Preview can be called
 * again after an edit: it replaces the old drawing and its tile list.
 */
#include "battle/board/tools/Tool_TileZone.h"

#include <algorithm>

#include "battle/board/Tile.h"
#include "battle/board/Tile_Zone.h"
#include "battle/board/tools/Tool_Tile.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void Tool_TileZone::Preview() {
  if (drawn_) world().Destroy(*drawn_);
  Tile_List.clear();
  // With no template the old preview is still removed and the list stays empty.
  if (!Pre_Tile) return;
  engine::Object& drawn = world().Instantiate(Pre_Tile);
  drawn.SetParent(&object(), false);
  drawn.SetLocalPosition(glm::vec3(0.0f));
  drawn_ = &drawn;
  Tile_Zone* zone = drawn.GetComponent<Tile_Zone>();
  if (!zone) return;
  zone->Zone_Index = Zone_Index;
  zone->Max_Count = Max_Count;
  zone->Horizontal_Count = Horizontal_Count;
  // The zone places its tiles in world units; this object stands where the zone's start is.
  zone->StartPos = object().Position();
  Base = zone->Base;
  Dark = zone->Dark;
  // Build comes after the numbers are copied in and before TileAt is asked for tiles.
  zone->Build();
  for (int i = 0; i < Max_Count; ++i) {
    Tile* tile = zone->TileAt(i);
    if (!tile) continue;
    Tool_Tile& mark = tile->object().AddComponent<Tool_Tile>();
    mark.Index = i;
    mark.Broken = std::find(Broken_List.begin(), Broken_List.end(), i) != Broken_List.end();
    if (mark.Broken) tile->SetBroken();
    Tile_List.emplace_back(&mark);
  }
}

Tool_Tile* Tool_TileZone::TileAt(int i) const {
  if (i < 0 || i >= static_cast<int>(Tile_List.size())) return nullptr;
  return Tile_List[i].Get();
}
