#include "battle/units/skills/Lob_Shot.h"

#include "battle/board/Tower.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

ENGINE_METHOD_TABLE(Lob_Shot, Component, {"MoveComplate", &Lob_Shot::MoveComplate})

void Lob_Shot::OnStart() {
  if (Tower* owner = Parents.Get()) OriginPos = owner->object().Position();
}

void Lob_Shot::Launch(glm::vec3 goal) {
  if (Tower* owner = Parents.Get()) OriginPos = owner->object().Position();
  object().SetPosition(OriginPos);
  GoalPos = goal;
  engine::tween::Kill(object());
  engine::tween::Move(object(), goal, kFlightSeconds)
      .SetEase(engine::tween::Ease::kInCubic)
      .OnComplete(this, "MoveComplate");
}

void Lob_Shot::MoveComplate() {
  if (Tower* owner = Parents.Get()) Land(*owner);
  object().SetActive(false);
}
