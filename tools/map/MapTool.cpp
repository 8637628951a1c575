// morvandel-map: a stage's map tables, from a JSON layout, re-saved from the tables, or laid out
// by pointer in the authoring scene. Every form checks the layout first (zones clear of the
// roads and of each other and on the screen, two or three routes of three or more waypoints on
// the screen, templates the land has, a stage that exists), refuses to write one with a fault,
// and reads what it wrote back with the game's own reader.
//
//   morvandel-map layout.json [--out folder | --assets]      tables from a layout file
//   morvandel-map resave STAGE [--from folder] [--out folder | --assets]
//   morvandel-map edit STAGE [--from folder] [--out folder | --assets] [--screenshot file.png]
//
// STAGE is P-S (1-1), tutorial or league M. Tables go into map-staging/<stage folder>/ of the
// working folder unless --out names a folder; --assets writes into the game's own assets (and
// the layout file into assets/stages/layouts/).
#include <fmt/format.h>
#include <spawn.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/board/Stage_Source.h"
#include "battle/board/tools/Layout_Check.h"
#include "battle/board/tools/Map_Editor.h"
#include "battle/board/tools/Stage_Layout.h"
#include "battle/board/tools/Tool_Writer.h"
#include "core/TextTable.h"
#include "engine/assets/Assets.h"
#include "gallery/Showcase.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Output {
  std::string out;
  bool assets = false;
};

fs::path TablesFolder(const Stage_Layout& layout, const Output& output) {
  if (output.assets) return engine::Assets::Root() / "stages" / LayoutFolder(layout);
  if (!output.out.empty()) return output.out;
  return fs::current_path() / "map-staging" / LayoutFolder(layout);
}

fs::path LayoutFile(const Stage_Layout& layout, const Output& output) {
  const fs::path file = LayoutFilePath(layout);
  if (output.assets) return engine::Assets::Root() / "stages" / file;
  return TablesFolder(layout, output) / file.filename();
}

void AddOutput(CLI::App& app, Output& output) {
  auto* out = app.add_option("--out", output.out, "folder for the tables (default: map-staging/)");
  app.add_flag("--assets", output.assets, "write into the game's own assets")->excludes(out);
}

// The game's read-back of every written table; "" when all pass.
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
  return "";
}

// Prints every fault of the layout; true when there is none.
bool Checked(const std::string& source, const Stage_Layout& layout) {
  const auto faults = CheckLayout(layout, StageTemplates(layout.Part, layout.Stage));
  for (const Layout_Fault& fault : faults)
    fmt::print(stderr, "{}: {}\n", source, DescribeFault(fault));
  if (!faults.empty()) fmt::print(stderr, "{}: not written\n", source);
  return faults.empty();
}

int WriteTables(const std::string& source, const Stage_Layout& layout, const Output& output) {
  if (!Checked(source, layout)) return 1;
  const auto files = WriteStageTables(layout);
  if (const std::string fault = CheckTables(layout, files); !fault.empty()) {
    fmt::print(stderr, "{}: {}\n", source, fault);
    return 1;
  }
  const fs::path folder = TablesFolder(layout, output);
  for (const auto& [name, table] : files) {
    std::string error;
    if (!WriteToolTable(folder, name, table, error)) {
      fmt::print(stderr, "{}\n", error);
      return 1;
    }
    fmt::print("{}\n", (folder / (name + ".csv")).string());
  }
  return 0;
}

int FromLayoutFile(const std::string& path, const Output& output) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Stage_Layout layout;
  std::string error;
  if (!ReadStageLayout(text.str(), layout, error)) {
    fmt::print(stderr, "{}: {}\n", path, error);
    return 1;
  }
  return WriteTables(path, layout, output);
}

