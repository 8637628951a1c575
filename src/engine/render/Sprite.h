#pragma once
// A sprite: a rectangle of a texture with its size, pivot and nine-slice borders. Sprites are
// small values; the texture store owns the pixels.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/DrawList.h"

namespace engine {

struct Sprite {
  TextureId texture;
  glm::vec2 uv_min{0.0f};  // top-left of the rectangle in the texture, 0 to 1
  glm::vec2 uv_max{1.0f};
  glm::vec2 size{0.0f};    // in canvas pixels at the reference scale (100 per world unit)
  glm::vec2 pivot{0.5f};   // 0 to 1 from the bottom-left
  glm::vec4 border{0.0f};  // nine-slice borders in canvas pixels: left, bottom, right, top
  bool Valid() const { return size.x > 0.0f && size.y > 0.0f; }
};

}  // namespace engine
