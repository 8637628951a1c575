// morvandel-map: writes a stage's map tables from a JSON layout, then reads them back with the
// game's own reader and refuses to leave a table the battle would reject.
//
//   morvandel-map layout.json                 writes into assets/stages/Part_<p>/Stage<s>/
//   morvandel-map layout.json --out folder    writes into folder
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/board/tools/Stage_Layout.h"
#include "core/TextTable.h"
#include "engine/assets/Assets.h"

namespace {

// The game's checks on every written table; "" when all pass.
std::string CheckTables(const Stage_Layout& layout,
                        const std::map<std::string, std::string>& files) {
  const int s = layout.Stage;
  const auto zones = Stage_Tables::ZoneRows(
      core::ParseTextTable(files.at(Stage_Tables::TileTable(s))), Stage_Tables::TileTable(s));
  if (!zones.Ok()) return zones.Error;
  const auto broken =
      Stage_Tables::BrokenRows(core::ParseTextTable(files.at(Stage_Tables::BrokenTable(s))),
                               Stage_Tables::BrokenTable(s), zones.Rows);
  if (!broken.Ok()) return broken.Error;
  for (const auto& name :
       {Stage_Tables::BackTable(s), Stage_Tables::RoadTable(s), Stage_Tables::ObjectTable(s)})
    if (auto rows = Stage_Tables::SceneryRows(core::ParseTextTable(files.at(name)), name);
        !rows.Ok())
      return rows.Error;
  for (size_t r = 0; r < layout.Routes.size(); ++r) {
    const auto name = Stage_Tables::RouteTable(s, static_cast<int>(r) + 1);
    if (layout.Routes[r].size() < 3)
      return fmt::format("{}: a route needs at least 3 waypoints", name);
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes a stage's map tables from a JSON layout"};
  std::string layout_path;
  std::string out;
  app.add_option("layout", layout_path, "the stage layout (JSON)")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("--out", out, "folder for the tables (default: the stage's folder in the assets)");
  CLI11_PARSE(app, argc, argv);

  std::ifstream in(layout_path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Stage_Layout layout;
  std::string error;
  if (!ReadStageLayout(text.str(), layout, error)) {
    fmt::print(stderr, "{}: {}\n", layout_path, error);
    return 1;
  }
  const auto files = WriteStageTables(layout);
  if (const std::string fault = CheckTables(layout, files); !fault.empty()) {
    fmt::print(stderr, "{}: {}\n", layout_path, fault);
    return 1;
  }
  const std::filesystem::path folder =
      out.empty()
          ? engine::Assets::Root() / "stages" / Stage_Tables::StageFolder(layout.Part, layout.Stage)
          : std::filesystem::path(out);
  std::filesystem::create_directories(folder);
  for (const auto& [name, table] : files) {
    std::ofstream(folder / (name + ".csv"), std::ios::binary) << table;
    fmt::print("{}\n", (folder / (name + ".csv")).string());
  }
  return 0;
}
