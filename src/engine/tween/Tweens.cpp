/*
 * Builds each stock tween from a getter and a setter for one property and passes them to To, Punch
 * or Shake, which wrap them in a track and start it in the TweenSystem of the target's world. The
 * closures hold plain references, so the tween's target must be the very thing they read and
 * write, because its destruction is what ends the tween. Kill and IsTweening go from a target back
 * to its world's system, while Follow moves an object by one frame with no tween at all.
 */
#include "engine/tween/Tweens.h"

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine::tween {

Tween Move(Object& object, glm::vec3 to, float duration) {
  return To(
      object, [&object] { return object.Position(); },
      [&object](glm::vec3 p) { object.SetPosition(p); }, to, duration);
}

Tween LocalMove(Object& object, glm::vec3 to, float duration) {
  return To(
      object, [&object] { return object.LocalPosition(); },
      [&object](glm::vec3 p) { object.SetLocalPosition(p); }, to, duration);
}

Tween Scale(Object& object, glm::vec3 to, float duration) {
  return To(
      object, [&object] { return object.LocalScale(); },
      [&object](glm::vec3 s) { object.SetLocalScale(s); }, to, duration);
}

// Uniform on all three axes: 0.5 becomes (0.5, 0.5, 0.5), so z is scaled too.
Tween Scale(Object& object, float to, float duration) {
  return Scale(object, glm::vec3(to), duration);
}

// The end angle goes in as a plain number with no wrapping, so a turn from 350 to 10 runs back
// through 340 degrees instead of forward through 20.
Tween Rotate(Object& object, float degrees, float duration) {
  return To(
      object, [&object] { return object.Rotation(); },
      [&object](float r) { object.SetRotation(r); }, degrees, duration);
}

Tween LocalRotate(Object& object, float degrees, float duration) {
  return To(
      object, [&object] { return object.LocalRotation(); },
      [&object](float r) { object.SetLocalRotation(r); }, degrees, duration);
}

namespace {
// The component behind a tintable, which bounds the tween's life; null (and an error) otherwise.
Component* TintableComponent(Tintable& tintable) {
  // Tintable and Component are separate bases that meet only in a concrete class, so it takes a
  // runtime cast to get from one to the other.
  auto* component = dynamic_cast<Component*>(&tintable);
  if (!component) log::error("a colour tween needs a tintable component");
  return component;
}
}  // namespace

Tween Fade(Tintable& tintable, float alpha, float duration) {
  Component* component = TintableComponent(tintable);
  // Nothing is started here; the caller gets a default Tween, and the error is already logged.
  if (!component) return {};
  return To(
      *component, [&tintable] { return tintable.GetColor().a; },
      [&tintable](float a) {
        // The colour is read afresh at every step and only its alpha replaced, so changes made to
        // red, green and blue during the fade are kept.
        Color c = tintable.GetColor();
        c.a = a;
        tintable.SetColor(c);
      },
      alpha, duration);
}

// Writes the whole colour, alpha included, so a Fade running on the same tintable at the same time
// competes with it for the alpha.
Tween Tint(Tintable& tintable, Color to, float duration) {
  Component* component = TintableComponent(tintable);
  if (!component) return {};
  return To(
      *component, [&tintable] { return tintable.GetColor(); },
      [&tintable](Color c) { tintable.SetColor(c); }, to, duration);
}

// Works on the local position, so the object still travels with a moving parent during the punch.
Tween PunchPosition(Object& object, glm::vec3 punch, float duration, int vibrato,
                    float elasticity) {
  return Punch(
      object, [&object] { return object.LocalPosition(); },
      [&object](glm::vec3 p) { object.SetLocalPosition(p); }, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Object& object, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(
      object, [&object] { return object.LocalScale(); },
      [&object](glm::vec3 s) { object.SetLocalScale(s); }, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Object& object, float degrees, float duration, int vibrato, float elasticity) {
  return Punch(
      object, [&object] { return object.LocalRotation(); },
      [&object](float r) { object.SetLocalRotation(r); }, degrees, duration, vibrato, elasticity);
}

Tween ShakePosition(Object& object, float duration, glm::vec3 strength, int vibrato,
                    float randomness) {
  return Shake(
      object, [&object] { return object.LocalPosition(); },
      [&object](glm::vec3 p) { object.SetLocalPosition(p); }, strength, duration, vibrato,
      randomness);
}

Tween ShakeRotation(Object& object, float duration, float degrees, int vibrato, float randomness) {
  // Strength comes before duration here, the reverse of this function's own parameters. Both are
  // floats, so swapping them would still compile.
  return Shake(
      object, [&object] { return object.LocalRotation(); },
      [&object](float r) { object.SetLocalRotation(r); }, degrees, duration, vibrato, randomness);
}

Tween ShakeScale(Object& object, float duration, glm::vec3 strength, int vibrato,
                 float randomness) {
  return Shake(
      object, [&object] { return object.LocalScale(); },
      [&object](glm::vec3 s) { object.SetLocalScale(s); }, strength, duration, vibrato, randomness);
}

Tween Delay(Component& owner, float seconds) {
  // The empty track has no property to change, so the tween serves only for its length and its
  // completion. The owner is the target, so destroying it drops the delay as well.
  Tween tween = TweenSystem::Of(owner.world())
                    .Start(owner, std::make_unique<EmptyTrack>(), seconds, Ease::kLinear);
  return tween;
}

int Kill(Tracked& target, bool complete) {
  // Only objects and components are tweened, and both know their world.
  World* world = nullptr;
  // Tracked itself is not asked for a world, so the target is tried as each of the two kinds that
  // have one.
  if (auto* object = dynamic_cast<Object*>(&target)) world = &object->world();
  if (auto* component = dynamic_cast<Component*>(&target)) world = &component->world();
  if (!world) return 0;
  auto* system = world->GetSystem<TweenSystem>();
  // A world without a tween system has nothing to end, so the count is 0.
  return system ? system->Kill(target, complete) : 0;
}

bool IsTweening(Tracked& target) {
  World* world = nullptr;
  if (auto* object = dynamic_cast<Object*>(&target)) world = &object->world();
  if (auto* component = dynamic_cast<Component*>(&target)) world = &component->world();
  // An unknown kind of target and a world without the system both lead to false.
  auto* system = world ? world->GetSystem<TweenSystem>() : nullptr;
  return system && system->IsTweening(target);
}

glm::vec3 FollowStep(glm::vec3 from, glm::vec3 to, float time, float dt) {
  // Critically damped smoothing from rest in every frame: the smoothing time is a twentieth of
  // `time`, and the remaining distance shrinks by (1 + x) / (1 + x + 0.48 x^2 + 0.235 x^3) with
  // x = 2 dt / smoothing (about 0.70 at 60 frames a second for a time of 0.6).
  constexpr float kSmoothingShare = 0.05f;
  const float smoothing = time * kSmoothingShare;
  // A time of zero or less snaps straight to the target, which also keeps the next line from
  // dividing by zero.
  if (smoothing <= 0.0f) return to;
  const float x = 2.0f * dt / smoothing;
  // For x above zero the divisor is larger than the numerator, so the step never overshoots. A dt
  // of 0 gives a keep of 1 and no movement; at 0.70, an object 100 units away ends the frame 70
  // away.
  const float keep = (1.0f + x) / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  return to + (from - to) * keep;
}

void Follow(Object& object, glm::vec3 point, float time) {
  object.SetPosition(FollowStep(object.Position(), point, time, object.world().time().delta));
}

}  // namespace engine::tween
