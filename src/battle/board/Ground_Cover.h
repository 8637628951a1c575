#pragma once
// The land's ground picture under the field. It was drawn for the 1080 x 1920 canvas; in a
// taller window the camera shows more of the world above and below the field, and the ground
// then grows evenly about its middle until it covers the whole view, so no bare band shows
// around the field.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class Ground_Cover final : public engine::Component {
 public:
  // The world size that the ground picture covers at scale 1.
  static constexpr float kDrawnWidth = 10.8f, kDrawnHeight = 19.2f;

  // The even scale, never below 1, at which the picture covers a view `half_height` world
  // units above and below its middle, `width_over_height` as wide as it is tall.
  static float CoverScale(float half_height, float width_over_height);

  void OnStart() override;
  void OnLateFrame() override;

 private:
  glm::vec3 base_scale_{1.0f};  // the scale the stage's table gives it
};
