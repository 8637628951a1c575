#pragma once
// Makes a world object (a unit on the board, a tile) reachable by the pointer: a hit shape in
// the object's local space, tested in world units. The pointer events themselves go to the
// handlers (PointerHandlers.h) on this object or its parents. Controls of the UI always lie
// above the world: a press on a control never reaches a world object.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class PointerTarget final : public Component {
 public:
  enum class Shape : uint8_t { kCircle, kBox };

  static PointerTarget& Circle(Object& object, float radius, glm::vec2 offset = {});
  static PointerTarget& Box(Object& object, glm::vec2 size, glm::vec2 offset = {});

  Shape GetShape() const { return shape_; }
  // Higher priorities win where targets overlap; among equals the later created wins.
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  bool Contains(glm::vec2 world_point) const;

 private:
  Shape shape_ = Shape::kCircle;
  glm::vec2 size_{1.0f};  // radius in x for a circle, full size for a box; local units
  glm::vec2 offset_{0.0f};
  int priority_ = 0;
};

}  // namespace engine
