/*
 * Registers Active_Off by name, so a named call can deactivate the object.
 */
#include "battle/flow/ActiveOff.h"

#include "engine/core/Object.h"

ENGINE_METHOD_TABLE(ActiveOff, Component, {"Active_Off", &ActiveOff::Active_Off})

void ActiveOff::Active_Off() {
  object().SetActive(false);
}
