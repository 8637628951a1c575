#pragma once
// A popup of the mission panel that its own controls close.
#include "engine/core/Component.h"

class Mission_Pop final : public engine::Component {
 public:
  void Active_Off();
};
