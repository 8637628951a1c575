/*
 * Runs a controller's states on an object. Entering a state resets the clock and binds the clip's
 * tracks to their targets; an advance then walks the frame's time through the clip, firing the
 * events it passes, wrapping or going on to the next state as clips end, and poses the targets at
 * the time reached. Events run game code in the middle of that walk, so a count of state entries
 * and the enabled check tell it when to stop.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/SpriteFrameTarget.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Tintable.h"

namespace engine {
namespace {
// Bounds for degenerate data (clips of almost no length, chains of empty states): past these an
// advance stops early rather than spinning.
constexpr int kMaxWrapsPerAdvance = 1000;
constexpr int kMaxStatesPerAdvance = 64;
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // state_ points into the previous controller's list, which may just have been freed, so it is
  // cleared even when no state is entered.
  state_ = nullptr;
  state_index_ = -1;
  if (controller_ && ActiveAndEnabled()) Enter(controller_->DefaultState());
}

std::string_view Animator::CurrentState() const {
  return state_ ? std::string_view(state_->name) : std::string_view();
}

float Animator::NormalizedTime() const {
  if (!state_ || state_->clip->length <= 0.0f) return 0.0f;
  return time_ / state_->clip->length;
}

bool Animator::Play(std::string_view state, bool restart) {
  const int index = controller_ ? controller_->Find(state) : -1;
  if (index < 0) {
    world().ReportError("Animator on \"" + object().Name() + "\" has no state \"" +
                        std::string(state) + "\"");
    return false;
  }
  // Set before the early return and also while disabled, so that the next OnEnable keeps the
  // requested state instead of entering the default one.
  played_since_enable_ = true;
  if (index == state_index_ && !restart) return true;
  Enter(index);
  Pose();
  return true;
}

void Animator::OnEnable() {
  AnimationSystem::Of(world()).Add(*this);
  if (controller_ && !played_since_enable_) {
    Enter(controller_->DefaultState());
    Pose();
  }
}

void Animator::OnDisable() {
  if (system_) system_->Remove(*this);
  played_since_enable_ = false;
}

void Animator::Enter(int state) {
  state_index_ = state;
  state_ = state >= 0 ? &controller_->States()[static_cast<size_t>(state)] : nullptr;
  time_ = 0.0f;
  fresh_ = true;
  ++serial_;
  Bind();
}

void Animator::Bind() {
  bindings_.clear();  // keeps its capacity: entering a state allocates nothing once warmed up
  if (!state_) return;
  for (const AnimationTrack& track : state_->clip->tracks) {
    // A binding is added even when the child is missing, because Pose pairs bindings and tracks by
    // index.
    Binding& b = bindings_.emplace_back();
    Object* target = track.path.empty() ? &object() : object().Find(track.path);
    if (!target) continue;  // a missing child leaves its track idle, as it does in the editor
    b.object = target;
    if (track.property == TrackProperty::kColor || track.property == TrackProperty::kAlpha) {
      b.tintable = target->GetComponent<Tintable>();
      // The handle stands guard for the raw interface pointer beside it: Pose uses that pointer
      // only while the handle tests true.
      b.component = dynamic_cast<Component*>(b.tintable);
    } else if (track.property == TrackProperty::kSpriteFrame) {
      b.frames = target->GetComponent<SpriteFrameTarget>();
      b.component = dynamic_cast<Component*>(b.frames);
    }
  }
}

void Animator::SendEvent(const std::string& method) {
  bool received = false;
  // By index: a receiver may add components.
  const auto& components = object().Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c->HasMethod(method)) {
      received = true;
      c->CallByName(method);
    }
  }
  if (!received)
    world().ReportError("Animation event \"" + method + "\" on \"" + object().Name() +
                        "\" has no receiver");
}

bool Animator::FireEvents(float from, float to) {
  const uint64_t serial = serial_;
  // An event exactly at `from` was already fired by the advance that ended there, unless the state
  // or lap has just begun.
  const bool inclusive = fresh_;
  fresh_ = false;
  for (const AnimationEvent& e : state_->clip->events) {
    if (e.time > to) break;
    if (e.time < from || (e.time == from && !inclusive)) continue;
    SendEvent(e.method);
    if (serial_ != serial || !ActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::Advance(float seconds) {
  if (!state_) return;
  float remaining = seconds * speed_ * state_->speed;
  if (remaining < 0.0f) remaining = 0.0f;
  int wraps = 0;
  int states = 0;
  while (true) {
    const AnimationClip& clip = *state_->clip;
    const float end = time_ + remaining;
    // A loop of no length stops here, since wrapping it would use up no time. An end exactly on
    // the clip's length counts as finished.
    if (end < clip.length || (clip.loop && clip.length <= 0.0f)) {
      if (!FireEvents(time_, end)) return;
      time_ = end;
      break;
    }
    if (!FireEvents(time_, clip.length)) return;
    // In a looping clip of length 1, at 0.75 with 0.5 to go, events in (0.75, 1] fire, 0.25
    // remains, and the next lap fires [0, 0.25].
    remaining = end - clip.length;
    if (clip.loop) {
      if (++wraps > kMaxWrapsPerAdvance) {
        time_ = 0.0f;
        break;
      }
      time_ = 0.0f;
      fresh_ = true;  // the next lap fires events at its very start
      continue;
    }
    const int next = state_->next.empty() ? -1 : controller_->Find(state_->next);
    if (next < 0 || ++states > kMaxStatesPerAdvance) {
      // With the clock at or past the length, later advances find no events left to pass, so those
      // at the end do not repeat.
      time_ = end;  // holds the last pose; NormalizedTime goes on past 1
      break;
    }
    // The time left over is carried into the next state at that state's speed.
    const float old_speed = state_->speed;
    Enter(next);
    // With 0.2 left at state speed 2 and a next state at speed 0.5, 0.2 / 2 * 0.5 gives 0.05.
    remaining = old_speed > 0.0f ? remaining / old_speed * state_->speed : 0.0f;
  }
  Pose();
}

void Animator::Pose() {
  if (!state_) return;
  const auto& tracks = state_->clip->tracks;
  const float time = std::min(time_, state_->clip->length);
  for (size_t i = 0; i < tracks.size() && i < bindings_.size(); ++i) {
    const Binding& b = bindings_[i];
    Object* target = b.object.Get();
    if (!target) continue;
    const glm::vec4 v = tracks[i].Sample(time);
    switch (tracks[i].property) {
      case TrackProperty::kPosition:
        target->SetLocalPosition({v.x, v.y, v.z});
        break;
      case TrackProperty::kScale:
        target->SetLocalScale({v.x, v.y, v.z});
        break;
      case TrackProperty::kRotation:
        target->SetLocalRotation(v.x);
        break;
      case TrackProperty::kColor:
        if (b.component) b.tintable->SetColor(v);
        break;
      case TrackProperty::kAlpha:
        if (b.component) {
          // Only the alpha is replaced, so a colour set by another track or by game code stays.
          Color c = b.tintable->GetColor();
          c.a = v.x;
          b.tintable->SetColor(c);
        }
        break;
      case TrackProperty::kActive:
        target->SetActive(v.x > 0.5f);
        break;
      case TrackProperty::kSpriteFrame:
        // Adding a half before the cast rounds to the nearest frame: 2.9999 gives 3, not 2.
        if (b.component) b.frames->SetSpriteFrame(static_cast<int>(v.x + 0.5f));
        break;
    }
  }
}

}  // namespace engine
