#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the world.
//
//   Routine Cor_Blink() {
//     while (true) { co_await Seconds(0.7f); Toggle(); }
//   }
//   StartRoutine(Cor_Blink());
//
// A routine runs to its first wait inside StartRoutine. It ends when its body returns, when it is
// stopped by handle or by its owner, or when its owner's object is deactivated or destroyed.
// Stopping a routine from inside itself takes effect at its next wait.
//
// Name a condition before waiting on it when it captures anything with a destructor:
//   const auto loaded = [op] { return op->Done(); };
//   co_await Until(loaded);
// g++ 12 destroys a lambda written inside a co_await expression twice, which releases its
// captures twice; a named lambda is copied into the wait and destroyed once.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct Wait {
  enum class Kind : uint8_t {
    kNone,         // ready at once
    kNextFrame,    // the next frame's routine phase
    kGameSeconds,  // scaled time; 0 s still waits one frame, also at time scale 0
    kRealSeconds,  // unscaled time, unaffected by pause and speed
    kEndOfFrame,   // after this frame is drawn
    kPhysicsStep,  // after the next physics step
    kCondition,    // the next frame on which `condition` is true
    kRoutine,      // until another routine has ended
  };
  Kind kind = Kind::kNone;
  double seconds = 0.0;
  uint64_t routine = 0;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}
  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (coroutine_) coroutine_.destroy();
      coroutine_ = std::exchange(other.coroutine_, {});
    }
    return *this;
  }
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Coroutine Release() { return std::exchange(coroutine_, {}); }

 private:
  Coroutine coroutine_;
};

// Identifies a running routine. A handle to a routine that has ended is harmless.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Coroutine coroutine) { coroutine.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter Seconds(float seconds) {
  return {{Wait::Kind::kGameSeconds, seconds, 0, {}}};
}
inline detail::WaitAwaiter RealSeconds(float seconds) {
  return {{Wait::Kind::kRealSeconds, seconds, 0, {}}};
}
inline detail::WaitAwaiter NextFrame() {
  return {{Wait::Kind::kNextFrame, 0, 0, {}}};
}
inline detail::WaitAwaiter EndOfFrame() {
  return {{Wait::Kind::kEndOfFrame, 0, 0, {}}};
}
inline detail::WaitAwaiter NextPhysicsStep() {
  return {{Wait::Kind::kPhysicsStep, 0, 0, {}}};
}
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
  return {{Wait::Kind::kCondition, 0, 0, std::move(condition)}};
}
inline detail::WaitAwaiter While(std::function<bool()> condition) {
  return Until([c = std::move(condition)] { return !c(); });
}
// Waits until the routine behind `routine` has ended (at once if it already has).
inline detail::WaitAwaiter Finished(RoutineHandle routine) {
  return {{Wait::Kind::kRoutine, 0, routine.id, {}}};
}

}  // namespace engine
