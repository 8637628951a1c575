#include "battle/units/Sael_SkillShot.h"

#include "battle/units/Tower_27.h"

void Sael_SkillShot::Land(Tower& owner) {
  if (auto* sael = dynamic_cast<Tower_27*>(&owner)) sael->SetSkill(GoalPos);
}
