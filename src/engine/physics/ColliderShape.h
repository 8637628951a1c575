#pragma once
// A collider's shape as it stands in the world this moment: what the physics system puts in its
// tree and tests against queries and other colliders.

#include <glm/vec2.hpp>

namespace engine {

struct ColliderShape {
  enum class Kind { kCircle, kBox };
  Kind kind = Kind::kCircle;
  glm::vec2 center{0.0f};        // world units
  float radius = 0.0f;           // circles
  glm::vec2 half_extents{0.0f};  // boxes
  float angle_degrees = 0.0f;    // boxes, counter-clockwise
};

}  // namespace engine
