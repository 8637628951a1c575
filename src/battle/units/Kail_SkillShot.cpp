/*
 * The unit's handle gives the launch point and takes the landing; without the unit the stone
 * starts from its own place and calls down no rock.
 */
#include "battle/units/Kail_SkillShot.h"

#include "battle/units/Tower_24.h"
#include "engine/core/Object.h"

void Kail_SkillShot::OnStart() {
  if (Tower_24* owner = Parents.Get()) OriginPos = owner->object().Position();
}

void Kail_SkillShot::ShotSkillShot(glm::vec3 goal) {
  Tower_24* owner = Parents.Get();
  Throw(owner ? owner->object().Position() : object().Position(), goal);
}

void Kail_SkillShot::Landed(glm::vec3 goal) {
  if (Tower_24* owner = Parents.Get()) owner->SetSkill(goal);
}
