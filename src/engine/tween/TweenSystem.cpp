#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"

namespace engine::tween {

TweenSystem& TweenSystem::Of(World& world) {
  if (auto* system = world.GetSystem<TweenSystem>()) return *system;
  return world.AddSystem<TweenSystem>(world);
}

Tween TweenSystem::Start(Tracked& target, std::unique_ptr<TweenTrack> track, float duration,
                         Ease ease) {
  uint32_t index;
  if (free_.empty()) {
    index = static_cast<uint32_t>(states_.size());
    states_.push_back(std::make_unique<State>());
  } else {
    index = free_.back();
    free_.pop_back();
  }
  State& s = *states_[index];
  const uint32_t generation = s.generation;
  s = State{};
  s.index = index;
  s.generation = generation;
  s.active = true;
  s.ease = ease;
  s.duration = std::max(0.0f, duration);
  // A tween made during the update pass (by a completion, say) first moves in the next one.
  s.started_pass = in_pass_ ? pass_ : 0;
  s.target = &target;
  s.target_key = &target;
  s.track = std::move(track);
  ++active_;
  return Tween(this, index, generation);
}

TweenSystem::State* TweenSystem::Find(uint32_t index, uint32_t generation) {
  if (index >= states_.size()) return nullptr;
  State& s = *states_[index];
  return s.active && s.generation == generation ? &s : nullptr;
}

const TweenSystem::State* TweenSystem::Find(uint32_t index, uint32_t generation) const {
  return const_cast<TweenSystem*>(this)->Find(index, generation);
}

void TweenSystem::Free(State& s) {
  if (!s.active) return;
  s.active = false;
  ++s.generation;
  s.track.reset();
  s.on_complete = nullptr;
  s.complete_method.clear();
  --active_;
  free_.push_back(s.index);
}

void TweenSystem::ApplyAt(State& s, float t_in_loop) {
  // Odd loops of a yoyo run backwards through the same curve.
  const bool backwards = s.loop_type == LoopType::kYoyo && s.loops_done % 2 == 1;
  s.track->Apply(Evaluate(s.ease, backwards ? 1.0f - t_in_loop : t_in_loop));
}

void TweenSystem::ApplyEnd(State& s) {
  if (!s.begun) {
    s.track->Begin();
    s.begun = true;
  }
  // Where the last loop ends: a yoyo that played an even number of loops is back at the start.
  const bool at_start = s.loop_type == LoopType::kYoyo && s.loops > 0 && s.loops % 2 == 0;
  s.track->Apply(at_start ? 0.0f : 1.0f);
}

void TweenSystem::Complete(State& s) {
  // Moved out before the record is freed: the completion may start tweens that reuse it.
  auto action = std::move(s.on_complete);
  auto method = std::move(s.complete_method);
  Handle<Component> owner = s.owner;
  const bool has_owner = s.has_owner;
  Free(s);
  if (has_owner && !owner) return;
  if (action) action();
  if (!method.empty()) {
    if (Component* c = owner.Get(); c && !c->CallByName(method))
      world_.ReportError("Tween completion of unknown method \"" + method + "\"");
  }
}

void TweenSystem::Advance(State& s, float dt) {
  if (s.delay > 0.0f) {
    s.delay -= dt;
    if (s.delay > 0.0f) return;
    dt = -s.delay;  // what is left of the frame after the delay
    s.delay = 0.0f;
  }
  if (!s.begun) {
    s.track->Begin();
    s.begun = true;
  }
  if (s.duration <= 0.0f) {
    ++s.loops_done;
    ApplyEnd(s);
    if (s.loops >= 0) Complete(s);  // an endless zero-length tween stays at its end
    return;
  }
  s.elapsed += dt;
  while (s.elapsed >= s.duration) {
    if (s.loops >= 0 && s.loops_done + 1 >= s.loops) {
      ++s.loops_done;
      ApplyEnd(s);
      Complete(s);
      return;
    }
    s.elapsed -= s.duration;
    ++s.loops_done;
    if (s.loop_type == LoopType::kIncremental) s.track->Increment();
  }
  ApplyAt(s, s.elapsed / s.duration);
}

void TweenSystem::OnFrame(World& world) {
  const float scaled = world.time().delta;
  const float real = world.time().unscaled_delta;
  ++pass_;
  in_pass_ = true;
  // By index: completions may start tweens, which can grow the list.
  const size_t count = states_.size();
  for (size_t i = 0; i < count; ++i) {
    State& s = *states_[i];
    if (!s.active || s.started_pass == pass_) continue;
    if (!s.target || (s.has_owner && !s.owner)) {
      Free(s);
      continue;
    }
    Advance(s, s.ignore_time_scale ? real : scaled);
  }
  in_pass_ = false;
}

int TweenSystem::Kill(const Tracked& target, bool complete) {
  int killed = 0;
  for (size_t i = 0; i < states_.size(); ++i) {
    State& s = *states_[i];
    if (!s.active || s.target_key != &target || !s.target) continue;
    ++killed;
    if (complete) {
      ApplyEnd(s);
      Complete(s);
    } else {
      Free(s);
    }
  }
  return killed;
}

bool TweenSystem::IsTweening(const Tracked& target) const {
  return std::any_of(states_.begin(), states_.end(), [&](const auto& s) {
    return s->active && s->target_key == &target && s->target;
  });
}

}  // namespace engine::tween
