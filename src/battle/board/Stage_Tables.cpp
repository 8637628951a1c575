/*
 * Turns stage tables from text into typed rows and checks whether a whole stage can be built. A
 * Read function gets the text through StageText, parses it and hands the table to the matching
 * Rows function, which types it row by row with a Row_Reader. Faults travel as text in
 * Stage_Table::Error, so callers must test Ok() before they use the rows. CheckStage runs these
 * readers over all the tables of one stage and adds the checks that need the scene's limits.
 */
#include "battle/board/Stage_Tables.h"

#include <fmt/format.h>

#include <optional>

#include "battle/board/Stage_Source.h"
#include "core/TextTable.h"
#include "engine/core/Log.h"

namespace Stage_Tables {
namespace {

// Reads typed cells of one row and remembers the first fault, with the table and row in it.
class Row_Reader {
 public:
  // Keeps a reference to the row and a view of the name, so both must outlive the reader.
  Row_Reader(const core::TableRow& row, std::string_view name, size_t row_index)
      : row_(row), name_(name), row_index_(row_index) {}

  // A bad cell is recorded and read as 0, so a row can be read to its end and judged once
  // afterwards through Error().
  int Int(std::string_view column) {
    if (auto v = core::CellInt(row_, column)) return *v;
    Fail(column, "an integer");
    return 0;
  }
  float Number(std::string_view column) {
    if (auto v = core::CellFloat(row_, column)) return *v;
    Fail(column, "a number");
    return 0.0f;
  }
  glm::vec3 Vector(std::string_view prefix) {
    // The prefix "Position" reads the columns "PositionX", "PositionY" and "PositionZ", in that
    // order.
    const std::string p(prefix);
    return {Number(p + "X"), Number(p + "Y"), Number(p + "Z")};
  }
  void Check(bool ok, std::string_view what) {
    // Only the first fault is kept; later ones, often a result of it, do not overwrite it. Rows
    // are counted from 1 in the text, so index 0 is reported as row 1.
    if (!ok && error_.empty()) error_ = fmt::format("{}, row {}: {}", name_, row_index_ + 1, what);
  }
  const std::string& Error() const { return error_; }
  const core::TableRow& Row() const { return row_; }

