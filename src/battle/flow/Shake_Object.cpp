/*
 * Shakes the object with a routine that SmallShake starts: each physics step writes the rest
 * position plus a fresh jolt and drains the shared timer.
 */
#include "battle/flow/Shake_Object.h"

#include "battle/board/Random_Points.h"
#include "engine/core/Object.h"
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

void Shake_Object::OnCreated() {
  _Transform = &object();
}

void Shake_Object::OnEnable() {
  // Place the object before enabling it: this is the position a shake returns to.
  if (_Transform) rest_ = _Transform->LocalPosition();
}

void Shake_Object::SmallShake() {
  ShakeTimer = shakeDuration;
  StartRoutine(Shake());
}

engine::Routine Shake_Object::Shake() {
  while (ShakeTimer > 0.0f) {
    if (engine::Object* target = _Transform.Get())
      target->SetLocalPosition(rest_ + Jolt(jolts_) * shakeAmount);
    // With shakeDuration 0.2 and decreaseFactor 2 a shake lasts about 0.1 s.
    ShakeTimer -= engine::Time::kPhysicsStep * decreaseFactor;
    co_await engine::NextPhysicsStep();
  }
  ShakeTimer = 0.0f;
  if (engine::Object* target = _Transform.Get()) target->SetLocalPosition(rest_);
}
