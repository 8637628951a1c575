#pragma once
// The slow turn of the rays behind a reward or a boss portrait: 30 degrees a second.
#include "engine/core/Component.h"

class BackLight final : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 30.0f;

  void OnFrame() override;
};
