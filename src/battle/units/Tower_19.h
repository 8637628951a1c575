#pragma once
// Bill, unit type 302 (legend): fills its gauge with plain shots, then fires one soul shot at
// the monster nearest at that moment; its hit deals the skill attack and pays the skill
// ability, whole, in souls.
#include "battle/units/Tower_Template.h"

class Tower_19 final : public Tower_Template {
 public:
  engine::Handle<engine::Object> SkillBullet;     // carries a Bullet_Bill
  engine::Handle<engine::Object> SkillExplosion;  // carries an Effect_Explosion

  Tower_19() : Tower_Template(Shot_Loop::Gauge) {}

  void CreatePools() override;
  void ExplosionEffect_Play(glm::vec3 pos) override;
  void Start_Skill() override;
  // The soul shot's burst, where it hit.
  void SkillExplosion_Play(glm::vec3 pos);
};
