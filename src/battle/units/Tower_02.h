#pragma once
// Neon, unit type 01 (human): fills its gauge with plain shots, then lays a poison smoke where
// its target stands, three ticks of skill attack in a radius of its skill ability.
#include "battle/units/Tower_Template.h"

class Tower_2_Skill;

class Tower_02 final : public Tower_Template {
 public:
  Tower_02() : Tower_Template(Shot_Loop::Gauge) {}

  void Start_Skill() override;

  void OnStart() override;

 protected:
  bool ShowsReadyParticles() const override { return false; }
  void OnDestroyed() override;
};
