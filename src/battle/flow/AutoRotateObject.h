#pragma once
// Turns its object by a set angle over a set time, a set number of times, each time it is
// shown: the swing of a bell, the tick of a clock hand, a spinning reward.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

class AutoRotateObject final : public engine::Component {
 public:
  int Loop = 1;       // -1: no end
  int Angle = 0;      // degrees, counter-clockwise, from where it stands
  float Time = 1.0f;  // seconds of game time per turn
  engine::tween::Ease Ease = engine::tween::Ease::kLinear;

  void OnEnable() override;
};
