/*
 * Claims the scene's single instance, zeroes the counter and then adds each frame's delta.
 */
#include "battle/flow/Ingame_Timer.h"

#include "engine/core/Singleton.h"
#include "engine/core/World.h"

engine::Handle<Ingame_Timer> Ingame_Timer::inst;

void Ingame_Timer::OnStart() {
  engine::ClaimSceneSingleton(inst, *this);
  Timer = 0.0f;
}

void Ingame_Timer::OnFrame() {
  Timer += world().time().delta;
}
