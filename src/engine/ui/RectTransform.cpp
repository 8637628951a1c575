/*
 * Resolves anchors, pivot and size into a rectangle within the parent, then stores it around the
 * pivot and moves the object there. The corner and hit tests read that stored rectangle, so they
 * are only as fresh as the last Apply.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"

namespace engine {

RectTransform& RectTransform::Stretch(glm::vec4 inset) {
  anchor_min = {0.0f, 0.0f};
  anchor_max = {1.0f, 1.0f};
  pivot = {0.5f, 0.5f};
  // An inset of (10, 20, 30, 40) gives size (-40, -60) and position (-10, -10). In a parent 200
  // wide the width is 160 and the left edge sits at 10.
  size = {-(inset.x + inset.z), -(inset.y + inset.w)};
  anchored_position = {(inset.x - inset.z) * 0.5f, (inset.y - inset.w) * 0.5f};
  return *this;
}

Rect RectTransform::RectInParent(const Rect& parent) const {
  const glm::vec2 lo = parent.min + parent.size * anchor_min;
  const glm::vec2 hi = parent.min + parent.size * anchor_max;
  // A negative size larger than the stretched span collapses to zero instead of turning inside
  // out.
  const glm::vec2 full = glm::max(hi - lo + size, glm::vec2(0.0f));
  const glm::vec2 pivot_at = lo + (hi - lo) * pivot + anchored_position;
  return {pivot_at - full * pivot, full};
}

void RectTransform::Apply(const Rect& parent_rect) {
  const Rect r = RectInParent(parent_rect);
  rect_ = {-r.size * pivot, r.size};
  const glm::vec2 pivot_at = r.min + r.size * pivot;
  const glm::vec3 old = object().LocalPosition();
  if (old.x != pivot_at.x || old.y != pivot_at.y)
    object().SetLocalPosition({pivot_at.x, pivot_at.y, old.z});
}

void RectTransform::CanvasCorners(glm::vec2 (&corners)[4]) const {
  const glm::vec2 lo = rect_.min, hi = rect_.Max();
  corners[0] = object().TransformPoint({lo.x, lo.y});
  corners[1] = object().TransformPoint({hi.x, lo.y});
  corners[2] = object().TransformPoint({hi.x, hi.y});
  corners[3] = object().TransformPoint({lo.x, hi.y});
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 point) const {
  // A rectangle scaled to nothing covers no point (and its inverse transform is no number).
  const glm::vec3 scale = object().LossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  return rect_.Contains(object().InverseTransformPoint(point));
}

}  // namespace engine
