/*
 * Computes the box's world shape on demand; a resize only reports the change.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {

void BoxCollider::SetSize(glm::vec2 size) {
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider::WorldShape() const {
  const glm::vec3 scale = object().LossyScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::kBox;
  shape.center = object().TransformPoint(Offset());
  // A negative size collapses to zero, but a mirroring scale keeps its magnitude: width 2 at scale
  // -3 gives 3.
  shape.half_extents = {std::max(size_.x, 0.0f) * 0.5f * std::abs(scale.x),
                        std::max(size_.y, 0.0f) * 0.5f * std::abs(scale.y)};
  shape.angle_degrees = object().Rotation();
  return shape;
}

}  // namespace engine
