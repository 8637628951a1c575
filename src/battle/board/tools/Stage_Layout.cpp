/*
 * Converts a stage's layout to and from two text forms: the set of comma-separated tables the game
 * reads, and a single JSON layout file. The writers only return text, keyed by table name in the
 * case of the tables, and leave saving to the caller. Both forms print floats through the same
 * helper, so a coordinate reads alike in each. Both readers fill a local layout and move it into
 * the caller's at the very end, so a failed read leaves the caller's layout as it was and puts the
 * reason in `error`.
 */
#include "battle/board/tools/Stage_Layout.h"

#include <fmt/format.h>

#include <cmath>

#include <nlohmann/json.hpp>

namespace {

// Numbers in the shortest form that reads back as the same 32-bit float (at most nine digits,
// seven or fewer for every value the editor's snap gives); whole numbers come out as integers,
// which the reader takes for the same value.
std::string Number(float value) {
  // Formatting the float itself matters: 0.1f prints as 0.1, while the same value widened to
  // double would print as 0.10000000149011612.
  return fmt::format("{}", value);
}

std::string Vector(glm::vec3 v) {
  return Number(v.x) + "," + Number(v.y) + "," + Number(v.z);
}

// Joins a header and rows, one line each, with one more line break after the last row.
std::string Table(std::string_view header, const std::vector<std::string>& rows) {
  // With the header "Count" and the single row "2" the text is "Count\n2\n\n". With no rows it is
  // the header and an empty line.
  std::string text = std::string(header) + "\n";
  for (const auto& row : rows) text += row + "\n";
  return text + "\n";
}

glm::vec3 ReadVector(const nlohmann::json& j, glm::vec3 fallback) {
  // A missing, null or wrongly sized vector takes the fallback. An array of three with an entry
  // that is not a number throws instead, and ReadStageLayout turns that into an error.
  if (!j.is_array() || j.size() != 3) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

std::vector<Scenery_Row> ReadScenery(const nlohmann::json& j) {
  std::vector<Scenery_Row> rows;
  for (const auto& piece : j) {
    Scenery_Row row;
    // The template is the one required key, and at() throws without it. The defaults below must
    // match what JsonScenery leaves out: no rotation and a scale of one.
    row.Index = piece.at("template").get<int>();
    row.Position = ReadVector(piece.value("position", nlohmann::json()), glm::vec3(0.0f));
    row.Rotation = ReadVector(piece.value("rotation", nlohmann::json()), glm::vec3(0.0f));
    row.Scale = ReadVector(piece.value("scale", nlohmann::json()), glm::vec3(1.0f));
    rows.push_back(row);
  }
  return rows;
}

// A float as a JSON number that prints the way the table does: whole numbers as integers.
nlohmann::json JsonNumber(float value) {
  // The checks refuse such a number before a save; the file then says null, not garbage.
  if (!std::isfinite(value)) return nullptr;
  // Parsing the printed text keeps the short form. Storing the float directly would widen it to
  // double and bring back the extra digits.
  return nlohmann::json::parse(Number(value));
}

nlohmann::json JsonVector(glm::vec3 v) {
  return nlohmann::json::array({JsonNumber(v.x), JsonNumber(v.y), JsonNumber(v.z)});
}

nlohmann::json JsonScenery(const std::vector<Scenery_Row>& rows) {
  nlohmann::json out = nlohmann::json::array();
  for (const Scenery_Row& r : rows) {
    nlohmann::json piece = {{"template", r.Index}, {"position", JsonVector(r.Position)}};
    // Rotation and scale are written only when they differ from the defaults ReadScenery fills in,
    // so leaving them out loses nothing.
    if (r.Rotation != glm::vec3(0.0f)) piece["rotation"] = JsonVector(r.Rotation);
    if (r.Scale != glm::vec3(1.0f)) piece["scale"] = JsonVector(r.Scale);
    out.push_back(std::move(piece));
  }
  return out;
}

}  // namespace

// Everything but the two numbers keeps its default, and neither number is checked here.
Stage_Layout EmptyLayout(int part, int stage) {
  Stage_Layout layout;
  layout.Part = part;
  layout.Stage = stage;
  return layout;
}

std::string LayoutFolder(const Stage_Layout& layout) {
  // The lesson is known by its stage number alone, so Part plays no role in its folder or in its
  // file path below.
  if (layout.Stage == kLessonStage) return "Tutorial/Tutorial/";
  return Stage_Tables::StageFolder(layout.Part, layout.Stage);
}

std::string LayoutFilePath(const Stage_Layout& layout) {
  if (layout.Stage == kLessonStage) return "Tutorial/Tutorial_Layout.json";
  const bool league = layout.Part >= Stage_Tables::kFirstLeaguePart;
  // Part 1, stage 2 gives "layouts/Part_1_Stage2.json". A league layout keeps its raw part number
  // after "League".
  return fmt::format("layouts/{}_{}_Stage{}.json", league ? "League" : "Part", layout.Part,
                     layout.Stage);
}

std::string ZoneTableText(const std::vector<Zone_Row>& zones) {
  std::vector<std::string> lines;
  for (const Zone_Row& z : zones)
    lines.push_back(
        fmt::format("{},{},{},{}", z.Index, z.MaxCount, z.HorizonalCount, Vector(z.Position)));
  return Table("Index,MaxCount,HorizonalCount,PositionX,PositionY,PositionZ", lines);
}

std::string BrokenTableText(const std::vector<Broken_Row>& broken) {
  std::vector<std::string> lines;
  for (const Broken_Row& b : broken) lines.push_back(fmt::format("{},{}", b.Zone, b.Index));
  return Table("Zone,Index", lines);
}

std::string SceneryTableText(const std::vector<Scenery_Row>& rows) {
  std::vector<std::string> lines;
  for (const auto& r : rows)
    lines.push_back(fmt::format("{},{},{},{}", r.Index, Vector(r.Position), Vector(r.Rotation),
                                Vector(r.Scale)));
  return Table(
      "Index,PositionX,PositionY,PositionZ,RotationX,RotationY,RotationZ,ScaleX,ScaleY,ScaleZ",
      lines);
}

std::string PathCountTableText(int routes) {
  return Table("Count", {fmt::format("{}", routes)});
}

std::string RouteTableText(const std::vector<Waypoint_Row>& points) {
  std::vector<std::string> lines;
  for (const Waypoint_Row& point : points)
    lines.push_back(fmt::format("{},{}", point.Index, Vector(point.Position)));
  return Table("Index,PositionX,PositionY,PositionZ", lines);
}

// Gives six tables plus one for each route, so a layout with two routes yields eight. The path
// count and the route tables both come from Routes and therefore agree.
std::map<std::string, std::string> WriteStageTables(const Stage_Layout& layout) {
  const int s = layout.Stage;
  std::map<std::string, std::string> files;
  files[Stage_Tables::TileTable(s)] = ZoneTableText(layout.Zones);
  files[Stage_Tables::BrokenTable(s)] = BrokenTableText(layout.Broken);
  files[Stage_Tables::BackTable(s)] = SceneryTableText(layout.Back);
  files[Stage_Tables::RoadTable(s)] = SceneryTableText(layout.Road);
  files[Stage_Tables::ObjectTable(s)] = SceneryTableText(layout.Object);
  files[Stage_Tables::PathCountTable(s)] =
      PathCountTableText(static_cast<int>(layout.Routes.size()));
  // Route tables are numbered from 1 while the vector starts at 0, so Routes[0] goes into route
  // table 1. ReadStageLayoutFromTables counts the same way.
  for (size_t r = 0; r < layout.Routes.size(); ++r)
    files[Stage_Tables::RouteTable(s, static_cast<int>(r) + 1)] = RouteTableText(layout.Routes[r]);
  return files;
}

// `part`, `stage` and each zone's `tiles` and `per_row` are required. A missing list counts as
// empty. Bad syntax, a missing required key or a wrong type all throw and end in the catch below.
bool ReadStageLayout(std::string_view json, Stage_Layout& layout, std::string& error) {
  try {
    const auto j = nlohmann::json::parse(json);
    Stage_Layout out;
    out.Part = j.at("part").get<int>();
    out.Stage = j.at("stage").get<int>();
    for (const auto& zone : j.value("zones", nlohmann::json::array())) {
      Zone_Row row;
      // The file holds no zone numbers: a zone's place in the list is its index, taken before the
      // row is added, so the first is 0. Its broken tiles are nested in it and take the same
      // number.
      row.Index = static_cast<int>(out.Zones.size());
      row.MaxCount = zone.at("tiles").get<int>();
      row.HorizonalCount = zone.at("per_row").get<int>();
      row.Position = ReadVector(zone.value("start", nlohmann::json()), glm::vec3(0.0f));
      for (const auto& tile : zone.value("broken", nlohmann::json::array()))
        out.Broken.push_back({row.Index, tile.get<int>()});
      out.Zones.push_back(row);
    }
    out.Back = ReadScenery(j.value("back", nlohmann::json::array()));
    out.Road = ReadScenery(j.value("road", nlohmann::json::array()));
    out.Object = ReadScenery(j.value("object", nlohmann::json::array()));
    for (const auto& route : j.value("routes", nlohmann::json::array())) {
      std::vector<Waypoint_Row> points;
      // Waypoints are numbered by their place in the route in the same way, from 0.
      for (const auto& point : route)
        points.push_back({static_cast<int>(points.size()), ReadVector(point, glm::vec3(0.0f))});
      out.Routes.push_back(std::move(points));
    }
    layout = std::move(out);
    return true;
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return false;
  }
}

std::string WriteStageLayoutJson(const Stage_Layout& layout) {
  // Created as an explicit array so that a layout without zones writes [] and not null.
  nlohmann::json zones = nlohmann::json::array();
  for (const Zone_Row& z : layout.Zones) {
    nlohmann::json zone = {
        {"tiles", z.MaxCount}, {"per_row", z.HorizonalCount}, {"start", JsonVector(z.Position)}};
    nlohmann::json broken = nlohmann::json::array();
    // Broken tiles are matched to zones by Index, not by place in the list. A tile whose zone is
    // not in the layout is left out of the file.
    for (const Broken_Row& b : layout.Broken)
      if (b.Zone == z.Index) broken.push_back(b.Index);
    if (!broken.empty()) zone["broken"] = std::move(broken);
    zones.push_back(std::move(zone));
  }
  nlohmann::json routes = nlohmann::json::array();
  for (const auto& route : layout.Routes) {
    nlohmann::json points = nlohmann::json::array();
    for (const Waypoint_Row& w : route) points.push_back(JsonVector(w.Position));
    routes.push_back(std::move(points));
  }
  // nlohmann keeps keys sorted; the shipped files list them in this order, so build it by hand.
  nlohmann::ordered_json out;
  out["part"] = layout.Part;
  out["stage"] = layout.Stage;
  // Going through text carries the finished value over to the ordered type. Only the outer keys
  // follow the order given here; inside a zone or piece they stay alphabetical.
  out["zones"] = nlohmann::ordered_json::parse(zones.dump());
  out["back"] = nlohmann::ordered_json::parse(JsonScenery(layout.Back).dump());
  out["road"] = nlohmann::ordered_json::parse(JsonScenery(layout.Road).dump());
  out["object"] = nlohmann::ordered_json::parse(JsonScenery(layout.Object).dump());
  out["routes"] = nlohmann::ordered_json::parse(routes.dump());
  return out.dump(1) + "\n";
}

// The folder and the stage number choose the tables, while `part` is only recorded in the result.
// The folder is joined to the names as it stands, so it has to end with a separator. The first
// table that fails ends the read.
bool ReadStageLayoutFromTables(std::string_view folder, int part, int stage, Stage_Layout& layout,
                               std::string& error) {
  const std::string at(folder);
  Stage_Layout out;
  out.Part = part;
  out.Stage = stage;
  auto zones = Stage_Tables::ReadZones(at + Stage_Tables::TileTable(stage));
  // The comma expression stores the reason first and then returns false.
  if (!zones.Ok()) return error = zones.Error, false;
  // The broken tiles are read against the zone rows, so this must come before those rows are moved
  // into `out`.
  auto broken = Stage_Tables::ReadBroken(at + Stage_Tables::BrokenTable(stage), zones.Rows);
  if (!broken.Ok()) return error = broken.Error, false;
  out.Zones = std::move(zones.Rows);
  out.Broken = std::move(broken.Rows);
  // Each table name is paired with the layer it fills. The pointers lead into `out`, so they may
  // be used only before it is moved at the end.
  const std::pair<std::string, std::vector<Scenery_Row>*> layers[] = {
      {Stage_Tables::BackTable(stage), &out.Back},
      {Stage_Tables::RoadTable(stage), &out.Road},
      {Stage_Tables::ObjectTable(stage), &out.Object}};
  for (const auto& [name, rows] : layers) {
    auto table = Stage_Tables::ReadScenery(at + name);
    if (!table.Ok()) return error = table.Error, false;
    *rows = std::move(table.Rows);
  }
  const auto count = Stage_Tables::ReadPathCount(at + Stage_Tables::PathCountTable(stage));
  if (!count.Ok()) return error = count.Error, false;
  // front() relies on a successful count table having at least one row. A count of 0 gives no
  // routes, and route tables numbered above the count are not read.
  for (int r = 1; r <= count.Rows.front(); ++r) {
    auto points = Stage_Tables::ReadWaypoints(at + Stage_Tables::RouteTable(stage, r));
    if (!points.Ok()) return error = points.Error, false;
    out.Routes.push_back(std::move(points.Rows));
  }
  layout = std::move(out);
  return true;
}
