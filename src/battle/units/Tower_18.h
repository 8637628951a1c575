#pragma once
// Spark, unit type 301 (legend): fills its gauge with plain shots, then drops a stun cloud on
// the monster nearest at that moment: three pulses of skill attack, each stunning for its
// skill ability in seconds.
#include "battle/units/Tower_Template.h"

class Tower_18 final : public Tower_Template {
 public:
  static constexpr float kCloudRange = 1.0f;

  Object_Template Skill_Cloud;  // carries a SparkCloud
  engine::Handle<engine::Object> Trans_Etc;

  Tower_18() : Tower_Template(Shot_Loop::Gauge) {}

  void ExplosionEffect_Play(glm::vec3 pos) override;
  void Start_Skill() override;

  void OnStart() override;
};
