#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace engine {

AnimationSystem& AnimationSystem::Of(World& world) {
  if (auto* system = world.GetSystem<AnimationSystem>()) return *system;
  return world.AddSystem<AnimationSystem>();
}

void AnimationSystem::Add(Animator& animator) {
  animator.system_ = this;
  animator.system_slot_ = animators_.size();
  animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  // Animators leave when disabled, which always happens before they are destroyed, so the list
  // never holds a dangling pointer.
  if (animator.system_ != this) return;
  animators_[animator.system_slot_] = nullptr;
  animator.system_ = nullptr;
  ++holes_;
  if (!in_pass_) Compact();
}

void AnimationSystem::Compact() {
  if (holes_ == 0) return;
  size_t kept = 0;
  for (Animator* a : animators_)
    if (a) {
      a->system_slot_ = kept;
      animators_[kept++] = a;
    }
  animators_.resize(kept);
  holes_ = 0;
}

void AnimationSystem::OnFrame(World& world) {
  const float scaled = world.time().delta;
  const float real = world.time().unscaled_delta;
  in_pass_ = true;
  // Animators enabled by an event during the pass wait for the next frame.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i)
    if (Animator* a = animators_[i])
      a->Advance(a->Mode() == Animator::UpdateMode::kReal ? real : scaled);
  in_pass_ = false;
  Compact();
}

}  // namespace engine
