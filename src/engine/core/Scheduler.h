#pragma once
// Runs the world's routines and delayed calls. Components reach it through their own
// StartRoutine / Invoke; the world resumes waiting routines at the phase each wait names.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class World;

class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle routine);
  void StopAll(const Component& owner);
  bool Running(RoutineHandle routine) const;
  size_t RoutineCount() const;

  void Invoke(Component& owner, std::string_view method, float delay, float repeat);
  void CancelInvoke(const Component& owner, std::string_view method);
  void CancelAllInvokes(const Component& owner);
  bool IsInvoking(const Component& owner, std::string_view method) const;
  // A plain timed call with no method name, for the engine's own use (delayed destruction).
  void After(float game_seconds, std::function<void()> action);

  // Phases, called by the world.
  void ResumeFrame();
  void ResumeEndOfFrame();
  void ResumePhysicsStep();
  void RunDelayedCalls();
  // Drops everything (world teardown).
  void Clear();

 private:
  struct Entry {
    uint64_t id = 0;
    Routine::Coroutine coroutine;
    Handle<Component> owner;
    const Component* owner_key = nullptr;
    Wait wait;
    double until = 0.0;
    uint64_t armed_frame = 0;
    bool running = false;
    bool stopped = false;
  };
  struct Call {
    Handle<Component> owner;
    const Component* owner_key = nullptr;
    std::string method;
    std::function<void()> action;
    double due = 0.0;
    double repeat = -1.0;
    bool cancelled = false;
  };

  void Resume(Entry& entry);
  void Arm(Entry& entry);
  bool Ready(const Entry& entry) const;
  void ResumeWhere(bool (*phase)(Wait::Kind));
  void Compact();

  World& world_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Call>> calls_;
  uint64_t next_id_ = 1;
  int resume_depth_ = 0;
};

}  // namespace engine
