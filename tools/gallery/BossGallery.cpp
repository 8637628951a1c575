// The contact sheet of the battle's big figures at their size in the game: the fifteen stage
// bosses in one facing, over the land, with every unit's art beside them for scale; or stage
// 1-1 itself with units on the board and its five bosses on the roads. Run it in a window, or
// write a PNG:
//   morvandel-boss-gallery --screenshot bosses.png [--facing side|back] [--gauges]
//                          [--battle [--fall]]
// With --gauges each boss of the sheet shows its health bar, as a struck boss does.

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <string>

#include "app/scenes/SceneList.h"
#include "battle/bosses/Boss_Catalog.h"
#include "battle/bosses/Stage_Boss.h"
#include "battle/flow/Ingame_Manager.h"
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
constexpr float kRowStep = 3.0f;     // room for a health bar over each head
constexpr float kTopRow = 6.6f;
constexpr float kUnitRow = -7.6f;
constexpr float kUnitScale = 0.55f;  // as the board draws a unit
constexpr int kUnitArt = 6;          // the unit pictures drawn so far

engine::Sprite Art(const std::string& name) {
  return engine::TextureStore::Instance()->Get(name);
}

constexpr float kShownHealth = 0.6f;  // the share of the bar the sheet's gauges fill

void Stage(engine::World& world, const std::string& facing, bool gauges) {
  engine::Object& camera = world.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>().SetBackground(engine::theme::kDuskDeep);
  engine::Object& land = world.CreateObject("Land");
  land.AddComponent<engine::SpriteRenderer>(Art("battle/land/meadow_ground"))
      .SetSortingLayer(engine::SortingLayer::kBackground);
  land.SetLocalScale(glm::vec3(4.0f));
  for (int number = 0; number < kStageBossCount; ++number) {
    engine::Object& o = world.Instantiate(
        [number](engine::World& w) -> engine::Object& { return BuildStageBoss(w, number); });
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
    if (gauges) {
      if (boss->Hp_Gage) boss->Hp_Gage->SetActive(true);
      if (boss->Hp_Bar) boss->Hp_Bar->SetLocalScale({kShownHealth, 1.0f, 1.0f});
    }
  }
  for (int i = 0; i < kUnitArt; ++i) {
    engine::Object& unit = world.CreateObject("Unit");
    unit.AddComponent<engine::SpriteRenderer>(Art(fmt::format("battle/units/tower_{:02}", i + 1)));
    unit.SetPosition({(static_cast<float>(i) - 2.5f) * 1.6f, kUnitRow, 0.0f});
    unit.SetLocalScale(glm::vec3(kUnitScale));
  }
}

// Sends stage 1-1's bosses once the battle is up, and lets them walk into view; with `fall`,
// the first is set down on its road in view and falls a second later.
class Boss_Parade final : public engine::Component {
 public:
  bool fall = false;
  void OnStart() override { StartRoutine(Parade()); }

 private:
  engine::Routine Parade() {
    co_await engine::RealSeconds(0.5f);
    Ingame_Manager* hub = Ingame_Manager::inst.Get();
    if (!hub) co_return;
    // An off-screen window reports no focus, which pauses the battle: look past that.
    hub->Pause_Game_Off();
    hub->Popup_List[Ingame_Manager::kPopStartBuff]->SetActive(false);
    hub->Ingame_Gold = 100000;
    for (int i = 0; i < 12; ++i) hub->CreateRandomTower();
    for (int boss = 0; boss < kBossTemplatesPerScene; ++boss) {
      Monster* sent = hub->Monster_Ctr->LoadBossMonster(boss, boss % 2, {}, -1, 0, false);
      if (fall && sent) {
        // Set down on its road halfway down the screen, rather than walked all the way there.
        const engine::Handle<Monster> falling = sent;
        co_await engine::RealSeconds(0.5f);
        if (falling && falling->MovePath.size() > 2 && falling->MovePath[2])
          falling->object().SetPosition(falling->MovePath[2]->Position());
        co_await engine::RealSeconds(1.0f);
        if (falling) falling->GetDemage(falling->Hp);
        co_return;
      }
      co_await engine::RealSeconds(2.2f);
      hub->Pause_Game_Off();
    }
    while (true) {
      for (auto& boss : hub->Monster_Ctr->Boss_List)
        if (auto* stage = dynamic_cast<Stage_Boss*>(boss.Get()); stage && stage->Use)
          stage->Start_Skill();
      co_await engine::RealSeconds(1.4f);
    }
  }
};

void StageBattle(engine::World& world, bool fall) {
  world.SetSceneList(GameScenes({}));
  EnterStageDirectly(world, 1, 1, {});
  engine::Object& parade = world.CreateObject("Parade");
  world.DontDestroyOnLoad(parade);
  parade.AddComponent<Boss_Parade>().fall = fall;
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  std::string facing = "front";
  int frames = 0;
  CLI::App cli{"The fifteen stage bosses and the units' art at their size in the game."};
  cli.add_option("--screenshot", screenshot, "Save a frame as this PNG");
  cli.add_option("--frames", frames, "Quit after this many frames");
  bool battle = false;
  cli.add_option("--facing", facing, "front, side or back");
  cli.add_flag("--battle", battle, "Stage 1-1 with its bosses walking in");
  bool fall = false;
  cli.add_flag("--fall", fall, "With --battle: the first boss falls once it is in view");
  bool gauges = false;
  cli.add_flag("--gauges", gauges, "The sheet's bosses show their health bars");
  CLI11_PARSE(cli, argc, argv);
  if (!screenshot.empty() && frames == 0) frames = battle ? 900 : 20;
  return RunShowcase({screenshot, frames}, [facing, battle, fall, gauges](engine::World& world) {
    if (battle)
      StageBattle(world, fall);
    else
      Stage(world, facing, gauges);
  });
}
