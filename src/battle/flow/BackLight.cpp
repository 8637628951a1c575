/*
 * Adds a step scaled by frame time, so the turning speed does not depend on the frame rate.
 */
#include "battle/flow/BackLight.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

void BackLight::OnFrame() {
  object().SetLocalRotation(object().LocalRotation() + kDegreesPerSecond * world().time().delta);
}
