#pragma once
// G33, unit type 312 (legend): a plain shooter that never fills a gauge. Dragged onto a unit
// of its own star it turns into a copy of that unit; two of them below star 5 merge as any
// pair does. The drag of the unit base highlights every unit of its star for copying.
#include "battle/units/Tower_Template.h"

class Tower_29 final : public Tower_Template {
 public:
  Tower_29() : Tower_Template(Shot_Loop::Plain) {}

  // Never reckoned: the figures it was made with stay.
  void SetSkillAtt() override {}
  void SetSkillAbility() override {}
  void Start_Skill() override { Animate("Shot"); }
};
