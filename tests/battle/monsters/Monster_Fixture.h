/*
 * Drives the monster code in a small world where time moves only when a test steps it. SetUp
 * writes the route tables and adds the hub, routes, balance and stage data; a test can then edit
 * that data, call MakeSpawner and let Run pass the time. Monsters report to the hub, which hands
 * live-list calls on to the spawner and keeps other reports as counters and lists for the test to
 * read.
 */
#pragma once
// A battle for the monsters' tests: a hub that records what monsters tell it, two routes read
// from stage tables, the balance defaults, and templates for each kind.
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "battle/Battle_Fixture.h"
#include "battle/board/Map_MonsterPath.h"
#include "battle/board/Map_PathCount.h"
#include "battle/monsters/MonsterBalance.h"
#include "battle/monsters/Monster_Animation.h"
#include "battle/monsters/Monster_Boss.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/monsters/Monster_MidBoss.h"
#include "battle/monsters/Monster_Normal.h"
#include "battle/monsters/PathData_Manager.h"
#include "engine/animation/Animator.h"

// Calls that go on to the spawner check for it first, so a monster can be tested without one.
class Monster_Hub final : public Battle_Hub {
 public:
  Battle_Rules rules;
  // Adds up the amounts passed to SetGoalLife, starting from 0, so it shows the change and not the
  // life left.
  int goal_life = 0;
  int waves_ended = 0;
  int league_ends = 0;
  int stuns = 0;
  std::vector<int> numbers;
  std::vector<int> boss_icons;
  const Battle_Rules& Rules() const override { return rules; }
  void StartWave() override {
    bStartWave = true;
    if (Monster_Ctr) Monster_Ctr->StartWave();
  }
  void EndWave() override { ++waves_ended; }
  void SetGoalLife(int amount) override { goal_life += amount; }
  void AddLiveMonster(Monster& monster) override {
    if (Monster_Ctr) Monster_Ctr->AddLiveMonster(monster);
  }
  void RemoveLiveMonster(Monster& monster) override {
    if (Monster_Ctr) Monster_Ctr->RemoveLiveMonster(monster);
  }
  void EndLeagueMode() override { ++league_ends; }
  void Stun_AllTower(float) override { ++stuns; }
  void SetBossInfo(int boss) override { boss_icons.push_back(boss); }
  // Erases every entry of that number, so two icons of the same boss go together.
  void RemoveBossInfo(int boss) override { std::erase(boss_icons, boss); }
  void ShowDamage(glm::vec3, int damage, bool) override { numbers.push_back(damage); }
};

// Without clips the body gets neither an Animator nor a Monster_Animation; the spawner's templates
// below are made that way.
template <class Kind>
engine::Object& MakeMonster(engine::World& world, Monster_Type type = Monster_Type::Monster_Normal,
                            std::shared_ptr<const engine::AnimatorController> clips = nullptr) {
  engine::Object& root = world.CreateObject("Monster");
  root.SetTag("Monster");
  engine::Object& body = world.CreateObject("Body", &root);
  auto& monster = root.AddComponent<Kind>();
  monster.BodyObject = &body;
  if (clips) {
    auto& animator = body.AddComponent<engine::Animator>(clips);
    monster.Body_Ani = &animator;
    body.AddComponent<Monster_Animation>().Parents = &monster;
  }
  monster.SetType(type);
  return root;
}

class Monster_Fixture : public Battle_Fixture {
 protected:
  void SetUp() override {
    Battle_Fixture::SetUp();
    // Route 1 turns twice; route 2 walks straight down.
    WriteTable("Part_1/Stage1/PathCount_1", "Count\n2\n");
    WriteTable("Part_1/Stage1/MonsterPath_1_1",
               "Index,PositionX,PositionY,PositionZ\n0,0,0,0\n1,1,0,0\n2,1,1,0\n3,3,1,0\n");
    WriteTable("Part_1/Stage1/MonsterPath_1_2",
               "Index,PositionX,PositionY,PositionZ\n0,0,4,0\n1,0,2,0\n2,0,0,0\n");
    auto& ingame = world.CreateObject("Ingame");
    hub = &ingame.AddComponent<Monster_Hub>();
    world.CreateObject("Routes").AddComponent<Map_PathCount>();
    world.CreateObject("Balance").AddComponent<MonsterBalance>();
    data = &world.CreateObject("PathData").AddComponent<PathData_Manager>();
    world.Tick(0.0);
  }

  // Frames of `seconds` each until `total` seconds of real time have passed.
  void Run(float total, float frame = 0.02f) {
    // The small tolerance keeps rounding in t from adding a frame. A total that is not a whole
    // number of frames is rounded up: Run(1.05) takes 53 frames of 0.02 s, which is 1.06 s.
    for (float t = 0.0f; t < total - 1e-5f; t += frame) {
      clock.Advance(frame);
      world.Tick(frame);
    }
  }

  Monster_Ctr& MakeSpawner() {
    auto& ctr = world.CreateObject("Monster_Ctr").AddComponent<Monster_Ctr>();
    // The pools are filled during the tick below, so the templates and the hub's link to the
    // spawner are set before it.
    ctr.Pre_Monster = {
        [](engine::World& w) -> engine::Object& { return MakeMonster<Monster_Normal>(w); },
        [](engine::World& w) -> engine::Object& { return MakeMonster<Monster_Normal>(w); },
        [](engine::World& w) -> engine::Object& { return MakeMonster<Monster_Normal>(w); },
        [](engine::World& w) -> engine::Object& { return MakeMonster<Monster_MidBoss>(w); }};
    for (auto& boss : ctr.Pre_BossMonster)
      boss = [](engine::World& w) -> engine::Object& { return MakeMonster<Monster_Boss>(w); };
    hub->Monster_Ctr = &ctr;
    world.Tick(0.0);
    return ctr;
  }

  Monster_Hub* hub = nullptr;
  PathData_Manager* data = nullptr;
};
