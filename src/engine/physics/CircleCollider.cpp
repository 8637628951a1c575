/*
 * Computes the circle's world shape on demand; a new radius only reports the change.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ColliderShape CircleCollider::WorldShape() const {
  const glm::vec3 scale = object().LossyScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::kCircle;
  shape.center = object().TransformPoint(Offset());
  // The circle stays round under uneven scale: radius 0.5 at scale (2, -3) gives 1.5.
  shape.radius = std::max(radius_, 0.0f) * std::max(std::abs(scale.x), std::abs(scale.y));
  return shape;
}

}  // namespace engine
