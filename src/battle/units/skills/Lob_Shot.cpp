/*
 * Tweens a shell to its goal, then calls Landed and hides it.
 */
#include "battle/units/skills/Lob_Shot.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

ENGINE_METHOD_TABLE(Lob_Shot, Component, {"MoveComplate", &Lob_Shot::MoveComplate})

void Lob_Shot::Throw(glm::vec3 from, glm::vec3 goal) {
  OriginPos = from;
  GoalPos = goal;
  // A tween left from an earlier throw would compete with the new one for the position.
  engine::tween::Kill(object());
  object().SetPosition(from);
  engine::tween::Move(object(), goal, kFlightSeconds)
      .SetEase(engine::tween::Ease::kInCubic)
      .OnComplete(this, "MoveComplate");
}

void Lob_Shot::MoveComplate() {
  Landed(GoalPos);
  object().SetActive(false);
}
