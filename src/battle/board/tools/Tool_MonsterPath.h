#pragma once
// The writer of one monster route in the authoring scene: its holder's children are the
// waypoints in walking order, each marked with a Tool_Obj.
#include <filesystem>
#include <string>
#include <vector>

#include "battle/board/Stage_Tables.h"
#include "engine/core/Component.h"

class Tool_MonsterPath final : public engine::Component {
 public:
  std::string Name;  // for example MonsterPath_4_1
  int ChildCnt = 0;
  std::vector<Waypoint_Row> PathData_List;

  // The waypoints, in child order, at their places relative to the holder.
  std::vector<Waypoint_Row> Rows() const;
  bool Write(const std::filesystem::path& folder, std::string& error);
  bool SaveMap(const std::filesystem::path& folder, std::string& error) {
    return Write(folder, error);
  }
};
