/*
 * Collects a group's active children, fits the group to the size a subclass reports, and pins a
 * child where the subclass asks.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> out;
  for (Object* child : object().Children())
    if (child->ActiveSelf() && !child->Destroying())
      if (auto* rect = child->GetComponent<RectTransform>()) out.push_back(rect);
  return out;
}

void LayoutGroup::FitToContent() {
  if (!fit_content) return;
  auto* own = object().GetComponent<RectTransform>();
  if (!own) return;
  const glm::vec2 need = ContentSize(LaidOutChildren());
  // Only an axis whose anchors meet can take a size of its own.
  for (int axis = 0; axis < 2; ++axis)
    if (need[axis] > 0.0f && own->anchor_min[axis] == own->anchor_max[axis])
      own->size[axis] = need[axis];
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 min) const {
  const auto* own = object().GetComponent<RectTransform>();
  const Rect& r = own->LocalRect();
  // The child hangs from the group's top-left corner, so its position is measured from there. In a
  // rectangle from (-50, -50) to (50, 50), a pivot at (0, 0) becomes (50, -50).
  child.anchor_min = child.anchor_max = {0.0f, 1.0f};
  const glm::vec2 pivot_at = min + child.size * child.pivot;
  child.anchored_position = pivot_at - glm::vec2(r.min.x, r.Max().y);
}

}  // namespace engine
