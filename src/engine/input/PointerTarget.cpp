/*
 * Attaches circle or box hit shapes to world objects and answers whether a world point falls
 * inside one.
 */
#include "engine/input/PointerTarget.h"

#include <glm/geometric.hpp>

#include "engine/core/Object.h"

namespace engine {

PointerTarget& PointerTarget::Circle(Object& object, float radius, glm::vec2 offset) {
  auto& t = object.AddComponent<PointerTarget>();
  t.shape_ = Shape::kCircle;
  t.size_ = {radius, radius};
  t.offset_ = offset;
  return t;
}

PointerTarget& PointerTarget::Box(Object& object, glm::vec2 size, glm::vec2 offset) {
  auto& t = object.AddComponent<PointerTarget>();
  t.shape_ = Shape::kBox;
  t.size_ = size;
  t.offset_ = offset;
  return t;
}

// Tested in local space, so the shape follows the object's transform. Edges count as inside; a box
// 2 wide reaches 1 either side of `offset_`.
bool PointerTarget::Contains(glm::vec2 world_point) const {
  const glm::vec2 local = object().InverseTransformPoint(world_point) - offset_;
  if (shape_ == Shape::kCircle) return glm::dot(local, local) <= size_.x * size_.x;
  return std::abs(local.x) <= size_.x * 0.5f && std::abs(local.y) <= size_.y * 0.5f;
}

}  // namespace engine
