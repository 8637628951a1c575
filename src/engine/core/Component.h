#pragma once
// A piece of behaviour attached to an object. The world calls its hooks at fixed points of the
// frame, always in the order the components were created:
//   OnCreated   once, inside instantiation (for a whole template or scene before any OnStart);
//               an object built inactive gets it on its first activation
//   OnEnable    each time it becomes active and enabled
//   OnStart     once, before its first active frame
//   OnPhysicsStep, OnFrame, OnLateFrame   each physics step / frame while active and enabled
//   OnDisable   each time it stops being active and enabled
//   OnDestroyed once, when its object or itself is destroyed at the end of a frame
//   OnFocus, OnPause, OnQuit   application events
// Routines and delayed calls belong to a component and end with it.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Object;
class World;

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  Object& object() const { return *object_; }
  World& world() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool ActiveAndEnabled() const;
  bool Started() const { return started_; }
  // Destroyed this frame, gone at its end.
  bool Destroying() const { return destroying_; }

  // Routines: the body runs to its first wait inside this call.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& routine);
  void StopAllRoutines();

  // Delayed calls by method name (see CallByName). Several may be pending for one name.
  void Invoke(std::string_view method, float delay_seconds);
  void InvokeRepeating(std::string_view method, float delay_seconds, float repeat_seconds);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;

  // Calls the method registered under `name` (see NamedMethods). Returns false when this class
  // has no method of that name; the world reports that as an error.
  virtual bool CallByName(std::string_view name);
  // Whether CallByName knows `name`, without calling it.
  virtual bool HasMethod(std::string_view name) const;

  virtual void OnCreated() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // The base hooks below switch themselves off the first time they run, so a component that
  // does not override them costs nothing. Never call Component::OnFrame and kin from an override.
  virtual void OnFrame() { wants_frame_ = false; }
  virtual void OnLateFrame() { wants_late_frame_ = false; }
  virtual void OnPhysicsStep() { wants_physics_step_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroyed() {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  // Trigger contacts of colliders on this component's object (see Physics).
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 private:
  friend class HookList;
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  uint64_t order_ = 0;      // creation number, given by the world
  uint8_t hook_lists_ = 0;  // the world's hook lists this component is in, one bit each
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool active_enabled_ = false;  // last state reported through OnEnable / OnDisable
  bool destroying_ = false;
  bool wants_frame_ = true;
  bool wants_late_frame_ = true;
  bool wants_physics_step_ = true;
};

}  // namespace engine
