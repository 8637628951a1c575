#pragma once
// The red edge over the battle screen that pulses while a league run is close to its limit.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

class Ingame_Warning final : public engine::Component {
 public:
  static constexpr float kPulseAlpha = 0.8f;

  float speed = 1.0f;  // seconds of one pulse (scene data)
  engine::Handle<engine::Image> panel;

  // Starts pulsing; a second call restarts the one pulse.
  void OnAction();
  // Stops pulsing; the panel is clear at once.
  void OffAction();
  bool Pulsing() const { return static_cast<bool>(pulse_); }

 private:
  engine::Routine Cor_Pulse();
  engine::RoutineHandle pulse_;
};
