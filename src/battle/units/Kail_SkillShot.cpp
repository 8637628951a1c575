#include "battle/units/Kail_SkillShot.h"

#include "battle/units/Tower_24.h"

void Kail_SkillShot::Land(Tower& owner) {
  if (auto* kail = dynamic_cast<Tower_24*>(&owner)) kail->SetSkill(GoalPos);
}
