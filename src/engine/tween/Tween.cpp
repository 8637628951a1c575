/*
 * Forwards calls on a handle to the tween's record in its system, looked up afresh by index and
 * generation, so a handle whose record was freed or reused finds nothing. Setters write straight
 * into the record and return the handle for chaining. The system is held by plain pointer and must
 * outlive the handle.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/TweenSystem.h"

namespace engine::tween {

Tween& Tween::SetEase(Ease ease) {
  if (system_)
    if (auto* s = system_->Find(index_, generation_)) s->ease = ease;
  return *this;
}

// Ignored once the start value has been read; until then, a call replaces what is left of the
// wait.
Tween& Tween::SetDelay(float seconds) {
  if (system_)
    if (auto* s = system_->Find(index_, generation_); s && !s->begun)
      s->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (system_)
    if (auto* s = system_->Find(index_, generation_)) {
      s->loops = loops < 0 ? -1 : std::max(1, loops);
      s->loop_type = type;
    }
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  if (system_)
    if (auto* s = system_->Find(index_, generation_)) s->ignore_time_scale = ignore;
  return *this;
}

Tween& Tween::OnComplete(Component* owner, std::string_view method) {
  if (!system_) return *this;
  auto* s = system_->Find(index_, generation_);
  if (!s) return *this;
  if (!owner || !owner->HasMethod(method)) {
    system_->world().ReportError("Tween completion of unknown method \"" + std::string(method) +
                                 "\"");
    return *this;
  }
  s->owner = owner;
  // Tells an owner that is gone from one never set, as the handle is empty in both cases.
  s->has_owner = true;
  s->complete_method = std::string(method);
  return *this;
}

Tween& Tween::OnComplete(Component* owner, std::function<void()> action) {
  if (system_)
    if (auto* s = system_->Find(index_, generation_)) {
      s->owner = owner;
      s->has_owner = true;
      s->on_complete = std::move(action);
    }
  return *this;
}

// Leaves a method set by name in place; both then run, this action first.
Tween& Tween::OnComplete(std::function<void()> action) {
  if (system_)
    if (auto* s = system_->Find(index_, generation_)) s->on_complete = std::move(action);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!system_) return;
  auto* s = system_->Find(index_, generation_);
  if (!s) return;
  // A tween whose target is gone must not touch it, so it just ends.
  if (complete && s->target) {
    // Must come first: Complete frees the record, and its track with it.
    system_->ApplyEnd(*s);
    system_->Complete(*s);
  } else {
    system_->Free(*s);
  }
}

bool Tween::IsActive() const {
  return system_ && system_->Find(index_, generation_) != nullptr;
}

}  // namespace engine::tween
