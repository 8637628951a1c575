/*
 * Sets the start scale and rotation before tweening both to their end in the same time, so a
 * second call replays the landing from the beginning.
 */
#include "battle/flow/WinStar.h"

#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void WinStar::ActiveStar() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Result_Star();
  engine::Object& star = object();
  star.SetLocalScale(glm::vec3(kStartScale));
  engine::tween::Scale(star, 1.0f, kLandSeconds).SetEase(engine::tween::Ease::kInCubic);
  star.SetLocalRotation(0.0f);
  engine::tween::Rotate(star, 360.0f, kLandSeconds);
}
