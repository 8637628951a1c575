/*
 * Loads a monster route from its stage table, makes a child object for each waypoint and answers
 * questions about the route from those objects. Positions are local to this object. Loading has to
 * come first, since the queries read the created waypoints and not the table.
 */
#include "battle/board/Map_MonsterPath.h"

#include <fmt/format.h>

#include "battle/board/Stage_Tables.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

engine::Object& PlainWaypoint(engine::World& world) {
  return world.CreateObject("Waypoint");
}

}  // namespace

bool Map_MonsterPath::LoadMonsterPath(const std::string& folder, int stage) {
  FilePath = folder;
  Name = Stage_Tables::RouteTable(stage, Index);
  auto table = Stage_Tables::ReadWaypoints(FilePath + Name);
  // Checked before anything is cleared, so a failed read keeps the earlier route data.
  if (!table.Ok()) {
    world().ReportError(table.Error);
    return false;
  }
  MonsterPath_Data.clear();
  for (const Waypoint_Row& row : table.Rows) MonsterPath_Data.push_back(row.Position);
  SetMonsterPath();
  return true;
}

void Map_MonsterPath::SetMonsterPath() {
  for (size_t i = 0; i < MonsterPath_Data.size(); ++i) {
    engine::Object& point = world().Instantiate(Pre_MonsterPath ? Pre_MonsterPath : PlainWaypoint);
    point.SetName(fmt::format("Path_{}", i));
    point.SetPosition(object().Position());
    point.SetParent(&object(), true);
    point.SetLocalPosition(MonsterPath_Data[i]);
    MonsterPath_List.emplace_back(&point);
  }
}

// An index outside the route or a vanished waypoint gives the zero vector, so callers need no
// check of their own.
glm::vec3 Map_MonsterPath::Waypoint(int i) const {
  if (i < 0 || i >= static_cast<int>(MonsterPath_List.size()) || !MonsterPath_List[i])
    return glm::vec3(0.0f);
  return MonsterPath_List[i]->LocalPosition();
}

glm::vec3 Map_MonsterPath::GetPath1_Pos() const {
  return Waypoint(1);
}

glm::vec3 Map_MonsterPath::FirstLeg() const {
  // Without this test a lone waypoint would yield its own position negated.
  return MonsterPath_List.size() < 2 ? glm::vec3(0.0f) : Waypoint(1) - Waypoint(0);
}

bool Map_MonsterPath::Path_Dir() const {
  // True when the first leg runs to the right or straight up or down.
  return Waypoint(0).x <= Waypoint(1).x;
}

glm::vec3 Map_MonsterPath::PointNear(engine::Random& random, int first_segment) const {
  const int n = static_cast<int>(MonsterPath_List.size());
  if (n < 2) return Waypoint(0);
  // Segments a .. a + 1 with a from `first_segment` to n - 2; a short route keeps its last one.
  const int a = random.Range(std::min(first_segment, n - 2), n - 1);
  const glm::vec3 p = Waypoint(a);
  const glm::vec3 q = Waypoint(a + 1);
  // Draws x and y separately: a level or upright leg gives a point on the leg, a slanted one a
  // point in the rectangle it spans.
  const float x = random.Range(std::min(p.x, q.x), std::max(p.x, q.x));
  const float y = random.Range(std::min(p.y, q.y), std::max(p.y, q.y));
  return {x, y, 0.0f};
}

glm::vec3 Map_MonsterPath::Get_RanPos(engine::Random& random) const {
  // Leaves out the first leg, unless the route has no other.
  return PointNear(random, 1);
}

glm::vec3 Map_MonsterPath::Get_SwampPos(engine::Random& random) const {
  // Keeps to the later part of the route: with 8 waypoints the first segment is 8 / 2 - 1 = 3, so
  // segments 3 to 6 can be drawn.
  return PointNear(random, static_cast<int>(MonsterPath_List.size()) / 2 - 1);
}
