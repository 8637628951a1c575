#include "battle/units/Tower_8_Skill.h"

#include "battle/monsters/Monster.h"
#include "battle/units/Tower_08.h"
#include "engine/core/Object.h"

void Tower_8_Skill::Struck(Monster& target) {
  if (Tower_08* owner = Parents.Get()) owner->Skill_Explosion_Play(target.object().Position());
}

void Tower_8_Skill::Rest() {
  object().SetPosition(glm::vec3(0.0f));
}
