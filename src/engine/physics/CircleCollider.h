#pragma once
// A round collider: monsters' bodies, projectiles, splash and hazard areas. The radius grows
// with the larger of the object's x and y scale.

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius);

  ColliderShape WorldShape() const override;

 private:
  float radius_;
};

}  // namespace engine
