// morvandel-stage-picture: draws a story stage's map as the battle draws it (its land's ground,
// roads, tiles and broken tiles, props and the keep) with no unit, monster or HUD, and saves the
// whole canvas as a PNG. tools/map/stage_pictures.sh crops and shrinks these into the pictures
// of the stage information popup.
//
//   morvandel-stage-picture --part 2 --stage 7 --screenshot map.png

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "battle/Battle_Scene_Parts.h"
#include "battle/board/Map_Scenery.h"
#include "battle/board/Stage_Tables.h"
#include "battle/board/Tile_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Theme.h"
#include "gallery/Showcase.h"

namespace {

// The keep as the battle places it: its gate on the routes' last waypoint.
constexpr glm::vec3 kKeepPosition{0.0f, -4.0f, 0.0f};
constexpr float kKeepScale = 0.42f;

template <typename Layer>
Layer& AddLayer(engine::World& world, engine::Object& field, const char* name) {
  return world.CreateObject(name, &field).AddComponent<Layer>();
}

// Builds the stage's map; false, with the fault printed, when its tables cannot be built.
bool BuildMap(engine::World& world, int part, int stage) {
  bool built = true;
  world.SetErrorHandler([&built](const std::string& error) {
    std::fprintf(stderr, "%s\n", error.c_str());
    built = false;
  });
  engine::Object& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>().SetBackground(engine::theme::kDuskDeep);

  const Land_Look& land = LandOf(part);
  const std::string folder = Stage_Tables::StageFolder(part, stage);
  engine::Object& field = world.CreateObject("Ingame_Layer");
  auto& back = AddLayer<Map_Back>(world, field, "Map_Back");
  SetBackTemplates(back, land);
  auto& road = AddLayer<Map_Load>(world, field, "Map_Load");
  SetRoadTemplates(road, land);
  auto& board = AddLayer<Tile_Ctr>(world, field, "Tile_Ctr");
  SetBoardTemplates(board, land);
  auto& props = AddLayer<Map_Object>(world, field, "Map_Object");
  SetPropTemplates(props, land);
  built = back.Build(folder, stage) && road.Build(folder, stage) && board.Build(folder, stage) &&
          props.Build(folder, stage) && built;

  engine::Object& keep = world.CreateObject("Keep", &field);
  keep.SetPosition(kKeepPosition);
  keep.SetLocalScale(glm::vec3(kKeepScale));
  keep.AddComponent<engine::SpriteRenderer>(engine::TextureStore::Art("battle/flow/goal_keep"));
  return built;
}

}  // namespace

int main(int argc, char** argv) {
  int part = 1;
  int stage = 1;
  std::string screenshot;
  CLI::App cli{"Draws a story stage's map as a PNG of the whole canvas."};
  cli.add_option("--part", part, "Story part")->check(CLI::Range(1, 5));
  cli.add_option("--stage", stage, "Stage of the part")->check(CLI::Range(1, 15));
  cli.add_option("--screenshot", screenshot, "The PNG to write")->required();
  CLI11_PARSE(cli, argc, argv);

  bool built = false;
  // A few frames, so that every picture of the map is loaded before the one that is saved.
  const int code = RunShowcase({screenshot, 3},
                               [&](engine::World& world) { built = BuildMap(world, part, stage); });
  return built ? code : 1;
}