 private:
  void Fail(std::string_view column, std::string_view kind) {
    // Tells a cell that is there but malformed from one that is absent, since the two are mended
    // in different places.
    Check(false, row_.count(column) ? fmt::format("\"{}\" is not {}", column, kind)
                                    : fmt::format("no \"{}\" cell", column));
  }
  const core::TableRow& row_;
  std::string_view name_;
  size_t row_index_;
  std::string error_;
};

// Calls `fill` once per row with a fresh reader. The first faulty row throws away the rows typed
// before it, so a result holds either the whole table or an error. A table without rows gives an
// empty result and no error.
template <class Row, class Fill>
Stage_Table<Row> TypeRows(const core::Table& table, std::string_view name, Fill&& fill) {
  Stage_Table<Row> out;
  for (size_t i = 0; i < table.size(); ++i) {
    Row_Reader reader(table[i], name, i);
    Row row = fill(reader, i);
    if (!reader.Error().empty()) return {{}, reader.Error()};
    out.Rows.push_back(row);
  }
  return out;
}

// Joins loading and typing for the Read functions. The resource name is passed on as the table
// name, so error texts show the full path. A missing table is also logged here, while a malformed
// row is only returned as an error.
template <class Row, class Typer>
Stage_Table<Row> ReadWith(std::string_view resource, Typer&& typer) {
  const auto text = StageText(resource);
  if (!text) {
    engine::log::error("text table \"{}\" is missing", resource);
    return {{}, fmt::format("{}: the table is missing", resource)};
  }
  return typer(core::ParseTextTable(*text), resource);
}

}  // namespace

// Part 2 gives "Part_2" and part 10001 gives "League/Part_10001".
std::string PartFolder(int part) {
  return part >= kFirstLeaguePart ? fmt::format("League/Part_{}", part)
                                  : fmt::format("Part_{}", part);
}
std::string StageFolder(int part, int stage) {
  // The trailing slash lets callers append a table name directly, as in "Part_2/Stage3/" +
  // "Tile_Data_3".
  return fmt::format("{}/Stage{}/", PartFolder(part), stage);
}
std::string TileTable(int stage) {
  return fmt::format("Tile_Data_{}", stage);
}
std::string BrokenTable(int stage) {
  return TileTable(stage) + "_Broken";
}
std::string BackTable(int stage) {
  return fmt::format("Back_Data_{}", stage);
}
std::string RoadTable(int stage) {
  return fmt::format("Road_Data_{}", stage);
}
std::string ObjectTable(int stage) {
  return fmt::format("Object_Data_{}", stage);
}
std::string PathCountTable(int stage) {
  return fmt::format("PathCount_{}", stage);
}
std::string RouteTable(int stage, int route) {
  return fmt::format("MonsterPath_{}_{}", stage, route);
}

Stage_Table<Zone_Row> ZoneRows(const core::Table& table, std::string_view name) {
  return TypeRows<Zone_Row>(table, name, [](Row_Reader& r, size_t i) {
    // Braces evaluate their entries from left to right, so the cells are read in column order and
    // the first bad column is the one reported.
    Zone_Row z{r.Int("Index"), r.Int("MaxCount"), r.Int("HorizonalCount"), r.Vector("Position")};
    if (!r.Error().empty()) return z;
    // The board addresses zones by list position, so the numbers must run 0, 1, 2 ...
    r.Check(z.Index == static_cast<int>(i), fmt::format("\"Index\" must be {}", i));
    r.Check(z.MaxCount >= 0, "\"MaxCount\" is negative");
    // A zone without tiles may have any row length, as nothing is laid out in it.
    r.Check(z.MaxCount == 0 || z.HorizonalCount >= 1, "\"HorizonalCount\" must be at least 1");
    return z;
  });
}

// Needs the zones of the same stage, already typed, to tell which tiles exist. Listing a tile
// twice is accepted.
Stage_Table<Broken_Row> BrokenRows(const core::Table& table, std::string_view name,
                                   const std::vector<Zone_Row>& zones) {
  return TypeRows<Broken_Row>(table, name, [&zones](Row_Reader& r, size_t) {
    Broken_Row b{r.Int("Zone"), r.Int("Index")};
    if (!r.Error().empty()) return b;
    const bool zone_ok = b.Zone >= 0 && b.Zone < static_cast<int>(zones.size());
    r.Check(zone_ok, fmt::format("zone {} is not on the board", b.Zone));
    // Without this guard a bad zone number would index outside `zones`. Tile numbers run from 0,
    // so a zone with 12 tiles accepts 0 to 11.
    if (zone_ok)
      r.Check(b.Index >= 0 && b.Index < zones[b.Zone].MaxCount,
              fmt::format("zone {} has no tile {}", b.Zone, b.Index));
    return b;
  });
}

Stage_Table<Scenery_Row> SceneryRows(const core::Table& table, std::string_view name) {
  return TypeRows<Scenery_Row>(table, name, [](Row_Reader& r, size_t) {
    Scenery_Row s{r.Int("Index"), r.Vector("Position"), r.Vector("Rotation"), r.Vector("Scale")};
    // Only the lower bound can be tested here; the number of templates depends on the scene, and
    // CheckTemplates compares against it.
    r.Check(s.Index >= 0, "\"Index\" is negative");
    return s;
  });
}

Stage_Table<Waypoint_Row> WaypointRows(const core::Table& table, std::string_view name) {
  return TypeRows<Waypoint_Row>(table, name, [](Row_Reader& r, size_t) {
    // "Index" is the tool's numbering and not used: the row order is the walking order.
    return Waypoint_Row{core::CellInt(r.Row(), "Index").value_or(0), r.Vector("Position")};
  });
}

Stage_Table<int> PathCountRows(const core::Table& table, std::string_view name) {
  if (table.empty()) return {{}, fmt::format("{}: the table has no row", name)};
  // Only the first row is typed and further rows are ignored. A successful result therefore holds
  // exactly one count, which CheckStage relies on when it takes the front row.
  return TypeRows<int>(core::Table{table.front()}, name, [](Row_Reader& r, size_t) {
    const int count = r.Int("Count");
    r.Check(count >= 0, "\"Count\" is negative");
    return count;
  });
}

Stage_Table<Zone_Row> ReadZones(std::string_view resource) {
  return ReadWith<Zone_Row>(resource, ZoneRows);
}
Stage_Table<Broken_Row> ReadBroken(std::string_view resource, const std::vector<Zone_Row>& zones) {
  // ReadWith passes on just the table and its name, so the lambda supplies the zones.
  return ReadWith<Broken_Row>(resource, [&zones](const core::Table& t, std::string_view n) {
    return BrokenRows(t, n, zones);
  });
}
Stage_Table<Scenery_Row> ReadScenery(std::string_view resource) {
  return ReadWith<Scenery_Row>(resource, SceneryRows);
}
Stage_Table<Waypoint_Row> ReadWaypoints(std::string_view resource) {
  return ReadWith<Waypoint_Row>(resource, WaypointRows);
}
Stage_Table<int> ReadPathCount(std::string_view resource) {
  return ReadWith<int>(resource, PathCountRows);
}

namespace {

std::string CheckTemplates(const std::string& resource, const std::vector<Scenery_Row>& rows,
                           int templates) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].Index >= templates)
      return fmt::format("{}, row {}: no scenery template {}", resource, i + 1, rows[i].Index);
  return "";
}

}  // namespace

