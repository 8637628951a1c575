/*
 * Plays the owner's impact at the shot's position, if there is an owner.
 */
#include "battle/units/skills/Impact_Shot.h"

#include "battle/board/Tower.h"
#include "engine/core/Object.h"

void Impact_Shot::Struck(Monster& /*target*/) {
  if (Tower* owner = MyParents.Get()) owner->ExplosionEffect_Play(object().Position());
}
