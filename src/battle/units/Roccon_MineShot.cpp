/*
 * The landing rings with the same sound as Frank's trap and lays the mine through the unit; if the
 * unit is gone, the sound still plays but no mine appears.
 */
#include "battle/units/Roccon_MineShot.h"

#include "battle/flow/Sound_3_Manager.h"
#include "battle/units/Tower_14.h"
#include "engine/core/Object.h"

void Roccon_MineShot::OnStart() {
  if (Tower_14* owner = Parents.Get()) OriginPos = owner->object().Position();
}

void Roccon_MineShot::ShotMine(glm::vec3 goal) {
  Tower_14* owner = Parents.Get();
  Throw(owner ? owner->object().Position() : object().Position(), goal);
}

void Roccon_MineShot::Landed(glm::vec3 goal) {
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Frank_MineSet();
  if (Tower_14* owner = Parents.Get()) owner->SetMine(goal);
}
