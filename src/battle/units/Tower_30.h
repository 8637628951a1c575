#pragma once
// MuMu, unit type 313 (legend): fills its gauge with plain shots, then adds the whole part of
// its skill ability, reckoned as the skill is readied, to the gauges of the units on its four
// neighbouring tiles, never past their thresholds. It gains nothing itself.
#include "battle/units/Tower_Template.h"

class Tower_30 final : public Tower_Template {
 public:
  engine::Handle<engine::ParticleSystem> Ps_SkillEffect;

  Tower_30() : Tower_Template(Shot_Loop::Gauge) {}

  void SetSkillAtt() override {}
  void Start_Skill() override;

 protected:
  void Before_Ready() override { SetSkillAbility(); }
};
