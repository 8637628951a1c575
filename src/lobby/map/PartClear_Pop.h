#pragma once
// The part clear popup (lobby popup 24): once per part, when stage 10 first holds a star, a
// banner slides in over a darkened screen with the part's icon on spinning rays, shows one or
// two lines, and slides out again by itself. The lobby's announcement queue plays it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class PartClear_Pop final : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> BaseRectTransform;  // its width is the slide distance
  engine::Handle<engine::RectTransform> Items;              // the sliding banner
  engine::Handle<engine::Image> Background;
  engine::Handle<engine::Object> IconAnimator;  // the part icon's bounce, off until it arrives
  engine::Handle<engine::Object> Tx_Description_1, Tx_Description_2;
  engine::Handle<engine::Object> IconBackground;  // rays behind the icon
  engine::Handle<engine::Image> Part_Icon;        // shows the cleared part's land

  // Registers with the announcement queue and puts the popup in its start state.
  void SetPartClear_Pop();
  // Plays the banner; the popup deactivates itself at the end.
  void OnAction();

 private:
  void StartState();
  void Spin(float seconds_per_turn);
  engine::Routine UpdateOpenAction();

  engine::RoutineHandle open_action_;
};
