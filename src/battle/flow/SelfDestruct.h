#pragma once
// Removes its object a set time after it starts: one-off effects and pictures that nothing
// takes back.
#include "engine/core/Component.h"

class SelfDestruct final : public engine::Component {
 public:
  float selfdestruct_in = 4.0f;  // seconds of game time; 0 keeps the object

  void OnStart() override;
};
