#pragma once
// A stage as a designer lays it out for the authoring tool: the board's zones with their broken
// tiles, the three scenery layers and the monster routes. It is written as the stage's tables in
// exactly the form the battle reads back, and read from a JSON layout file.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/Stage_Tables.h"

struct Stage_Layout {
  int Part = 1;
  int Stage = 1;
  std::vector<Zone_Row> Zones;  // Index is the row position
  std::vector<Broken_Row> Broken;
  std::vector<Scenery_Row> Back;
  std::vector<Scenery_Row> Road;
  std::vector<Scenery_Row> Object;
  std::vector<std::vector<Waypoint_Row>> Routes;  // route 1 first, waypoints in walking order
};

// The layout's tables by table name (no folder, no extension), each text ending with an empty
// line: zones, broken tiles, the three scenery layers, the route count and one table per route.
std::map<std::string, std::string> WriteStageTables(const Stage_Layout& layout);

// A layout from its JSON form; `error` names what is wrong when the result is empty.
//   {"part": 1, "stage": 1,
//    "zones": [{"tiles": 12, "per_row": 4, "start": [x, y, z], "broken": [5]}],
//    "back" | "road" | "object": [{"template": 0, "position": [x, y, z],
//                                  "rotation": [x, y, z], "scale": [x, y, z]}],
//    "routes": [[[x, y, z], ...], ...]}
bool ReadStageLayout(std::string_view json, Stage_Layout& layout, std::string& error);
