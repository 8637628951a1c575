/*
 * Flies the token as a chain of tweens: Action_1 pops it up, its completion calls Action_2 for the
 * flight, and that one's completion calls Action_3, which tells the goal and hides the token. The
 * whole takes about 0.3 + 0.5 + 0.3 = 1.1 s.
 */
#include "battle/flow/SoulPiece.h"

#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

// The names must match the strings given to OnComplete, or the chain breaks.
ENGINE_METHOD_TABLE(SoulPiece, engine::Component, {"Action_2", &SoulPiece::Action_2},
                    {"Action_3", &SoulPiece::Action_3})

namespace tween = engine::tween;

void SoulPiece::Action_1() {
  if (Sound_1_Manager::inst) Sound_1_Manager::inst->S1_Ingame_SoulPiece_Appear();
  tween::Kill(object());
  object().SetLocalPosition({0.0f, 0.0f, 0.0f});
  object().SetLocalScale({0.0f, 0.0f, 0.0f});
  tween::Scale(object(), 1.0f, kPopSeconds)
      .SetEase(engine::tween::Ease::kOutBack)
      .OnComplete(this, "Action_2");
}

void SoulPiece::Action_2() {
  // Read once, before the hold; without a goal the token shrinks where it is.
  const glm::vec3 target = Goalpos ? Goalpos->Position() : object().Position();
  tween::Scale(object(), kArrivedScale, kFlySeconds)
      .SetDelay(kHoldSeconds)
      .SetEase(engine::tween::Ease::kOutExpo);
  tween::Move(object(), target, kFlySeconds)
      .SetDelay(kHoldSeconds)
      .SetEase(engine::tween::Ease::kOutExpo)
      .OnComplete(this, "Action_3");
}

void SoulPiece::Action_3() {
  if (Ingame_Manager* hub = Ingame_Manager::inst.Get(); hub && hub->Goal)
    hub->Goal->Play_GetSoulPiece();
  object().SetActive(false);
}
