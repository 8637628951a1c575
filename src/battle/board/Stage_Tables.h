#pragma once
// The per-stage map tables: their names and their rows as typed records. A stage folder is
// "Part_<part>/Stage<stage>/" (the lesson's is "Tutorial/Tutorial/", stage 0) and each table's
// name carries the stage number. Tables are build data, so a missing table or a malformed row
// is an error that names the table and the row; nothing is built from a table that has one.
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextTable.h"

// One tile zone: its number (its row position), tile count, tiles per row and tile 0's place.
struct Zone_Row {
  int Index = 0;
  int MaxCount = 0;
  int HorizonalCount = 1;
  glm::vec3 Position{0.0f};
  bool operator==(const Zone_Row&) const = default;
};

// One tile that starts broken.
struct Broken_Row {
  int Zone = 0;
  int Index = 0;
  bool operator==(const Broken_Row&) const = default;
};

// One scenery piece: its template, and its place, world rotation (degrees) and scale.
struct Scenery_Row {
  int Index = 0;
  glm::vec3 Position{0.0f};
  glm::vec3 Rotation{0.0f};
  glm::vec3 Scale{1.0f};
  bool operator==(const Scenery_Row&) const = default;
};

// One waypoint of a route, in walking order. `Index` is the number the authoring tool wrote.
struct Waypoint_Row {
  int Index = 0;
  glm::vec3 Position{0.0f};
  bool operator==(const Waypoint_Row&) const = default;
};

// Rows of one table, or the reason there are none.
template <class Row>
struct Stage_Table {
  std::vector<Row> Rows;
  std::string Error;  // "" when the table was read
  bool Ok() const { return Error.empty(); }
};

namespace Stage_Tables {

// League maps have the part numbers 10001 to 10003 and live in "League/".
inline constexpr int kFirstLeaguePart = 10001;
// "Part_<p>" of a story part, "League/Part_<p>" of a league map.
std::string PartFolder(int part);
std::string StageFolder(int part, int stage);
std::string TileTable(int stage);              // "Tile_Data_<s>"
std::string BrokenTable(int stage);            // "Tile_Data_<s>_Broken"
std::string BackTable(int stage);              // "Back_Data_<s>"
std::string RoadTable(int stage);              // "Road_Data_<s>"
std::string ObjectTable(int stage);            // "Object_Data_<s>"
std::string PathCountTable(int stage);         // "PathCount_<s>"
std::string RouteTable(int stage, int route);  // "MonsterPath_<s>_<route>", routes from 1

// Typed rows of an already parsed table; `name` is only used in error texts.
Stage_Table<Zone_Row> ZoneRows(const core::Table& table, std::string_view name);
Stage_Table<Broken_Row> BrokenRows(const core::Table& table, std::string_view name,
                                   const std::vector<Zone_Row>& zones);
Stage_Table<Scenery_Row> SceneryRows(const core::Table& table, std::string_view name);
Stage_Table<Waypoint_Row> WaypointRows(const core::Table& table, std::string_view name);
// The route count of a "PathCount_" table.
Stage_Table<int> PathCountRows(const core::Table& table, std::string_view name);

// What a battle scene can build from a stage's tables: its template counts per scenery layer and
// the routes its spawner walks.
struct Stage_Limits {
  int Back_Templates = 0;
  int Road_Templates = 0;
  int Object_Templates = 0;
  int Max_Routes = 3;
  int Min_Waypoints = 3;  // random points near a route need two segments past the entry
};

// Reads every table of stage `stage` in `folder` and checks it against `limits`: "" when the
// stage can be built, else the first fault with its table and row.
std::string CheckStage(std::string_view folder, int stage, const Stage_Limits& limits);

// Reads the text resource `resource` (folder + name), from where Stage_Source.h says, and types it.
Stage_Table<Zone_Row> ReadZones(std::string_view resource);
Stage_Table<Broken_Row> ReadBroken(std::string_view resource, const std::vector<Zone_Row>& zones);
Stage_Table<Scenery_Row> ReadScenery(std::string_view resource);
Stage_Table<Waypoint_Row> ReadWaypoints(std::string_view resource);
Stage_Table<int> ReadPathCount(std::string_view resource);

}  // namespace Stage_Tables
