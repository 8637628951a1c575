/*
 * Animates one box picture with timed routines that start tweens and wait on real time, so the
 * moves ignore the game's time scale. Play is the entry point: it stops the running routine and
 * starts the one for the new state, and the routines begin with Reset to clear what the previous
 * move left behind. Being enabled starts the drop, which passes into the idle breath by itself;
 * the later moves come from BoxOpen_Manager. In return, the moves switch that screen's isTouch.
 */
#include "cards/Box_Ani.h"

#include "battle/flow/Sound_2_Manager.h"
#include "cards/BoxOpen_Manager.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::tween::Ease;

// The lid lifts this far and tilts this much when the box bursts open.
constexpr float kLidLift = 150.0f;
constexpr float kLidTilt = -24.0f;
constexpr float kDropHeight = 900.0f;

engine::RectTransform* RectOf(const engine::Handle<engine::Object>& o) {
  return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

// Tweens a rectangle's anchored position to `to`.
void MoveTo(engine::Object& o, glm::vec2 to, float seconds, Ease ease) {
  auto* rect = o.GetComponent<engine::RectTransform>();
  if (!rect) return;
  // The tween's callbacks run over later frames, so they hold a handle and do nothing to a
  // rectangle that has gone.
  const engine::Handle<engine::RectTransform> handle(rect);
  engine::tween::To(
      o, [handle] { return handle ? handle->anchored_position : glm::vec2(0.0f); },
      [handle](glm::vec2 p) {
        if (engine::RectTransform* r = handle.Get()) r->anchored_position = p;
      },
      to, seconds)
      .SetEase(ease)
      .SetIgnoreTimeScale();
}

}  // namespace

const char* Box_Ani::StateName(Box_State state) {
  switch (state) {
    case Box_State::Box_Appear:
      return "APPEAR";
    case Box_State::Box_Idle:
      return "Idle";
    case Box_State::Box_Open:
      return "OPEN";
    case Box_State::Box_Countinue:
      return "CONTINUE";
    case Box_State::Box_Close:
      return "CLOSE";
  }
  // Reached only by a value outside the enum; with no default case, the compiler can point out a
  // newly added state.
  return "";
}

void Box_Ani::OnEnable() {
  // Restart is needed because playing_ may already be Box_Appear, as it is on a new object.
  Play(Box_State::Box_Appear, true);
}

// Stopping a routine does not end the tweens it started, and the idle breath and the glow's turn
// loop forever. They are killed first, since a live tween would overwrite the restored scale and
// rotation.
void Box_Ani::Reset() {
  for (const engine::Handle<engine::Object>* part : {&Body, &Lid, &Glow})
    if (*part) engine::tween::Kill(**part);
  engine::tween::Kill(object());
  object().SetLocalScale(glm::vec3(1.0f));
  object().SetLocalRotation(0.0f);
  if (Lid) {
    if (auto* lid = RectOf(Lid)) lid->anchored_position = {0.0f, 0.0f};
    Lid->SetLocalRotation(0.0f);
  }
  if (Body) Body->SetLocalScale(glm::vec3(1.0f));
}

void Box_Ani::Play(Box_State state, bool restart) {
  if (state == playing_ && !restart && move_) return;
  playing_ = state;
  // The old routine must not wake up later and continue its steps over the new move.
  StopRoutine(move_);
  switch (state) {
    case Box_State::Box_Appear:
      move_ = StartRoutine(Appear());
      break;
    case Box_State::Box_Idle:
      Idle();
      break;
    case Box_State::Box_Open:
      move_ = StartRoutine(Burst(true));
      break;
    case Box_State::Box_Countinue:
      move_ = StartRoutine(Burst(false));
      break;
    case Box_State::Box_Close:
      move_ = StartRoutine(Close());
      break;
  }
}

engine::Routine Box_Ani::Appear() {
  Reset();
  Touch_Off();
  if (Glow) Glow->SetActive(false);
  if (auto* rect = object().GetComponent<engine::RectTransform>())
    rect->anchored_position = Home + glm::vec2(0.0f, kDropHeight);
  // The box grows from 0.7 to full size while it falls.
  object().SetLocalScale(glm::vec3(0.7f));
  Sound_Appear();
  MoveTo(object(), Home, 0.55f, Ease::kOutBounce);
  engine::tween::Scale(object(), 1.0f, 0.4f).SetEase(Ease::kOutBack).SetIgnoreTimeScale();
  // Slightly longer than the 0.55 second fall, so the squash starts once the box is down.
  co_await engine::RealSeconds(0.6f);
  // The landing squashes the body.
  if (Body)
    engine::tween::PunchScale(*Body, glm::vec3(0.18f, -0.14f, 0.0f), 0.35f, 6).SetIgnoreTimeScale();
  // Taps are accepted from the landing on. One that comes during the squash starts Burst through
  // Play, which stops this routine before it reaches the idle.
  Touch_On();
  co_await engine::RealSeconds(0.35f);
  // Set directly instead of through Play, which would stop move_, the very routine running here.
  playing_ = Box_State::Box_Idle;
  Idle();
}

