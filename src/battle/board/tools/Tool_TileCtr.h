#pragma once
// The writer of a stage's zone table and its broken-tile table: its holder's children are the
// zones, each with a Tool_TileZone.
#include <filesystem>
#include <string>
#include <vector>

#include "battle/board/Stage_Tables.h"
#include "engine/core/Component.h"

class Tool_TileCtr final : public engine::Component {
 public:
  std::string Name;  // for example Tile_Data_4; the broken tiles go to Name + "_Broken"
  int ChildCnt = 0;
  std::vector<Zone_Row> LoadData_List;
  std::vector<Broken_Row> BrokendData_List;

  // The zones and their broken tiles as rows, in child order.
  std::vector<Zone_Row> ZoneRows() const;
  std::vector<Broken_Row> BrokenRows() const;
  bool Write(const std::filesystem::path& folder, std::string& error);
  bool SaveBroken(const std::filesystem::path& folder, std::string& error);
  bool SaveMap(const std::filesystem::path& folder, std::string& error) {
    return Write(folder, error) && SaveBroken(folder, error);
  }
};
