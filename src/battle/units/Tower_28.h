#pragma once
// The seedling, unit type 311 (legend): a plain shooter that never fills a gauge. Dragged onto
// a unit of its own star (1 to 4) it is used up and raises that unit one star; the drag of the
// unit base highlights every unit of its star for feeding.
#include "battle/units/Tower_Template.h"

class Tower_28 final : public Tower_Template {
 public:
  Tower_28() : Tower_Template(Shot_Loop::Plain) {}

  // Never reckoned: the figures it was made with stay.
  void SetSkillAtt() override {}
  void SetSkillAbility() override {}
  void Start_Skill() override { Animate("Shot"); }
};
