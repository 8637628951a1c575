/*
 * Builds the stage's monster routes at scene start and answers questions about them afterwards.
 * The route count comes from one table; each route object is then numbered, handed the waypoint
 * marker and told to load its own waypoints, in that order, because the loading reads the number.
 * Later calls go through Route, which gives null for a missing route, so random points fall back
 * to the origin and entry icons stay as they are.
 */
#include "battle/board/Map_PathCount.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Map_MonsterPath.h"
#include "battle/board/Path_Info.h"
#include "battle/board/Stage_Tables.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

engine::Handle<Map_PathCount> Map_PathCount::inst;

namespace {

// The field's half width on the narrowest window: the 1080-pixel canvas at 100 to a unit.
constexpr float kFieldHalfWidth = 5.4f;

engine::Object& PlainRoute(engine::World& world) {
  auto& object = world.CreateObject("MonsterPath");
  object.AddComponent<Map_MonsterPath>();
  return object;
}

}  // namespace

void Map_PathCount::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
  MonsterPath_List.clear();
  Path_Info_Off();
}

void Map_PathCount::OnStart() {
  if (Battle_Hub* hub = Battle_Hub::Current())
    SetPathCount(hub->Rules().Stage_Folder, hub->Rules().Stage_Number);
}

void Map_PathCount::OnDestroyed() {
  // Clears the shared handle only while it still points here, so a controller that has since
  // claimed it keeps its claim.
  if (inst.Get() == this) inst.Reset();
}

bool Map_PathCount::SetPathCount(const std::string& folder, int stage) {
  FilePath = folder;
  Name = Stage_Tables::PathCountTable(stage);
  auto count = Stage_Tables::ReadPathCount(FilePath + Name);
  if (!count.Ok()) {
    world().ReportError(count.Error);
    return false;
  }
  PathCount = count.Rows.front();
  for (int i = 0; i < PathCount; ++i) {
    engine::Object& object = world().Instantiate(Pre_MonsterPath ? Pre_MonsterPath : PlainRoute);
    object.SetParent(&this->object(), false);
    object.SetPosition(glm::vec3(0.0f));
    object.SetLocalScale(glm::vec3(1.0f));
    auto* route = object.GetComponent<Map_MonsterPath>();
    // A template may come without the route component; it is added here so that the lines below
    // can rely on it.
    if (!route) route = &object.AddComponent<Map_MonsterPath>();
    route->Index = i + 1;
    if (Pre_Waypoint) route->Pre_MonsterPath = Pre_Waypoint;
    MonsterPath_List.emplace_back(route);
    if (!route->LoadMonsterPath(FilePath, stage)) return false;
  }
  return true;
}

Map_MonsterPath* Map_PathCount::Route(int index) const {
  if (index < 0 || index >= static_cast<int>(MonsterPath_List.size())) return nullptr;
  return MonsterPath_List[index].Get();
}

glm::vec3 Map_PathCount::RandomPos_Path_1() {
  Map_MonsterPath* route = Route(0);
  return route ? route->Get_RanPos(world().random()) : glm::vec3(0.0f);
}

glm::vec3 Map_PathCount::RandomPos_Path_2() {
  // On a stage with a single route this falls back to route 1, so a caller need not know how many
  // routes there are.
  Map_MonsterPath* route = Route(1) ? Route(1) : Route(0);
  return route ? route->Get_RanPos(world().random()) : glm::vec3(0.0f);
}

glm::vec3 Map_PathCount::Get_SwampPos() {
  Map_MonsterPath* route = Route(0);
  return route ? route->Get_SwampPos(world().random()) : glm::vec3(0.0f);
}

glm::vec3 Map_PathCount::GetStruct_RandomPos() {
  return world().random().Range(0, 2) == 1 ? RandomPos_Path_2() : RandomPos_Path_1();
}

void Map_PathCount::Path_Info_On(int route, bool boss) {
  Map_MonsterPath* path = Route(route);
  // Route has already turned away a negative index, so only the upper end is checked against the
  // icon list, which may be shorter than the route list.
  if (!path || route >= static_cast<int>(Path_Info.size()) || !Path_Info[route]) return;
  engine::Object& icon = Path_Info[route]->object();
  icon.SetActive(true);
  // The mirroring must precede Point_Along and Keep_Inside, which both read the icon's scale to
  // undo it. A route from x 3 to x -2 starts leftwards and gets scale x -1.
  icon.SetLocalScale(path->Path_Dir() ? glm::vec3(1.0f) : glm::vec3(-1.0f, 1.0f, 1.0f));
  icon.SetLocalPosition(path->GetPath1_Pos());
  Path_Info[route]->Set_Info(boss);
  Path_Info[route]->Point_Along(glm::vec2(path->FirstLeg()));
  const engine::Object* camera = world().FindObject("Main Camera");
  // Needs the position set above. With the camera at 0 and an icon at x 5.2, the sign overshoots
  // by 5.2 + 0.72 - 5.4 = 0.52 and moves in by that much.
  Path_Info[route]->Keep_Inside(camera ? camera->Position().x : 0.0f, kFieldHalfWidth);
}

void Map_PathCount::Path_Info_Off() {
  for (auto& icon : Path_Info)
    if (icon) icon->object().SetActive(false);
}
