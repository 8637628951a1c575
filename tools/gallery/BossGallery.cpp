// The contact sheet of the battle's big figures at their size in the game: the fifteen stage
// bosses in one facing, over the land, with every unit's art beside them for scale. Run it in a
// window, or write a PNG:
//   morvandel-boss-gallery --screenshot bosses.png [--facing side|back]

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <string>

#include "battle/bosses/Boss_Catalog.h"
#include "battle/bosses/Stage_Boss.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Theme.h"
#include "gallery/Showcase.h"

namespace {

constexpr int kColumns = 4;
constexpr float kColumnStep = 2.6f;  // world units
constexpr float kRowStep = 2.75f;
constexpr float kTopRow = 6.6f;
constexpr float kUnitRow = -7.6f;
constexpr float kUnitScale = 0.55f;  // as the board draws a unit
constexpr int kUnitArt = 6;          // the unit pictures drawn so far

engine::Sprite Art(const std::string& name) {
  return engine::TextureStore::Instance()->Get(name);
}

void Stage(engine::World& world, const std::string& facing) {
  engine::Object& camera = world.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>().SetBackground(engine::theme::kDuskDeep);
  engine::Object& land = world.CreateObject("Land");
  land.AddComponent<engine::SpriteRenderer>(Art("battle/land/meadow_ground"))
      .SetSortingLayer(engine::SortingLayer::kBackground);
  land.SetLocalScale(glm::vec3(4.0f));
  for (int number = 0; number < boss_catalog::kBossCount; ++number) {
    engine::Object& o = world.Instantiate([number](engine::World& w) -> engine::Object& {
      return boss_catalog::BuildBoss(w, number);
    });
    const int column = number % kColumns;
    const int row = number / kColumns;
    o.SetPosition({(static_cast<float>(column) - 1.5f) * kColumnStep,
                   kTopRow - static_cast<float>(row) * kRowStep, 0.0f});
    o.SetLocalScale(glm::vec3(Monster_Ctr::kPoolScale));
    auto* boss = o.GetComponent<Stage_Boss>();
    if (facing == "side")
      boss->Monster_Dir = Monster_Dir::Dir_Left;
    else if (facing == "back")
      boss->Monster_Dir = Monster_Dir::Dir_Back;
    boss->SetMonsterAni(Monster_Ani::Ani_Walk);
  }
  for (int i = 0; i < kUnitArt; ++i) {
    engine::Object& unit = world.CreateObject("Unit");
    unit.AddComponent<engine::SpriteRenderer>(Art(fmt::format("battle/units/tower_{:02}", i + 1)));
    unit.SetPosition({(static_cast<float>(i) - 2.5f) * 1.6f, kUnitRow, 0.0f});
    unit.SetLocalScale(glm::vec3(kUnitScale));
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  std::string facing = "front";
  int frames = 0;
  CLI::App cli{"The fifteen stage bosses and the units' art at their size in the game."};
  cli.add_option("--screenshot", screenshot, "Save a frame as this PNG");
  cli.add_option("--frames", frames, "Quit after this many frames");
  cli.add_option("--facing", facing, "front, side or back");
  CLI11_PARSE(cli, argc, argv);
  if (!screenshot.empty() && frames == 0) frames = 20;
  return RunShowcase({screenshot, frames},
                     [facing](engine::World& world) { Stage(world, facing); });
}
