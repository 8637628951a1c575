#pragma once
// Lets a battle popup that the hub shows by switching its object on scale in over its dim, as
// every popup of the game does.
#include "engine/core/Component.h"

class Pop_ScaleIn final : public engine::Component {
 protected:
  void OnEnable() override;
};
