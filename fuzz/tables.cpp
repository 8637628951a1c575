// The game's table readers: the comma-separated text tables, the JSON tables of the client (box
// odds, the language sheet, a part's waves and balance, the card table and stage statistics
// that the database serves) and the server's own reading of the shared tables.

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>

#include "FuzzInput.h"
#include "battle/Battle_Scene_Data.h"
#include "battle/monsters/MonsterBalance.h"
#include "cards/Box_Table.h"
#include "core/TextTable.h"
#include "data/Data_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "lobby/TextManager.h"
#include "server/GameTables.h"

namespace {

namespace fs = std::filesystem;

// A world holding the data hub, as the game's managers scene has it.
struct Hub {
  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  Data_Manager* data = nullptr;

  Hub() : world(std::make_unique<engine::World>(clock)) {
    world->Instantiate([this](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("Managers");
      data = &o.AddComponent<Data_Manager>();
      return o;
    });
    world->Tick(0.0);
  }
};

// A copy of the server's shared tables in a folder of this process, one file of which each
// input replaces.
struct ServerTables {
  fs::path assets;  // the server's data folder; the tables lie in "tables" beside it
  fs::path tables;

  ServerTables() {
    const fs::path root =
        fs::temp_directory_path() / ("morvandel-fuzz-" + std::to_string(getpid()));
    assets = root / "server";
    tables = root / "tables";
    fs::create_directories(assets);
    fs::create_directories(tables);
    const fs::path shipped = fs::path(MORVANDEL_SOURCE_ASSETS) / "tables";
    for (const char* name : kFiles)
      fs::copy_file(shipped / name, tables / name, fs::copy_options::overwrite_existing);
  }
  ~ServerTables() {
    std::error_code ec;
    fs::remove_all(assets.parent_path(), ec);
  }
  void Read(unsigned file, const std::string& text) const {
    const fs::path path = tables / kFiles[file % std::size(kFiles)];
    const fs::path keep = path.string() + ".shipped";
    fs::rename(path, keep);
    std::ofstream(path, std::ios::binary) << text;
    std::vector<std::string> problems;
    server::LoadGameTables(assets, &problems);
    fs::rename(keep, path);
  }
  static constexpr const char* kFiles[] = {"UpgradeCount.csv", "UpgradePrice.csv", "Box_Info.json",
                                           "Shop_Products.json"};
};

void ReadCells(const core::Table& table) {
  for (const core::TableRow& row : table)
    for (const auto& [column, value] : row) {
      (void)core::CellInt(row, column);
      (void)core::CellFloat(row, column);
      (void)core::CellText(row, column);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::SilenceLog(), true);
  static Hub hub;
  static ServerTables server_tables;
  (void)quiet;
  const fuzz::Input input = fuzz::Split(data, size, 11);
  std::string error;
  switch (input.reader) {
    case 0:
      ReadCells(core::ParseTextTable(input.text));
      break;
    case 1:
      (void)Box_Table::Parse(input.text);
      break;
    case 2:
      (void)TextManager::Parse(input.text);
      break;
    case 3:
      (void)ParsePartWaves(input.text, "Waves.json", error);
      break;
    case 4: {
      MonsterBalance balance;
      (void)ParseBalance(input.text, "Balance.json", balance, error);
      break;
    }
    case 5:
      hub.data->SetData_Common_TowerInfo(nlohmann::json::parse(input.text, nullptr, false));
      break;
    case 6:
      hub.data->SetPart_RankData(nlohmann::json::parse(input.text, nullptr, false));
      break;
    default:
      server_tables.Read(input.reader - 7, input.text);  // 7 to 10
      break;
  }
  return 0;
}
