/*
 * Deactivates its object when Active_Off is called, directly or by name through the method table.
 */
#include "battle/flow/Active.h"

#include "engine/core/Object.h"

ENGINE_METHOD_TABLE(Active, Component, {"Active_Off", &Active::Active_Off})

void Active::Active_Off() {
  object().SetActive(false);
}
