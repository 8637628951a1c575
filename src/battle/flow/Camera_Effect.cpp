#include "battle/flow/Camera_Effect.h"

#include "battle/board/Random_Points.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
// A point of the unit ball, flat on the screen: depth would only shuffle drawing.
glm::vec3 Jolt(engine::Random& random) {
  glm::vec3 p = InsideUnitSphere(random);
  p.z = 0.0f;
  return p;
}
}  // namespace

void Camera_Effect::OnCreated() {
  if (!camTransform) camTransform = &object();
}

void Camera_Effect::OnEnable() {
  if (camTransform) rest_ = camTransform->LocalPosition();
}

void Camera_Effect::SmallShake() {
  shakeDuration = kSmallShakeTime;
  shakeAmount = kSmallShakeAmount;
  // One countdown: a second shake tops the time up rather than doubling the pace.
  if (!world().scheduler().Running(shaking_)) shaking_ = StartRoutine(Shake());
}

engine::Routine Camera_Effect::Shake() {
  while (shakeDuration > 0.0f) {
    if (engine::Object* target = camTransform.Get())
      target->SetLocalPosition(rest_ + Jolt(jolts_) * shakeAmount);
    shakeDuration -= engine::Time::kPhysicsStep * decreaseFactor;
    co_await engine::NextPhysicsStep();
  }
  shakeDuration = 0.0f;
  if (engine::Object* target = camTransform.Get()) target->SetLocalPosition(rest_);
}
