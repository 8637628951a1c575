#pragma once
// Hides its object when an animation event or a control calls Active_Off by name.
#include "engine/core/Component.h"
#include "engine/core/NamedMethods.h"

class Active final : public engine::Component {
 public:
  void Active_Off();

  ENGINE_NAMED_METHODS(Active);  // "Active_Off"
};
