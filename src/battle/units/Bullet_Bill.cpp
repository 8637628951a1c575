/*
 * Pays out a landed hit through whichever of the unit, the sound manager and the battle still
 * exist; a Gold of 7.9 adds 7.
 */
#include "battle/units/Bullet_Bill.h"

#include "battle/Battle_Hub.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/units/Tower_19.h"
#include "engine/core/Object.h"

void Bullet_Bill::Struck(Monster& /*target*/) {
  if (Tower_19* owner = Parents.Get()) owner->SkillExplosion_Play(object().Position());
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Bill_Skill();
  if (Battle_Hub* hub = Battle_Hub::Current()) hub->AddGold(static_cast<int>(Gold));
}
