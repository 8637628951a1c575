#pragma once
// A rectangular collider: board tiles, units being dragged, rectangular areas. It turns with
// its object and its size follows the object's scale (exact while no ancestor is rotated).

#include <glm/vec2.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(glm::vec2 size = {1.0f, 1.0f}) : size_(size) {}

  // Full width and height in the object's local units.
  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size);

  ColliderShape WorldShape() const override;

 private:
  glm::vec2 size_;
};

}  // namespace engine
