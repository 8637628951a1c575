#pragma once
// Keeps the particle effects of its object and children playing at normal pace while the game
// is paused or sped up: popups' sparkles and the pause screen's effects.
#include "engine/core/Component.h"

class UntimeParticle final : public engine::Component {
 public:
  void OnEnable() override;
};
