/*
 * Registers this wave table through ClaimSceneSingleton, with inst as its slot.
 */
#include "battle/monsters/PathData_Manager.h"

#include "engine/core/Singleton.h"

engine::Handle<PathData_Manager> PathData_Manager::inst;

void PathData_Manager::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}
