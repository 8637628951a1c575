/*
 * Each enable kills the object's running tweens, then turns it by Angle from wherever it stands,
 * so two turns never run together.
 */
#include "battle/flow/AutoRotateObject.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void AutoRotateObject::OnEnable() {
  engine::tween::Kill(object());
  const float from = object().LocalRotation();
  engine::tween::LocalRotate(object(), from + static_cast<float>(Angle), Time)
      .SetEase(Ease)
      .SetLoops(Loop, engine::tween::LoopType::kRestart);
}
