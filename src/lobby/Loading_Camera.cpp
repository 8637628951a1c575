/*
 * Claims each newly created camera for the persistent singleton slot `inst`.
 */
#include "lobby/Loading_Camera.h"

#include "engine/core/Singleton.h"

engine::Handle<Loading_Camera> Loading_Camera::inst;

void Loading_Camera::OnCreated() {
  engine::ClaimPersistentSingleton(inst, *this);
}