bool OpenStage(const std::vector<std::string>& words, const std::string& from,
               Stage_Layout& layout) {
  std::string error;
  int part = 0;
  int stage = 0;
  if (!ParseEditedStage(words, part, stage, error)) {
    fmt::print(stderr, "{}\n", error);
    return false;
  }
  const Stage_Layout where = EmptyLayout(part, stage);
  if (!from.empty()) Stage_Tables::ReadStageFrom(LayoutFolder(where), from);
  if (!ReadStageLayoutFromTables(LayoutFolder(where), part, stage, layout, error)) {
    fmt::print(stderr, "{}\n", error);
    return false;
  }
  return true;
}

// The game, in a process of its own with a throw-away data folder, in the battle of the stage
// as saved in `tables`.
void PlayInGame(const Stage_Layout& layout, const fs::path& tables) {
  const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "morvandel";
  std::string data_dir = (fs::temp_directory_path() / "morvandel-map-play-XXXXXX").string();
  if (!mkdtemp(data_dir.data())) {
    fmt::print(stderr, "no folder for the game's data: {}\n", std::strerror(errno));
    return;
  }
  const std::string stage = fmt::format("{}-{}", layout.Part, layout.Stage);
  std::vector<std::string> words = {game.string(),   "--stage",    stage,   "--stage-tables",
                                    tables.string(), "--data-dir", data_dir};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, game.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    fmt::print(stderr, "{} could not be started\n", game.string());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Writes a stage's map tables: from a JSON layout, again from the tables, or from "
      "the authoring scene"};
  std::string layout_path;
  Output output;
  app.add_option("layout", layout_path, "the stage layout (JSON)")->check(CLI::ExistingFile);
  AddOutput(app, output);

  std::vector<std::string> resave_stage;
  std::string resave_from;
  Output resave_output;
  CLI::App& resave =
      *app.add_subcommand("resave", "Reads a stage's tables, checks and writes them");
  resave.add_option("stage", resave_stage, "P-S, tutorial or league M")->required();
  resave.add_option("--from", resave_from, "folder of the tables (default: the game's assets)")
      ->check(CLI::ExistingDirectory);
  AddOutput(resave, resave_output);

  std::vector<std::string> edit_stage;
  std::string edit_from;
  Output edit_output;
  ShowcaseOptions window;
  CLI::App& edit = *app.add_subcommand("edit", "Lays out a stage in the authoring scene");
  edit.add_option("stage", edit_stage, "P-S, tutorial or league M")->required();
  edit.add_option("--from", edit_from, "folder of the tables (default: the game's assets)")
      ->check(CLI::ExistingDirectory);
  AddOutput(edit, edit_output);
  edit.add_option("--screenshot", window.screenshot, "save a frame as this PNG and quit");
  edit.add_option("--frames", window.frames, "quit after this many frames");
  CLI11_PARSE(app, argc, argv);

  if (resave) {
    Stage_Layout layout;
    if (!OpenStage(resave_stage, resave_from, layout)) return 1;
    return WriteTables(LayoutFolder(layout), layout, resave_output);
  }
  if (edit) {
    Stage_Layout layout;
    if (!OpenStage(edit_stage, edit_from, layout)) return 1;
    Map_Editor::Next = {.Part = layout.Part,
                        .Stage = layout.Stage,
                        .From = edit_from,
                        .Tables_Out = TablesFolder(layout, edit_output),
                        .Layout_Out = LayoutFile(layout, edit_output),
                        .Play = {}};
    // The lesson is no stage the game can enter from the command line.
    if (layout.Stage != kLessonStage)
      Map_Editor::Next.Play = [layout](const fs::path& tables) { PlayInGame(layout, tables); };
    // A picture is taken once the art has come in and the scene has settled.
    constexpr int kScreenshotFrames = 30;
    if (!window.screenshot.empty() && window.frames == 0) window.frames = kScreenshotFrames;
    // A game started from the scene is reaped by the system when it closes.
    std::signal(SIGCHLD, SIG_IGN);
    return RunShowcase(window, BuildMapEditor);
  }
  if (layout_path.empty()) {
    fmt::print(stderr, "{}", app.help());
    return 1;
  }
  return FromLayoutFile(layout_path, output);
}
