/*
 * Passes the blow to the unit's SkillDamage, or drops it once the unit is gone.
 */
#include "battle/units/Hilda_Skill.h"

#include "battle/units/Tower_21.h"

ENGINE_METHOD_TABLE(Hilda_Skill, Component, {"DamageMonster", &Hilda_Skill::DamageMonster})

void Hilda_Skill::DamageMonster() {
  if (Tower_21* owner = Parents.Get()) owner->SkillDamage();
}
