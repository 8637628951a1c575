#pragma once
// Turns its object steadily about an axis of its own. The board is flat, so a turn about the
// screen's normal spins the picture, and a turn about an axis in the screen's plane shows as
// the picture narrowing and widening along the other axis, like a spinning coin.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class SimpleRotator final : public engine::Component {
 public:
  float Speed = 4.0f;                       // degrees per second
  glm::vec3 RotateAbout{0.0f, 1.0f, 0.0f};  // up

  void OnCreated() override;
  void OnFrame() override;

 private:
  float angle_ = 0.0f;  // degrees turned so far
  glm::vec3 scale_{1.0f};
};
