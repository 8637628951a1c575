#include "battle/Battle_Scene.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "battle/Battle_Field.h"
#include "battle/Battle_Scene_Data.h"
#include "battle/Battle_Scene_Parts.h"
#include "battle/board/CreateTower.h"
#include "battle/board/GroundFire_Ctr.h"
#include "battle/board/Hammer_Ctr.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/Map_Scenery.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/board/Stage_Tables.h"
#include "battle/board/Swamp_Ctr.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/board/Tower_View.h"
#include "battle/board/Unit_Hud_View.h"
#include "battle/bosses/Boss_Catalog.h"
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Camera_Effect.h"
#include "battle/flow/Effect_View.h"
#include "battle/flow/EtcEffect_Ctr.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Quast_Manager.h"
#include "battle/monsters/MonsterBalance.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/monsters/PathData_Manager.h"
#include "battle/units/Hero_Units_View.h"
#include "battle/units/Unit_Catalog.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Theme.h"
#include "league/League_Battle_View.h"

namespace {

constexpr int kHudCanvasOrder = 0;

// The game data and the profile live for the whole run. A battle entered straight from the
// command line finds neither, so it makes them with the default profile and the shipped card
// table.
void EnsureGameData(engine::World& world) {
  if (!Data_Manager::inst) {
    engine::Object& managers = world.CreateObject("Game_Data");
    managers.AddComponent<Data_Manager>();
    managers.AddComponent<Player_Manager>();
    Player_Manager::inst->SetDefaultInfo();
  }
  if (Data_Manager::inst->TowerInfo_List.empty()) {
    const auto table = engine::Assets::ReadFile("tables/Tower_Info.json");
    Data_Manager::inst->SetData_Common_TowerInfo(
        nlohmann::json::parse(table.value_or("[]"), nullptr, false));
  }
}

}  // namespace

void BuildStoryBattle(engine::World& world, int part) {
  EnsureGameData(world);
  Data_Manager& data = *Data_Manager::inst;
  data.Select_Part = part;
  // The story part the lobby shows stays as it was through a league run.
  if (Player_Manager::inst && part < Stage_Tables::kFirstLeaguePart)
    Player_Manager::inst->SelectPart = part;
  const int stage = data.Select_Stage;

  const Land_Look& land = LandOf(part);

  // Every table is read before anything is built, so a bad one stops the battle whole.
  std::string error;
  std::optional<Battle_Part_Data> waves = ReadPartWaves(part, error);
  if (waves && !waves->Waves.Stage(stage)) {
    error = fmt::format("stages/{}/Waves.json: there is no stage {}",
                        Stage_Tables::PartFolder(part), stage);
    waves.reset();
  }
  MonsterBalance balance_values;
  // A league map has one endless spawner with its own tuning instead of waves.
  const bool league = part >= Stage_Tables::kFirstLeaguePart;
  League_Spawn league_tuning;
  if (league && waves && !ReadLeagueSpawn(part, league_tuning, error)) waves.reset();
  if (waves && ReadBalance(part, balance_values, error))
    error = Stage_Tables::CheckStage(Stage_Tables::StageFolder(part, stage), stage,
                                     {.Back_Templates = 1,
                                      .Road_Templates = 1,
                                      .Object_Templates = static_cast<int>(land.props.size())});
  else if (error.empty())
    error = "the part's data could not be read";
  if (!error.empty()) {
    BuildStageError(world, error);
    return;
  }

  engine::Object& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>().SetBackground(engine::theme::kDuskDeep);
  camera.AddComponent<Camera_Effect>();

  // Data first, so that whatever starts after it finds the tables in place.
  engine::Object& scene_data = world.CreateObject("Scene_Data");
  auto& wave_data = Part<PathData_Manager>(world, scene_data, "PathData_Manager");
  wave_data.Part_Data = waves->Waves;
  wave_data.Normal = waves->Endless.Normal;
  wave_data.Speed = waves->Endless.Speed;
  wave_data.Slow = waves->Endless.Slow;
  wave_data.MidBoss = waves->Endless.MidBoss;
  wave_data.Boss = waves->Endless.Boss;
  auto& balance = Part<MonsterBalance>(world, scene_data, "MonsterBalance");
  CopyBalance(balance, balance_values);

  // The field, back to front: land, roads, board, props; then the actors on it.
  const Battle_Field parts = BuildBattleField(world, land, part);
  Tile_Ctr& board = parts.board;
  Map_PathCount& routes = parts.routes;
  Goal& goal = parts.goal;
  Tower_Ctr& units = parts.units;
  Monster_Ctr& spawner = parts.spawner;
  Swamp_Ctr& swamps = parts.swamps;
  if (league) {
    // League monsters walk their ring until the run ends.
    spawner.MoveEnd_State = Monster_MoveEnd_State::State_LoopMove;
    spawner.League_Tuning = league_tuning;
  }

  engine::Object& ingame = world.CreateObject("Ingame_Manager");
  auto& hub = ingame.AddComponent<Ingame_Manager>(Ingame_Manager::StageRules(part, stage));
  hub.Tile_Ctr = &board;
  hub.Tower_Ctr = &units;
  hub.Monster_Ctr = &spawner;
  hub.Path_Ctr = &routes;
  hub.Swamp_Ctr = &swamps;
  hub.Goal = &goal;
  hub.Part1_StartSoul = waves->StartSoul;
  hub.Part1_WaveAddSoul = waves->WaveAddSoul;
  // Known before the first wave, so that the battle opens the league's buff picker.
  hub.League = league;

  engine::Object& canvas = world.CreateObject("Canvas");
  engine::Canvas::Add(canvas, kHudCanvasOrder);
  hub.UI_Hide = &world.CreateObject("UI_Hide", &canvas);
  hub.UI_Hide->SetActive(false);
  BuildUnitHud(canvas, hub);
  LoadUnitStars(hub);
  if (hub.Create_Btn) hub.Create_Btn_View = &hub.Create_Btn->object();
  // The repair popup is modal: it sits with the other popups, over the wave banners.
  BuildRepairPopup(BuildBattleHud(canvas, hub), hub);
  if (league) BuildLeagueBattleParts(canvas, hub, parts.skills);
}
