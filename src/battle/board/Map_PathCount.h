#pragma once
// The routes of a battle scene: reads the stage's route count, makes one route per entry and
// loads its waypoints. Monsters take route r from MonsterPath_List[r]; hazards and skills ask it
// for random points on routes 1 and 2; the spawner shows the entry icons of a coming wave.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "battle/board/Tile_Zone.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Map_MonsterPath;
class Path_Info;

class Map_PathCount final : public engine::Component {
 public:
  static engine::Handle<Map_PathCount> inst;

  Object_Template Pre_MonsterPath;  // route object; empty: a plain route
  Object_Template Pre_Waypoint;     // waypoint marker handed to each route
  std::vector<engine::Handle<Map_MonsterPath>> MonsterPath_List;  // entry r is route r + 1
  int PathCount = 0;
  std::string FilePath;
  std::string Name;
  std::vector<engine::Handle<::Path_Info>> Path_Info;  // entry icons, entry r for route r + 1

  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
  // Reads the route count of stage `stage` in `folder` and builds every route. A bad table is
  // reported to the world and builds nothing.
  bool SetPathCount(const std::string& folder, int stage);

  glm::vec3 RandomPos_Path_1();
  glm::vec3 RandomPos_Path_2();
  glm::vec3 Get_RandomPos() { return RandomPos_Path_1(); }
  glm::vec3 Get_SwampPos();
  // Route 1 or 2 at even odds; needs two routes (else route 1).
  glm::vec3 GetStruct_RandomPos();
  // Shows the entry icon of route index `route` (from 0), facing the way the route starts.
  void Path_Info_On(int route, bool boss);
  void Path_Info_Off();

 private:
  Map_MonsterPath* Route(int index) const;
};
