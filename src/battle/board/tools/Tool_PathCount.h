#pragma once
// The writer of a stage's route count and, through its routes, of every route table.
#include <filesystem>
#include <string>
#include <vector>

#include "battle/board/tools/Tool_MonsterPath.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Tool_PathCount final : public engine::Component {
 public:
  std::string Name;                                           // for example PathCount_4
  std::vector<engine::Handle<Tool_MonsterPath>> MonsterPath;  // route 1 first
  std::vector<int> PathCount_List;

  void OnCreated() override { PathCount_List.clear(); }
  // The count table alone: the number of routes.
  bool Write(const std::filesystem::path& folder, std::string& error);
  // The count, then every route in order.
  bool SaveMap(const std::filesystem::path& folder, std::string& error);
};
