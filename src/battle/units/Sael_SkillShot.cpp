/*
 * Each throw reads the unit's place afresh, so a unit moved since OnStart throws from where it
 * stands now; a landing without the unit forms no cloud.
 */
#include "battle/units/Sael_SkillShot.h"

#include "battle/units/Tower_27.h"
#include "engine/core/Object.h"

void Sael_SkillShot::OnStart() {
  if (Tower_27* owner = Parents.Get()) OriginPos = owner->object().Position();
}

void Sael_SkillShot::ShotSkillShot(glm::vec3 goal) {
  Tower_27* owner = Parents.Get();
  Throw(owner ? owner->object().Position() : object().Position(), goal);
}

void Sael_SkillShot::Landed(glm::vec3 goal) {
  if (Tower_27* owner = Parents.Get()) owner->SetSkill(goal);
}
