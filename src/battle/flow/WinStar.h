#pragma once
// One star of the win popup: it lands with a spin when earned.
#include "engine/core/Component.h"

class WinStar final : public engine::Component {
 public:
  static constexpr float kLandSeconds = 0.3f;
  static constexpr float kStartScale = 3.0f;

  // Plays the star sound and drops the star from three times its size while it turns once.
  void ActiveStar();
};
