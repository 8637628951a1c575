#pragma once
// Advances every enabled animator once a frame, after the routines and tweens have run, by game
// time or by real time as each animator asks.

#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;

class AnimationSystem final : public System {
 public:
  // The world's animation system, added on first use.
  static AnimationSystem& Of(World& world);

  void OnFrame(World& world) override;
  size_t AnimatorCount() const { return animators_.size() - holes_; }

 private:
  friend class Animator;
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Compact();

  std::vector<Animator*> animators_;  // null where one left during a pass
  size_t holes_ = 0;
  bool in_pass_ = false;
};

}  // namespace engine
