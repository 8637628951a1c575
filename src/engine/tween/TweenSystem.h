#pragma once
// Runs every tween of one world, once a frame after the routines. Tweens advance by the game's
// scaled time unless they ignore the time scale, and end with their target (and with the
// component that owns their completion): they check both through handles each frame.
// Tween records are reused, so a steady stream of tweens allocates only for what a new tween
// captures, and a frame of updates allocates nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

namespace engine::tween {

class TweenSystem final : public System {
 public:
  // The world's tween system, added on first use.
  static TweenSystem& Of(World& world);

  explicit TweenSystem(World& world) : world_(world) {}

  // Starts a tween of `track` on `target` (an object or a component) lasting `duration` seconds.
  Tween Start(Tracked& target, std::unique_ptr<TweenTrack> track, float duration,
              Ease ease = Ease::kOutQuad);
  // Ends every tween of `target`; with `complete`, each jumps to its end and completes first.
  // Returns how many there were.
  int Kill(const Tracked& target, bool complete = false);
  bool IsTweening(const Tracked& target) const;
  size_t ActiveCount() const { return active_; }

  World& world() const { return world_; }
  void OnFrame(World& world) override;

 private:
  friend class Tween;
  struct State {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool active = false;
    bool begun = false;
    bool ignore_time_scale = false;
    bool has_owner = false;
    Ease ease = Ease::kOutQuad;
    LoopType loop_type = LoopType::kRestart;
    int loops = 1;
    int loops_done = 0;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    uint64_t started_pass = 0;
    Handle<Tracked> target;
    const Tracked* target_key = nullptr;
    Handle<Component> owner;
    std::unique_ptr<TweenTrack> track;
    std::function<void()> on_complete;
    std::string complete_method;
  };

  State* Find(uint32_t index, uint32_t generation);
  const State* Find(uint32_t index, uint32_t generation) const;
  void Advance(State& s, float dt);
  void ApplyAt(State& s, float t_in_loop);
  void ApplyEnd(State& s);
  // Frees the record, then runs its completion.
  void Complete(State& s);
  void Free(State& s);

  World& world_;
  std::vector<std::unique_ptr<State>> states_;
  std::vector<uint32_t> free_;
  size_t active_ = 0;
  uint64_t pass_ = 0;
  bool in_pass_ = false;
};

}  // namespace engine::tween
