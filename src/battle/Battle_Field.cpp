/*
 * Assembles the playing field of a battle under one "Ingame_Layer" object and returns its main
 * pieces together. Each piece is created first and then given the templates or builder functions
 * it works from, so most steps here are pairs of creation and setup. CopyBalance stands apart and
 * transfers monster balance values from one set to another.
 */
#include "battle/Battle_Field.h"

#include "battle/Battle_Scene_Parts.h"
#include "battle/board/GroundFire_Ctr.h"
#include "battle/board/Hammer_Ctr.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/Map_Scenery.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/board/Swamp_Ctr.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/board/Tower_View.h"
#include "battle/bosses/Boss_Catalog.h"
#include "battle/flow/Effect_View.h"
#include "battle/flow/EtcEffect_Ctr.h"
#include "battle/flow/Goal.h"
#include "battle/monsters/MonsterBalance.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/units/Hero_Units_View.h"
#include "battle/units/Unit_Catalog.h"

namespace {

// Where the keep stands: at the routes' last waypoint, just above the summon button.
constexpr glm::vec3 kGoalPosition{0.0f, -3.6f, 0.0f};

}  // namespace

// The land look shapes the background, roads, board and props, while boss_part affects only the
// stage boss templates.
Battle_Field BuildBattleField(engine::World& world, const Land_Look& land, int boss_part) {
  engine::Object& field = world.CreateObject("Ingame_Layer");
  // Background, roads and props are set up in passing and are not part of the result; they are
  // reached through the field object.
  SetBackTemplates(Part<Map_Back>(world, field, "Map_Back"), land);
  SetRoadTemplates(Part<Map_Load>(world, field, "Map_Load"), land);
  auto& board = Part<Tile_Ctr>(world, field, "Tile_Ctr");
  SetBoardTemplates(board, land);
  SetPropTemplates(Part<Map_Object>(world, field, "Map_Object"), land);
  auto& routes = Part<Map_PathCount>(world, field, "Map_PathCount");
  BuildRouteIcons(routes);

  engine::Object& goal_object = world.CreateObject("Goal", &field);
  goal_object.SetPosition(kGoalPosition);
  auto& goal = goal_object.AddComponent<Goal>();
  BuildGoalView(goal);

  auto& units = Part<Tower_Ctr>(world, field, "Tower_Ctr");
  // Stores the builder function itself without calling it, so this step places no unit.
  units.Pre_Tower = BuildUnit;
  auto& spawner = Part<Monster_Ctr>(world, field, "Monster_Ctr");
  SetMonsterTemplates(spawner);
  SetStageBossTemplates(spawner, boss_part);
  // The stage bosses' marker, strike, destruction and summon effects, and the merge bonus's.
  auto& extras = Part<EtcEffect_Ctr>(world, field, "Etc");
  // The effects get the extras object as well as the world, so that component must exist before
  // any of them is built. The two lists are kept on it, whereas BuildBossFall leaves nothing to
  // store here.
  extras.Effect_List = BuildBossEffects(world, extras.object());
  extras.JimEffect_List = BuildJimEffects(world, extras.object());
  BuildBossFall(world, extras.object());
  auto& swamps = Part<Swamp_Ctr>(world, field, "Swamp_Ctr");
  auto& fires = Part<GroundFire_Ctr>(world, field, "GroundFire_Ctr");
  auto& hammers = Part<Hammer_Ctr>(world, field, "Hammer_Ctr");
  // Takes all three hazard controllers in one call, so it has to follow the creation of the last
  // of them.
  SetHazardTemplates(swamps, fires, hammers);
  // The skill objects that outlive their act; units fill the pools as they are placed.
  auto& skills = Part<Skill_Ctr>(world, field, "Skill_Ctr");
  // Like the unit builder above, the mine builder is only stored here and not run.
  skills.Pre_Mine = BuildRocconMine;
  BuildHeroSkillParts(world, field, skills);
  // The values are matched by position, so this order must follow that of Battle_Field; a piece
  // added there needs its place here too.
  return {field, board, routes, goal, units, spawner, extras, swamps, fires, hammers, skills};
}

// Copies eleven named values one by one and leaves anything else in the target as it is. A balance
// value added later is not carried over until it gets a line here.
void CopyBalance(MonsterBalance& to, const MonsterBalance& from) {
  to.Normal = from.Normal;
  to.Speed = from.Speed;
  to.Slow = from.Slow;
  to.MidBoss = from.MidBoss;
  to.Boss = from.Boss;
  // Base and per-stage attack values are copied for the normal, mid-boss and boss kinds; Speed and
  // Slow have no such lines.
  to.Normal_BaseAtt = from.Normal_BaseAtt;
  to.MidBoss_BaseAtt = from.MidBoss_BaseAtt;
  to.Boss_BaseAtt = from.Boss_BaseAtt;
  to.Normal_StageAtt = from.Normal_StageAtt;
  to.MidBoss_StageAtt = from.MidBoss_StageAtt;
  to.Boss_StageAtt = from.Boss_StageAtt;
}
