#pragma once
// Magnet, unit type 101 (magic): fills its gauge with plain shots, then sends one magnet shot at
// its target. The shot strikes for the attack and leaves a swirl that pulls the monsters around
// it three times, hurting each for the skill attack.
#include "battle/units/Tower_Template.h"

class Explosion_Magnetic;

class Tower_08 final : public Tower_Template {
 public:
  engine::Handle<Explosion_Magnetic> Skill_Explosion;  // the swirl; Skill_Bullet is the shot

  Tower_08() : Tower_Template(Shot_Loop::Gauge) {}

  void CreatePools() override;
  void Start_Skill() override;
  // The swirl at `pos`, pulling with the skill attack as it is now.
  void Skill_Explosion_Play(glm::vec3 pos);
  // Impacts carry the unit's attack.
  void ExplosionEffect_Play(glm::vec3 pos) override;

  void OnStart() override;

 protected:
  void OnDestroyed() override;
};
