#pragma once
// The stage bosses' tests run on the real battle scene of stage 1-1: its board, routes, units,
// goal, spawner and hub. A test sends any of the fifteen bosses (part 1's scene holds bosses
// 1_1 to 1_5; the others are made from their own templates beside them) and summons units.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/SceneList.h"
#include "battle/Battle_World.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/bosses/Boss_Catalog.h"
#include "battle/bosses/Stage_Boss.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

// Boss numbers, as the catalog counts them.
enum Boss_Number : int {
  k1_1 = 0,
  k1_2,
  k1_3,
  k1_4,
  k1_5,
  k2_1,
  k2_2,
  k2_3,
  k2_4,
  k2_5,
  k3_1,
  k3_2,
  k3_3,
  k3_4,
  k3_5,
};

class Boss_Fixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;
  // Pool numbers of the bosses a test makes beside the scene's own.
  static constexpr int kTestPool = 50;

  void SetUp() override {
    world = std::make_unique<engine::World>(clock, 11);
    AddBattleSystems(*world, errors);
    world->SetSceneList(GameScenes({}));
    ASSERT_TRUE(EnterStageDirectly(*world, 1, 1, {}));
    Run(0.1f);
    hub = Ingame_Manager::inst.Get();
    ASSERT_NE(hub, nullptr);
    spawner = hub->Monster_Ctr.Get();
    units = hub->Tower_Ctr.Get();
    ASSERT_NE(spawner, nullptr);
    hub->Ingame_Gold = 100000;
  }
  void TearDown() override { world.reset(); }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
      clock.Advance(kFrame);
      world->Tick(kFrame);
    }
  }

  // A boss made from its own template and pooled beside the scene's, not yet sent.
  template <class Kind = Stage_Boss>
  Kind& Make(int number, int pool = kTestPool) {
    engine::Object& o = world->Instantiate(
        [number](engine::World& w) -> engine::Object& { return BuildStageBoss(w, number); });
    o.SetLocalScale(glm::vec3(Monster_Ctr::kPoolScale));
    o.SetParent(spawner->Tr_Monster_Boss.Get(), true);
    o.SetActive(false);
    auto* boss = o.GetComponent<Kind>();
    EXPECT_NE(boss, nullptr);
    boss->BossIndex = pool;
    boss->SetType(Monster_Type::Monster_Boss);
    boss->SetMoveEndState(Monster_MoveEnd_State::State_BossAtk);
    spawner->Boss_List.emplace_back(boss);
    return *boss;
  }
  // Sends a boss onto `route` as a boss wave does.
  template <class Kind = Stage_Boss>
  Kind& Send(int number, int route = 0) {
    Kind& boss = Make<Kind>(number);
    SendAgain(boss, route);
    return boss;
  }
  void SendAgain(Monster& boss, int route = 0) {
    boss.object().SetActive(true);
    boss.SetMovePath(route, 0);
    hub->SetBossInfo(boss.DVIdx);
  }
  // Walks `boss` until it has reached its first waypoint and is on the field.
  void OnField(Monster& boss) {
    for (int i = 0; i < 2000 && !boss.InScreen; ++i) Run(kFrame);
    ASSERT_TRUE(boss.InScreen);
  }
  // Places the boss at the goal point as its arrival does.
  void AtGoal(Stage_Boss& boss) {
    boss.object().SetPosition(boss.MovePath.back()->Position());
    boss.PathIdx = static_cast<int>(boss.MovePath.size());
    boss.MoveCompleteAction();
  }
  // The skill as its clip plays it: the start, then frames until just past the skill moment
  // (SkillMoment) or past the clip's end (WholeSkill).
  static constexpr float kPastMoment = 0.75f;
  static constexpr float kPastClip = 1.3f;
  void SkillMoment(Stage_Boss& boss) {
    boss.Start_Skill();
    Run(kPastMoment);
  }
  void WholeSkill(Stage_Boss& boss) {
    boss.Start_Skill();
    Run(kPastClip);
  }
  void Summon(int count) {
    for (int i = 0; i < count; ++i) hub->CreateRandomTower();
  }
  std::vector<Tower*> Units() const {
    std::vector<Tower*> out;
    for (const auto& unit : units->Tower_List)
      if (unit) out.push_back(unit.Get());
    return out;
  }
  float Distance(const Monster& a, glm::vec3 b) const {
    return glm::length(glm::vec2(a.object().Position() - b));
  }

  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  Ingame_Manager* hub = nullptr;
  Monster_Ctr* spawner = nullptr;
  Tower_Ctr* units = nullptr;
  std::vector<std::string> errors;
};