// Stops at the first fault, so mending one may bring up the next. The tile zones come first
// because the broken tiles are checked against them.
std::string CheckStage(std::string_view folder, int stage, const Stage_Limits& limits) {
  const std::string at(folder);
  const auto zones = ReadZones(at + TileTable(stage));
  if (!zones.Ok()) return zones.Error;
  if (auto broken = ReadBroken(at + BrokenTable(stage), zones.Rows); !broken.Ok())
    return broken.Error;
  const std::pair<std::string, int> layers[] = {{BackTable(stage), limits.Back_Templates},
                                                {RoadTable(stage), limits.Road_Templates},
                                                {ObjectTable(stage), limits.Object_Templates}};
  for (const auto& [name, templates] : layers) {
    const auto rows = ReadScenery(at + name);
    if (!rows.Ok()) return rows.Error;
    if (auto fault = CheckTemplates(at + name, rows.Rows, templates); !fault.empty()) return fault;
  }
  const auto count = ReadPathCount(at + PathCountTable(stage));
  if (!count.Ok()) return count.Error;
  const int routes = count.Rows.front();
  if (routes < 1 || routes > limits.Max_Routes)
    return fmt::format("{}{}, row 1: \"Count\" must be 1 to {}", at, PathCountTable(stage),
                       limits.Max_Routes);
  // Routes are numbered from 1. For stage 5 with a count of 2 this reads "MonsterPath_5_1" and
  // "MonsterPath_5_2"; a route table beyond the count is not looked at.
  for (int r = 1; r <= routes; ++r) {
    const auto points = ReadWaypoints(at + RouteTable(stage, r));
    if (!points.Ok()) return points.Error;
    if (static_cast<int>(points.Rows.size()) < limits.Min_Waypoints)
      return fmt::format("{}{}: a route needs at least {} waypoints", at, RouteTable(stage, r),
                         limits.Min_Waypoints);
  }
  return "";
}

}  // namespace Stage_Tables
