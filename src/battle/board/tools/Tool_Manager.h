#pragma once
// The save entry of the authoring scene: writes every table of the stage laid out in it, from
// the tools that hold the placed pieces, into the folder the designer names.
#include <filesystem>
#include <string>

#include "battle/board/tools/Tool_MonsterPath.h"
#include "battle/board/tools/Tool_PathCount.h"
#include "battle/board/tools/Tool_Scenery.h"
#include "battle/board/tools/Tool_TileCtr.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Tool_Manager final : public engine::Component {
 public:
  static engine::Handle<Tool_Manager> inst;

  engine::Handle<Tool_Back> Back_Ctr;
  engine::Handle<Tool_Load> Load_Ctr;
  engine::Handle<Tool_StaticObj> Object_Ctr;
  engine::Handle<Tool_TileCtr> Tile_Ctr;
  engine::Handle<Tool_PathCount> PathCount;
  engine::Handle<Tool_MonsterPath> MonsterPath;  // the route being drawn; not used by a save

  void OnCreated() override;
  void OnDestroyed() override;
  // Backdrop, roads, props, zones, broken tiles, route count and routes, in that order; false
  // with `error` at the first table that could not be written.
  bool SaveMapData(const std::filesystem::path& folder, std::string& error);
};
