#pragma once
// A battle world for the projectile, effect and hazard tests: monsters that only record what
// reaches them, a unit that counts its impact effects, and frames of a fixed length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Battle_Fixture.h"
#include "battle/board/Tower.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/particles/Particles.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"

class Record_Monster final : public Monster {
 public:
  float taken = 0.0f;
  int hits = 0;
  float booked = 0.0f;
  float poison = 0.0f;
  int knockbacks = 0;
  std::vector<glm::vec3> pulls;
  void GetDemage(float damage, bool, bool, bool, bool, bool) override {
    taken += damage;
    ++hits;
  }
  void GetCheckDamage(float damage) override { booked += damage; }
  void GetPoisonDamage(float damage) override { poison = damage; }
  void KnockbackMonster(float, float) override { ++knockbacks; }
  void MagneticMove(glm::vec3 pos, float damage) override {
    pulls.push_back(pos);
    GetDemage(damage, false, false, false, false, false);
  }
};

class Record_Tower final : public Tower {
 public:
  std::vector<glm::vec3> effects;
  int chains = 0;
  void ExplosionEffect_Play(glm::vec3 pos) override { effects.push_back(pos); }
  void ChaingLight_Play() override { ++chains; }
};

class Shots_Fixture : public Battle_Fixture {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    Battle_Fixture::SetUp();
    engine::Particles::Of(world);
    engine::Physics::Of(world);
  }

  // A monster on the field at `pos`, on the monster layer, with a body of `radius`.
  Record_Monster& MakeMonster(glm::vec3 pos, std::string name = "Monster", float radius = 0.3f) {
    engine::Object& object = world.CreateObject(std::move(name));
    object.SetLayer(8);
    object.SetPosition(pos);
    object.AddComponent<engine::CircleCollider>(radius);
    auto& monster = object.AddComponent<Record_Monster>();
    monster.InScreen = true;
    return monster;
  }

  Record_Tower& MakeTower() { return world.CreateObject("Tower").AddComponent<Record_Tower>(); }

  // A projectile object of kind T with a small trigger, idle, owned by `owner`.
  template <class T>
  T& MakeBullet(Record_Tower& owner) {
    engine::Object& object = world.CreateObject("Bullet");
    auto& collider = object.AddComponent<engine::CircleCollider>(0.1f);
    collider.SetTrigger(true);
    auto& bullet = object.AddComponent<T>();
    bullet.MyParents = &owner;
    bullet.Init();
    return bullet;
  }

  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) world.Tick(seconds);
  }
};
