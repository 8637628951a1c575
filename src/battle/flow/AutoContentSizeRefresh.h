#pragma once
// Lays its rectangle's children out again a moment after it is shown, once texts and images
// that arrive late (a translated label, a loaded icon) have their sizes.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AutoContentSizeRefresh final : public engine::Component {
 public:
  float time = 0.0f;  // seconds of game time

  void OnEnable() override;

 private:
  engine::Routine Refresh();
};
