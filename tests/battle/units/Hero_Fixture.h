#pragma once
// Stage 1-1's battle scene, entered as the game enters it, with hero and legend units placed on
// its board from the shipped card table, and monsters that record what reaches them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/SceneList.h"
#include "battle/Battle_World.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/monsters/Monster.h"
#include "core/records/Tower_Info.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"

// A monster that keeps what reaches it, and keeps the base's reactions to rocks and clouds.
class Probe_Monster final : public Monster {
 public:
  float taken = 0.0f;
  int hits = 0;
  float booked = 0.0f;
  int kills = 0;  // outright kills
  int stuns = 0;
  float stun_time = 0.0f;
  float slow_factor = 0.0f;  // of the last timed slow
  float slow_time = 0.0f;
  void GetDemage(float damage, bool, bool, bool, bool, bool) override {
    taken += damage;
    ++hits;
  }
  void GetCheckDamage(float damage) override { booked += damage; }
  void GetDemageInstantly(float, bool) override { ++kills; }
  void StunMonster(float timer, float damage) override {
    ++stuns;
    stun_time = timer;
    taken += damage;
  }
  void SlowMonster(float timer, float factor, float) override {
    slow_time = timer;
    slow_factor = factor;
  }
};

class Hero_Fixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  // Stage 1-1's lower zone: four tiles a row, two rows; tile 5 has three neighbours (4, 6, 1).
  static constexpr int kZone = 2;

  void SetUp() override {
    world = std::make_unique<engine::World>(clock, 11);
    AddBattleSystems(*world, errors);
    world->SetSceneList(GameScenes({}));
    ASSERT_TRUE(EnterStageDirectly(*world, 1, 1, {}));
    Run(0.2f);
    hub = Ingame_Manager::inst.Get();
    ASSERT_NE(hub, nullptr);
    hub->bStartWave = true;  // shots run; no monsters are sent, the tests bring their own
    // Every card owned at level 1, so the card-level terms add nothing.
    Player_Manager::inst->UserCard.resize(30);
    for (auto& card : Player_Manager::inst->UserCard) card.Level = 1;
  }
  void TearDown() override { world.reset(); }

  void Frame() {
    clock.Advance(kFrame);
    world->Tick(kFrame);
  }
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) Frame();
  }

  const core::Tower_Info& Card(Tower_Type type) { return *Data_Manager::inst->GetTower_Info(type); }
  // A unit of `type` and `star` on tile `tile` of the lower zone, settled on its tile and past
  // the restart of its shots that follows its arrival there.
  template <class T>
  T& Place(Tower_Type type, int star = 1, int tile = 5) {
    const core::Tower_Info& info = Card(type);
    Tower* unit = hub->Tower_Ctr->CreateTower(hub->Tile_Ctr->GetTilePos(kZone, tile), kZone, tile,
                                              info, info.Develop_Idx, star, 0, false);
    Run(0.8f);
    return dynamic_cast<T&>(*unit);
  }
  // A monster at `pos`, on the monster layer and tagged as monsters are.
  Probe_Monster& MakeMonster(glm::vec3 pos, bool in_screen = true) {
    engine::Object& object = world->CreateObject("Monster_Probe");
    object.SetLayer(8);
    object.SetTag("Monster");
    object.SetPosition(pos);
    object.AddComponent<engine::CircleCollider>(0.3f);
    auto& monster = object.AddComponent<Probe_Monster>();
    monster.InScreen = in_screen;
    return monster;
  }
  glm::vec3 Near(const Tower& unit, float dx, float dy = 0.0f) const {
    return unit.OriginPos + glm::vec3(dx, dy, 0.0f);
  }
  // Counts the battle's skill event.
  int& CountSkills() {
    auto counter = std::make_shared<int>(0);
    counters.push_back(counter);
    hub->Ac_TowerSkill.Subscribe(hub, std::function<void()>([counter] { ++*counter; }));
    return *counter;
  }

  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  Ingame_Manager* hub = nullptr;
  std::vector<std::string> errors;
  std::vector<std::shared_ptr<int>> counters;
};
