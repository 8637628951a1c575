#pragma once
// One tile zone of the authoring scene: the designer's numbers for it (tile count, tiles per
// row, where tile 0 stands, which tiles start broken) and its preview, built by the battle's own
// zone code from the battle's tile art so it looks exactly as it will in play.
#include <glm/vec3.hpp>
#include <vector>

#include "battle/board/Object_Template.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"

class Tool_Tile;
class Tile_Zone;

class Tool_TileZone final : public engine::Component {
 public:
  int Zone_Index = 0;
  Object_Template Pre_Tile;  // the battle's zone, which brings the battle's tile with it
  std::vector<engine::Handle<Tool_Tile>> Tile_List;  // index = tile index
  int Max_Count = 0;
  int Horizontal_Count = 1;
  std::vector<int> Broken_List;
  glm::vec3 StartPos{0.0f};
  engine::Color Base{1.0f};
  engine::Color Dark{1.0f};

  void SetStartPos(float x, float y, float z) { StartPos = {x, y, z}; }
  // Builds the preview: the tiles at their places with their borders, the broken ones broken.
  void Preview();
  Tool_Tile* TileAt(int i) const;

 private:
  engine::Handle<engine::Object> drawn_;
};
