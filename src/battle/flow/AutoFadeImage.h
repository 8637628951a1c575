#pragma once
// Pulses an interface image: each cycle fades it to `fadeOut` and back to `fadeIn`, `Loop`
// times (endlessly when negative), restarting whenever the object is shown.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AutoFadeImage final : public engine::Component {
 public:
  int Loop = 0;          // cycles; negative: no end
  float fadeIn = 1.0f;   // alpha a cycle ends on
  float fadeOut = 0.0f;  // alpha halfway through a cycle
  float Time = 1.0f;     // seconds of game time per cycle

  void OnEnable() override;

 private:
  engine::Routine Cycles();
};
