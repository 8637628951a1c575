// A battle frame of stage 1-1 with its board full of hero and legend units: every unit shooting
// and firing its skill, traps, rocks, clouds, swords and meteors on the field, and the spawner's
// monsters walking all three routes. The steady frame should stay far inside a 60 Hz frame.

#include <benchmark/benchmark.h>

#include "app/scenes/SceneList.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/units/Tower_Template.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFirstHeroCard = 16;
constexpr int kHeroCards = 14;
constexpr int kMonsterHp = 1000000;  // nobody dies: the field stays busy

void FillBoard(engine::World& world) {
  Ingame_Manager& hub = *Ingame_Manager::inst;
  hub.EndGame = true;  // the battle's own waves stay out of it
  hub.bStartWave = true;
  Player_Manager& player = *Player_Manager::inst;
  player.UserCard.resize(Data_Manager::inst->TowerInfo_List.size());
  for (auto& card : player.UserCard) card.Level = 1;
  const auto& cards = Data_Manager::inst->TowerInfo_List;
  for (int n = 0;; ++n) {
    const auto tile = hub.Tile_Ctr->PickCreateTile();
    if (!tile) break;
    const int card = kFirstHeroCard + n % kHeroCards;
    hub.Tower_Ctr->CreateTower(hub.Tile_Ctr->GetTilePos(tile->Zone, tile->Tile), tile->Zone,
                               tile->Tile, *cards[static_cast<size_t>(card)], card, 1 + n % 5, 0,
                               false);
  }
  int sent = 0;
  for (auto& handle : hub.Monster_Ctr->NormalMonster_List) {
    if (Monster* monster = handle.Get()) monster->SetMovePath(sent++ % 3, kMonsterHp);
    for (int i = 0; i < 20; ++i) world.Tick(kFrame);
  }
  for (const auto& unit : hub.Tower_Ctr->Tower_List) unit->Start_Shot();
}

void BM_LegendBoardFrame(benchmark::State& state) {
  engine::ManualClock clock;
  engine::World world{clock, 3};
  engine::tween::TweenSystem::Of(world);
  engine::AnimationSystem::Of(world);
  engine::Physics::Of(world);
  engine::Particles::Of(world);
  engine::UiSystem::Install(world);
  world.SetSceneList(GameScenes({}));
  if (!EnterStageDirectly(world, 1, 1, {})) {
    state.SkipWithError("stage 1-1 did not load");
    return;
  }
  world.Tick(kFrame);
  FillBoard(world);
  world.SetTimeScale(static_cast<float>(state.range(0)));
  for (int i = 0; i < 600; ++i) {  // ten seconds: every skill has fired at least once
    clock.Advance(kFrame);
    world.Tick(kFrame);
  }
  for (auto _ : state) {
    clock.Advance(kFrame);
    world.Tick(kFrame);
  }
  state.counters["units"] = static_cast<double>(Ingame_Manager::inst->Tower_Ctr->Tower_List.size());
}
// Argument: game speed.
BENCHMARK(BM_LegendBoardFrame)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
