#pragma once
// A stage as a designer lays it out for the authoring tool: the board's zones with their broken
// tiles, the three scenery layers and the monster routes. It is written as the stage's tables in
// exactly the form the battle reads back, read back from those tables, and read from and written
// to a JSON layout file.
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

  bool operator==(const Stage_Layout&) const = default;
};

// The lesson's board is stage 0 and lives in its own folder.
inline constexpr int kLessonStage = 0;

// A stage with nothing laid out yet.
Stage_Layout EmptyLayout(int part, int stage);

// The stage folder a layout's tables belong in: "Part_<p>/Stage<s>/", "League/Part_<p>/..." or,
// for the lesson, "Tutorial/Tutorial/".
std::string LayoutFolder(const Stage_Layout& layout);
// Where the layout file lives below assets/stages/: "layouts/Part_1_Stage1.json",
// "layouts/League_10001_Stage2.json", or the lesson's "Tutorial/Tutorial_Layout.json".
std::string LayoutFilePath(const Stage_Layout& layout);

// One table's text, header first, every line ending in a line break and one more after the last
// row. Numbers come out in the shortest form that reads back as the same 32-bit float.
std::string ZoneTableText(const std::vector<Zone_Row>& zones);
std::string BrokenTableText(const std::vector<Broken_Row>& broken);
std::string SceneryTableText(const std::vector<Scenery_Row>& rows);
std::string PathCountTableText(int routes);
std::string RouteTableText(const std::vector<Waypoint_Row>& points);

// The layout's tables by table name (no folder, no extension): zones, broken tiles, the three
// scenery layers, the route count and one table per route.
std::map<std::string, std::string> WriteStageTables(const Stage_Layout& layout);

// A layout from its JSON form; `error` names what is wrong when the result is empty.
//   {"part": 1, "stage": 1,
//    "zones": [{"tiles": 12, "per_row": 4, "start": [x, y, z], "broken": [5]}],
//    "back" | "road" | "object": [{"template": 0, "position": [x, y, z],
//                                  "rotation": [x, y, z], "scale": [x, y, z]}],
//    "routes": [[[x, y, z], ...], ...]}
bool ReadStageLayout(std::string_view json, Stage_Layout& layout, std::string& error);
// The JSON form, as the shipped layout files have it (one-space indent, shortest numbers).
std::string WriteStageLayoutJson(const Stage_Layout& layout);

// A layout from the tables of stage `stage` in `folder` (a resource folder such as
// "Part_1/Stage1/"), read as the battle reads them; false with `error` naming the table and row.
bool ReadStageLayoutFromTables(std::string_view folder, int part, int stage, Stage_Layout& layout,
                               std::string& error);
