#pragma once
// The managers' rule for their static instance field. A persistent manager claims the field
// when it is empty (or its holder has been destroyed) and otherwise destroys its own whole
// object, so a manager placed in several scenes exists once for the whole run.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

// Returns false, after destroying `self`'s object, when another live instance holds `inst`.
template <class T>
bool ClaimPersistentSingleton(Handle<T>& inst, T& self) {
  if (T* other = inst.Get(); other && other != &self && !other->object().Destroying()) {
    self.world().Destroy(self.object());
    return false;
  }
  inst = &self;
  self.world().DontDestroyOnLoad(self.object());
  return true;
}

// Scene managers set the field only when it is empty.
template <class T>
bool ClaimSceneSingleton(Handle<T>& inst, T& self) {
  if (T* other = inst.Get(); other && other != &self && !other->object().Destroying()) return false;
  inst = &self;
  return true;
}

}  // namespace engine
