#pragma once
// Jim, unit type 305 (legend): a plain shooter with no skill and no gauge. Merging two of his
// units grants the battle a random bonus, which the drop of the unit base hands out.
#include "battle/units/Tower_Template.h"

class Tower_22 final : public Tower_Template {
 public:
  Tower_22() : Tower_Template(Shot_Loop::Plain) {}

  // Never reckoned: the panel shows 0 for both.
  void SetSkillAtt() override {}
  void SetSkillAbility() override {}
};
