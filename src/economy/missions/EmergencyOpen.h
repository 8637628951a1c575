#pragma once
// The arrival of a new emergency call over the lobby: the screen darkens behind turning rays, a
// strip of sirens with the news sweeps across, and the emergency button pops back in. A new
// call marks itself in the preferences ("EmergencyState"); this overlay checks for the mark
// once a second and then waits its turn in the lobby's announcement queue.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class EmergencyOpen final : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> baseRectTransform;  // the width the strip crosses
  engine::Handle<engine::Object> rotateBG, icons;
  engine::Handle<engine::Image> bg;
  engine::Handle<engine::Object> emergencyButton;  // the lobby's emergency button

  static constexpr float kDim = 0.7f;

  // The queue's turn: plays the arrival.
  void OnPopup();

  void OnCreated() override;

 private:
  void SetUp();
  engine::Routine CheckEmergency();
};
