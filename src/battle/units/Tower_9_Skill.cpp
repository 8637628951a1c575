/*
 * Plays the owner's impact burst at the dart's position, not the monster's.
 */
#include "battle/units/Tower_9_Skill.h"

#include "battle/board/Tower.h"
#include "engine/core/Object.h"

void Tower_9_Skill::Struck(Monster& /*target*/) {
  if (Tower* owner = MyParents.Get()) owner->ExplosionEffect_Play(object().Position());
}
