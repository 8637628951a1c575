#pragma once
// A battle for the skill-pool, meteor, effect and shake tests: the shots' recording monsters
// held in a real spawner's pool, so the monster-wide strikes reach them as in a battle.
#include "battle/board/Meteo.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/shots/Shots_Fixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

class Shots2_Fixture : public Shots_Fixture {
 protected:
  void SetUp() override {
    Shots_Fixture::SetUp();
    hub = &MakeHub();
    spawner = &world.CreateObject("Monster_Ctr").AddComponent<Monster_Ctr>();
    hub->Monster_Ctr = spawner;
    world.Tick(0.0);
  }

  // A monster on the field, in the spawner's normal pool.
  Record_Monster& FieldMonster(glm::vec3 pos = {}) {
    Record_Monster& monster = MakeMonster(pos);
    spawner->NormalMonster_List.emplace_back(&monster);
    return monster;
  }

  // A meteor like the scene's: the rock's sprite and an impact burst that ends by itself.
  static engine::Object& BuildMeteor(engine::World& w) {
    engine::Object& root = w.CreateObject("Meteo");
    auto& meteor = root.AddComponent<Meteo>();
    meteor.Sprite = &root.AddComponent<engine::SpriteRenderer>();
    engine::Object& impact = w.CreateObject("Explotion", &root);
    engine::ParticleSettings burst;
    burst.duration = 0.1f;
    burst.play_on_awake = false;
    burst.start_lifetime = {0.5f, 0.5f};
    burst.rate = 0.0f;
    burst.bursts = {{0.0f, 4}};
    impact.AddComponent<engine::ParticleSystem>(burst);
    meteor.Explotion = &impact;
    return root;
  }

  // Real time in frames of at most `frame` seconds.
  void Run(float seconds, float frame = kFrame) {
    for (; seconds > 1e-5f; seconds -= frame) world.Tick(std::min(seconds, frame));
  }

  Test_Hub* hub = nullptr;
  Monster_Ctr* spawner = nullptr;
};
