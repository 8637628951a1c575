#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle. Anchors are fractions of
// the parent's rectangle (0 to 1 from its bottom-left); equal anchors pin a point and `size` is
// the size, apart anchors stretch and `size` is added to the stretched size. The pivot is the
// point of this rectangle (0 to 1) that sits at the anchors plus `anchored_position`. All in
// canvas pixels, y up. The UI system applies the layout each frame by setting the object's local
// position to the pivot; the object's scale and rotation then act about the pivot.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

// A rectangle: bottom-left corner and size.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};
  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

class RectTransform final : public Component {
 public:
  glm::vec2 anchor_min{0.5f};
  glm::vec2 anchor_max{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchored_position{0.0f};
  glm::vec2 size{100.0f};

  // Shorthands for the usual set-ups.
  RectTransform& Anchor(glm::vec2 anchor) {
    anchor_min = anchor_max = anchor;
    return *this;
  }
  // Fills the parent, inset by `inset` (left, bottom, right, top).
  RectTransform& Stretch(glm::vec4 inset = glm::vec4(0.0f));
  RectTransform& At(glm::vec2 position) {
    anchored_position = position;
    return *this;
  }
  RectTransform& Size(glm::vec2 new_size) {
    size = new_size;
    return *this;
  }
  RectTransform& Pivot(glm::vec2 new_pivot) {
    pivot = new_pivot;
    return *this;
  }

  // The rectangle in the object's own space (the pivot at the origin), from the last layout.
  const Rect& LocalRect() const { return rect_; }
  // Lays this rectangle out in its parent's rectangle (given in the parent's own space) and
  // moves the object; called by the UI system, and by tests that need a layout at once.
  void Apply(const Rect& parent_rect);
  // The rectangle this object has in its parent, without applying it.
  Rect RectInParent(const Rect& parent_rect) const;
  // Corners in canvas space (after scale and rotation), bottom-left first, anticlockwise.
  void CanvasCorners(glm::vec2 (&corners)[4]) const;
  // Whether a canvas point lies inside the rectangle.
  bool ContainsCanvasPoint(glm::vec2 point) const;

 private:
  Rect rect_;
};

}  // namespace engine
