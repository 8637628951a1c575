/*
 * The unit's handle serves both ends of the throw: it gives the launch point, with the shot's own
 * place as the fallback, and the trap is laid only while the unit exists.
 */
#include "battle/units/Frank_MineShot.h"

#include "battle/flow/Sound_3_Manager.h"
#include "battle/units/Tower_17.h"
#include "engine/core/Object.h"

void Frank_MineShot::OnStart() {
  if (Tower_17* owner = Parents.Get()) OriginPos = owner->object().Position();
}

void Frank_MineShot::ShotMine(glm::vec3 goal) {
  Tower_17* owner = Parents.Get();
  Throw(owner ? owner->object().Position() : object().Position(), goal);
}

void Frank_MineShot::Landed(glm::vec3 goal) {
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Frank_MineSet();
  if (Tower_17* owner = Parents.Get()) owner->CreateMine(goal);
}
