#include "battle/board/tools/Tool_PathCount.h"

#include "battle/board/tools/Stage_Layout.h"
#include "battle/board/tools/Tool_Writer.h"

bool Tool_PathCount::Write(const std::filesystem::path& folder, std::string& error) {
  PathCount_List = {static_cast<int>(MonsterPath.size())};
  return WriteToolTable(folder, Name, PathCountTableText(PathCount_List.front()), error);
}

bool Tool_PathCount::SaveMap(const std::filesystem::path& folder, std::string& error) {
  // A count that names a route with no table would stop the battle, so write neither.
  for (const auto& route : MonsterPath)
    if (!route) {
      error = Name + ": a route of the stage is gone";
      return false;
    }
  if (!Write(folder, error)) return false;
  for (auto& route : MonsterPath)
    if (!route->Write(folder, error)) return false;
  return true;
}
