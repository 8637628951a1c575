/*
 * Forwards a component's calls to its world, reached through the object it belongs to. Routines
 * and delayed calls are handed to the world's scheduler with this component as their owner, so
 * nothing about them is stored here.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

World& Component::world() const {
  return object_->world();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the world is told, so that it sees the new state; setting the same value again
  // never reaches it.
  enabled_ = enabled;
  world().RefreshEnabled(*this);
}

bool Component::ActiveAndEnabled() const {
  return enabled_ && !destroying_ && object_ && object_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Like a deactivated object, one that is not active cannot start routines.
  if (!object_ || !object_->ActiveInHierarchy() || destroying_) return {};
  return world().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& routine) {
  if (object_) world().scheduler().Stop(routine);
  // The caller's handle is emptied even when there is no object.
  routine = {};
}

void Component::StopAllRoutines() {
  if (object_) world().scheduler().StopAll(*this);
}

void Component::Invoke(std::string_view method, float delay_seconds) {
  // The -1 stands where InvokeRepeating passes its interval.
  world().scheduler().Invoke(*this, method, delay_seconds, -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay_seconds,
                                float repeat_seconds) {
  world().scheduler().Invoke(*this, method, delay_seconds, repeat_seconds);
}

void Component::CancelInvoke(std::string_view method) {
  world().scheduler().CancelInvoke(*this, method);
}

void Component::CancelInvoke() {
  world().scheduler().CancelAllInvokes(*this);
}

bool Component::IsInvoking(std::string_view method) const {
  return world().scheduler().IsInvoking(*this, method);
}

// Fallback for classes that do not override it with named methods.
bool Component::CallByName(std::string_view /*name*/) {
  return false;
}

bool Component::HasMethod(std::string_view /*name*/) const {
  return false;
}

}  // namespace engine
