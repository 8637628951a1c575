/*
 * Recomputes the skill attack, then hands the bullet its hit and poison figures separately.
 */
#include "battle/units/Tower_06.h"

#include "battle/board/Bullet.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"

void Tower_06::Fire(Bullet& bullet) {
  SetSkillAtt();
  bullet.SetTarget_Poison(object().Position(), *Target, Att, Att_Skill);
}
