#pragma once
// A running tween, as the code that started it sees it: a small handle whose setters shape the
// tween and read well in a chain,
//
//   tween::Move(object(), OriginPos, 0.2f).SetEase(Ease::kOutQuad).OnComplete(this,
//   "MoveComplate");
//
// A tween first moves in the next update of the tween system, so settings made in the same
// statement (or anywhere before then) apply from its start.
// A handle to a tween that has ended (or was killed) is harmless: every call does nothing.

#include <functional>
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {
class Component;
}

namespace engine::tween {

class TweenSystem;

enum class LoopType : uint8_t {
  kRestart,      // each loop starts again from the start value
  kYoyo,         // every other loop runs backwards
  kIncremental,  // each loop goes on from where the last ended
};

class Tween {
 public:
  Tween() = default;

  // The default ease is out-quad, which most interface motion wants.
  Tween& SetEase(Ease ease);
  // Seconds before the tween begins; its start value is read when it begins.
  Tween& SetDelay(float seconds);
  // Plays `loops` times in all; -1 loops without end.
  Tween& SetLoops(int loops, LoopType type = LoopType::kRestart);
  // Runs on real time, untouched by the game speed (pause screens, the loading overlay).
  Tween& SetIgnoreTimeScale(bool ignore = true);
  // Calls the method `method` of `owner` by name when the tween completes. The tween ends
  // with `owner` as well as with its target.
  Tween& OnComplete(Component* owner, std::string_view method);
  Tween& OnComplete(Component* owner, std::function<void()> action);
  // A completion that belongs to the target alone; it must not outlive what it captures.
  Tween& OnComplete(std::function<void()> action);

  // Ends the tween; with `complete`, jumps to its end and runs its completion first.
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, uint32_t index, uint32_t generation)
      : system_(system), index_(index), generation_(generation) {}
  TweenSystem* system_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine::tween