void Box_Ani::Idle() {
  // A slow breath, so that the box looks ready to burst.
  if (!Body) return;
  engine::tween::Kill(*Body);
  Body->SetLocalScale(glm::vec3(1.0f));
  engine::Object* body = Body.Get();
  // The width shrinks by what the height gains: at the peak s is 1.05, giving a height of 1.05 and
  // a width of 0.95.
  engine::tween::To(
      *Body, [body] { return body->LocalScale().y; },
      [body](float s) { body->SetLocalScale(glm::vec3(2.0f - s, s, 1.0f)); }, 1.05f, 0.7f)
      .SetEase(Ease::kInOutSine)
      .SetLoops(-1, engine::tween::LoopType::kYoyo)
      .SetIgnoreTimeScale();
}

engine::Routine Box_Ani::Burst(bool first) {
  // Closes the lid again and ends the breath, so each card's burst starts from the same pose.
  Reset();
  // It trembles harder and harder, then the lid flies up.
  engine::tween::ShakeRotation(object(), first ? 0.3f : 0.18f, 9.0f, 24).SetIgnoreTimeScale();
  engine::tween::ShakePosition(object(), first ? 0.3f : 0.18f, glm::vec3(18.0f, 8.0f, 0.0f), 24)
      .SetIgnoreTimeScale();
  if (Body)
    engine::tween::PunchScale(*Body, glm::vec3(-0.12f, 0.16f, 0.0f), 0.3f, 8).SetIgnoreTimeScale();
  // Shorter than the shake, so the lid flies while the box still trembles: 0.22 of 0.3 seconds for
  // the first kind, 0.12 of 0.18 for the other.
  co_await engine::RealSeconds(first ? 0.22f : 0.12f);
  Effect_On();
  if (Lid) {
    // The two kinds of burst mirror each other: one throws the lid to x -30 with tilt -24, the
    // other to x 30 with tilt 24.
    MoveTo(*Lid, {first ? -30.0f : 30.0f, kLidLift}, 0.18f, Ease::kOutQuad);
    engine::tween::LocalRotate(*Lid, first ? kLidTilt : -kLidTilt, 0.18f)
        .SetEase(Ease::kOutQuad)
        .SetIgnoreTimeScale();
  }
  if (Glow) {
    Glow->SetActive(true);
    Glow->SetLocalScale(glm::vec3(0.3f));
    engine::tween::Scale(*Glow, 1.0f, 0.3f).SetEase(Ease::kOutBack).SetIgnoreTimeScale();
    // One full turn takes eight seconds, and each loop adds to the last, so the glow keeps turning
    // without a jump.
    engine::tween::LocalRotate(*Glow, 360.0f, 8.0f)
        .SetLoops(-1, engine::tween::LoopType::kIncremental)
        .SetIgnoreTimeScale();
  }
  co_await engine::RealSeconds(0.5f);
  // The lid settles back a little while the card is out.
  if (Lid) MoveTo(*Lid, {0.0f, kLidLift * 0.35f}, 0.3f, Ease::kOutBack);
}

engine::Routine Box_Ani::Close() {
  Reset();
  Touch_Off();
  if (Glow) Glow->SetActive(false);
  // Ends at scale zero; the Reset at the start of the next Appear brings the box back to full
  // size.
  engine::tween::Scale(object(), 0.0f, 0.35f).SetEase(Ease::kInBack).SetIgnoreTimeScale();
  co_await engine::RealSeconds(0.35f);
}

void Box_Ani::Touch_On() {
  if (BoxOpen_Manager* screen = BoxOpen_Manager::inst.Get()) screen->isTouch = true;
}

void Box_Ani::Touch_Off() {
  if (BoxOpen_Manager* screen = BoxOpen_Manager::inst.Get()) screen->isTouch = false;
}

void Box_Ani::Effect_On() {
  if (!Ps_Burst) return;
  Ps_Burst->object().SetActive(true);
  Ps_Burst->Play();
}

void Box_Ani::Sound_Appear() {
  if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_BoxOpen_Appear_All();
}
