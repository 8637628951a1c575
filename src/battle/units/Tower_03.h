#pragma once
// Feng, unit type 02 (animal): fills its gauge with plain shots, then blows every monster within
// its range back along the route by its skill attack. Its skill attack does not grow with stars.
#include "battle/units/Tower_Template.h"

class Tower_03 final : public Tower_Template {
 public:
  Tower_03() : Tower_Template(Shot_Loop::Gauge) { Skill_Att_Star_Term = false; }

  void CreatePools() override;
  // The gust's radius: the unit's current range.
  void SetSkillAbility() override;
  void Start_Skill() override;
};
