#pragma once
// A patch of swamp laid on a monster route. It carries no code for its effect: its trigger is
// tagged "Swamp", and monsters halve their own speed while they stand in one.
#include "engine/core/Component.h"

class Swamp final : public engine::Component {
 public:
  bool Use = false;  // placed; the pool's busy flag

  void Init();
};
