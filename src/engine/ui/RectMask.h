#pragma once
// Clips everything below its object to its rectangle, for drawing and for the pointer: a scroll
// view's viewport, a bar that reveals its fill. Clipping is by axis-aligned window rectangle,
// so a mask that is rotated clips to its bounding box.

#include <glm/vec4.hpp>

#include "engine/render/DrawScope.h"

namespace engine {

class RectMask final : public DrawScope {
 public:
  bool ClipRect(const glm::mat3& to_window, glm::vec4& rect) const override;
  // Whether a canvas point passes every mask above `object`.
  static bool PassesMasks(const Object& object, glm::vec2 canvas_point);
};

}  // namespace engine
