#include "battle/board/tools/Stage_Layout.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace {

// Numbers in the shortest form that reads back as the same 32-bit float; whole numbers come out
// as integers, which the reader takes for the same value.
std::string Number(float value) {
  return fmt::format("{}", value);
}

std::string Vector(glm::vec3 v) {
  return Number(v.x) + "," + Number(v.y) + "," + Number(v.z);
}

// Joins a header and rows, one line each, with one more line break after the last row.
std::string Table(std::string_view header, const std::vector<std::string>& rows) {
  std::string text = std::string(header) + "\n";
  for (const auto& row : rows) text += row + "\n";
  return text + "\n";
}

std::string SceneryTable(const std::vector<Scenery_Row>& rows) {
  std::vector<std::string> lines;
  for (const auto& r : rows)
    lines.push_back(fmt::format("{},{},{},{}", r.Index, Vector(r.Position), Vector(r.Rotation),
                                Vector(r.Scale)));
  return Table(
      "Index,PositionX,PositionY,PositionZ,RotationX,RotationY,RotationZ,ScaleX,ScaleY,ScaleZ",
      lines);
}

glm::vec3 ReadVector(const nlohmann::json& j, glm::vec3 fallback) {
  if (!j.is_array() || j.size() != 3) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

std::vector<Scenery_Row> ReadScenery(const nlohmann::json& j) {
  std::vector<Scenery_Row> rows;
  for (const auto& piece : j) {
    Scenery_Row row;
    row.Index = piece.at("template").get<int>();
    row.Position = ReadVector(piece.value("position", nlohmann::json()), glm::vec3(0.0f));
    row.Rotation = ReadVector(piece.value("rotation", nlohmann::json()), glm::vec3(0.0f));
    row.Scale = ReadVector(piece.value("scale", nlohmann::json()), glm::vec3(1.0f));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

std::map<std::string, std::string> WriteStageTables(const Stage_Layout& layout) {
  const int s = layout.Stage;
  std::map<std::string, std::string> files;
  std::vector<std::string> lines;
  for (size_t i = 0; i < layout.Zones.size(); ++i) {
    const Zone_Row& z = layout.Zones[i];
    lines.push_back(
        fmt::format("{},{},{},{}", i, z.MaxCount, z.HorizonalCount, Vector(z.Position)));
  }
  files[Stage_Tables::TileTable(s)] =
      Table("Index,MaxCount,HorizonalCount,PositionX,PositionY,PositionZ", lines);
  lines.clear();
  for (const Broken_Row& b : layout.Broken) lines.push_back(fmt::format("{},{}", b.Zone, b.Index));
  files[Stage_Tables::BrokenTable(s)] = Table("Zone,Index", lines);
  files[Stage_Tables::BackTable(s)] = SceneryTable(layout.Back);
  files[Stage_Tables::RoadTable(s)] = SceneryTable(layout.Road);
  files[Stage_Tables::ObjectTable(s)] = SceneryTable(layout.Object);
  files[Stage_Tables::PathCountTable(s)] =
      Table("Count", {fmt::format("{}", layout.Routes.size())});
  for (size_t r = 0; r < layout.Routes.size(); ++r) {
    lines.clear();
    for (size_t i = 0; i < layout.Routes[r].size(); ++i)
      lines.push_back(fmt::format("{},{}", i, Vector(layout.Routes[r][i].Position)));
    files[Stage_Tables::RouteTable(s, static_cast<int>(r) + 1)] =
        Table("Index,PositionX,PositionY,PositionZ", lines);
  }
  return files;
}

bool ReadStageLayout(std::string_view json, Stage_Layout& layout, std::string& error) {
  try {
    const auto j = nlohmann::json::parse(json);
    Stage_Layout out;
    out.Part = j.at("part").get<int>();
    out.Stage = j.at("stage").get<int>();
    for (const auto& zone : j.value("zones", nlohmann::json::array())) {
      Zone_Row row;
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
