#pragma once
// One monster route: its waypoints, built from the route's table in walking order, and the
// points other battle parts ask of it (the second waypoint, the way it starts, random points
// near it for mines, swamps and skill shots).
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "battle/board/Tile_Zone.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Random;
}

class Map_MonsterPath final : public engine::Component {
 public:
  int Index = 1;  // route number, from 1
  std::vector<glm::vec3> MonsterPath_Data;
  Object_Template Pre_MonsterPath;  // waypoint marker; empty: a plain object
  std::vector<engine::Handle<engine::Object>> MonsterPath_List;  // waypoints in walking order
  std::string FilePath;
  std::string Name;

  // Reads this route's table (Index, the hub's stage) and builds the waypoints.
  bool LoadMonsterPath(const std::string& folder, int stage);
  void SetMonsterPath();

  // Waypoint 1 relative to the route; the route needs two waypoints, else the origin.
  glm::vec3 GetPath1_Pos() const;
  // True when the route starts rightwards or straight (x0 <= x1).
  bool Path_Dir() const;
  // From waypoint 0 to waypoint 1: the way monsters walk in; zero without two waypoints.
  glm::vec3 FirstLeg() const;
  // A random point in the box of a random segment past the first; needs three waypoints.
  glm::vec3 Get_RanPos(engine::Random& random) const;
  // The same over the second half of the route; needs two waypoints.
  glm::vec3 Get_SwampPos(engine::Random& random) const;

 private:
  glm::vec3 Waypoint(int i) const;
  glm::vec3 PointNear(engine::Random& random, int first_segment) const;
};
