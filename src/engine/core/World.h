#pragma once
// The world: every object, component, routine and system of one run of the game.
//
// A frame (Tick) runs, in order: pending starts; the physics steps that the scaled time calls
// for (OnPhysicsStep, the physics system, routines waiting for a step); OnFrame; routines and
// delayed calls that are due; the systems' frame work (tweens, animation, particles, UI);
// OnLateFrame; drawing (by the app); end-of-frame routines; then destruction.
// The world runs the same with or without a display. Destroying it tears everything down, so a
// new world can start again in the same process.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "engine/core/HookList.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Scheduler;

// A service of the world that works on many components at once (tweens, animation, physics,
// drawing, UI). Systems are updated in the order they were added.
class System {
 public:
  virtual ~System() = default;
  virtual void OnPhysicsStep(World& /*world*/) {}
  virtual void OnFrame(World& /*world*/) {}
  virtual void OnLateFrame(World& /*world*/) {}
  virtual void OnEndOfFrame(World& /*world*/) {}
  // Called for every object just before it is deleted.
  virtual void OnObjectDestroyed(Object& /*object*/) {}
};

// A scene is built by a plain function that creates its objects.
using SceneBuilder = std::function<void(World&)>;

// An asynchronous scene load. Progress stops at 0.9 while activation is held.
struct SceneLoad {
  int build_index = 0;
  float progress = 0.0f;
  bool allow_activation = true;
  bool done = false;
};

class World {
 public:
  explicit World(Clock& clock, uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Objects.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // Builds a template: OnCreated runs for all its components after `build` returns.
  Object& Instantiate(const std::function<Object&(World&)>& build);
  void Destroy(Object& object);
  void Destroy(Component& component);
  // Destroys at the end of the frame after `delay` seconds of game time.
  void Destroy(Object& object, float delay);
  void DontDestroyOnLoad(Object& object);
  const std::vector<Object*>& Roots() const { return roots_; }
  // The first live object of that name, searching active objects in tree order.
  Object* FindObject(std::string_view name) const;
  // Visits every component of type T in creation order.
  template <class T>
  T* FindComponent(bool include_inactive = false) const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && (include_inactive || c->ActiveAndEnabled())) return t;
    return nullptr;
  }

  // Scenes, by build index.
  void SetSceneList(std::vector<SceneBuilder> scenes);
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  int ActiveScene() const { return active_scene_; }
  // Outside a frame, loads at once: the old scene's objects go and the new scene is built before
  // this returns. Inside a frame (a button, a routine) the change happens at the frame's end.
  void LoadScene(int build_index);
  std::shared_ptr<SceneLoad> LoadSceneAsync(int build_index);

  // One frame of `real_seconds` of real time.
  void Tick(double real_seconds);
  // Ticks with the clock: the elapsed real time since the last call.
  void TickWithClock();
  // Draws nothing itself: the app calls this between late frame and end of frame.
  void SetDrawHook(std::function<void(World&)> draw) { draw_ = std::move(draw); }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void SetTimeScale(float scale);
  Random& random() { return random_; }
  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return *scheduler_; }

  // Systems.
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    system_index_[typeid(T)] = system.get();
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    auto it = system_index_.find(typeid(T));
    return it == system_index_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Application events, passed to every active and enabled component.
  void SendFocus(bool focused);
  void SendPause(bool paused);
  void SendQuit();
  bool QuitRequested() const { return quit_requested_; }
  void RequestQuit() { quit_requested_ = true; }

  // Faults of game code that must not pass silently (an unknown method name, say). Tests make
  // them fail; the game logs them.
  void ReportError(const std::string& message);
  void SetErrorHandler(std::function<void(const std::string&)> handler) {
    error_handler_ = std::move(handler);
  }

  // Components in creation order (entries of destroyed ones are null until compacted).
  const std::vector<Component*>& AllComponents() const { return components_; }

 private:
  friend class Object;
  friend class Component;
  class DispatchScope;
  void Register(Component& component);
  void RunCreated(Component& component);
  void RefreshEnabled(Component& component);
  void ObjectActivityChanged(Object& object);
  void RunStarts();
  void PhysicsSteps();
  void FlushDestroyed();
  void DestroyNow(Object& object);
  void DestroyComponentNow(Component& component);
  void DestroyScene(int scene);
  void BuildScene(int build_index);
  void SwitchPendingScene();
  void AdvanceLoads();
  template <class Hook>
  void ForEachActive(Hook&& hook);
  // Calls `call` on the started, active and enabled components of `list` whose `wants` flag
  // holds.
  template <class Call>
  void RunHook(HookList& list, bool Component::*wants, Call&& call);
  // Puts a component that has become callable into the lists of the passes that may call it.
  void EnterHookLists(Component& component);

  Clock& clock_;
  Time time_;
  Random random_;
  std::unique_ptr<Scheduler> scheduler_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> system_index_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Component*> components_;
  // The components each per-frame pass may call (see HookList): enabled on an active object and
  // not yet started, or started and not yet shown to leave the hook to the base class.
  uint64_t components_made_ = 0;
  HookList unstarted_{1};
  HookList frame_hooks_{2};
  HookList late_frame_hooks_{4};
  HookList physics_hooks_{8};
  std::vector<Component*> pending_created_;
  int build_depth_ = 0;
  std::vector<Handle<Object>> pending_destroy_;
  std::vector<Handle<Component>> pending_component_destroy_;
  std::vector<SceneBuilder> scenes_;
  int active_scene_ = -1;
  int building_scene_ = 0;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  int pending_scene_ = -1;
  bool switching_scene_ = false;
  int frame_depth_ = 0;
  static constexpr int kTeardownRounds = 8;
  double physics_accumulator_ = 0.0;
  double last_clock_ = -1.0;
  bool quit_requested_ = false;
  bool tearing_down_ = false;
  std::function<void(World&)> draw_;
  std::function<void(const std::string&)> error_handler_;
};

}  // namespace engine
