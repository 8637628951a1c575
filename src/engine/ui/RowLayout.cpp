/*
 * Measures children along one axis for fitting, then walks a cursor along that axis to place them
 * one after another. Sizes are read from the children, so they must be settled before Arrange
 * runs.
 */
#include "engine/ui/RowLayout.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

namespace {
float AlignOffset(TextAlign align, float free_space) {
  return align == TextAlign::kStart    ? 0.0f
         : align == TextAlign::kCenter ? free_space * 0.5f
                                       : free_space;
}
}  // namespace

glm::vec2 RowLayout::ContentSize(const std::vector<RectTransform*>& children) const {
  const int main = direction == Direction::kHorizontal ? 0 : 1;
  float length = 0.0f;
  for (const RectTransform* c : children) length += c->size[main];
  // The empty check matters: size() is unsigned, so subtracting 1 from zero would wrap to a huge
  // gap count.
  if (!children.empty()) length += spacing * float(children.size() - 1);
  // The cross axis stays 0, which FitToContent takes as leave alone.
  glm::vec2 out{0.0f};
  out[main] = length + (main == 0 ? padding.x + padding.z : padding.y + padding.w);
  return out;
}

void RowLayout::Arrange() {
  const auto* own = object().GetComponent<RectTransform>();
  if (!own) return;
  const Rect& r = own->LocalRect();
  const auto children = LaidOutChildren();
  const bool horizontal = direction == Direction::kHorizontal;
  // Inner box, in the group's own space.
  const glm::vec2 lo = r.min + glm::vec2(padding.x, padding.y);
  const glm::vec2 hi = r.Max() - glm::vec2(padding.z, padding.w);
  const glm::vec2 inner = glm::max(hi - lo, glm::vec2(0.0f));
  float used = 0.0f;
  for (const RectTransform* c : children) used += horizontal ? c->size.x : c->size.y;
  if (!children.empty()) used += spacing * float(children.size() - 1);
  // Children longer than the box make the free space negative, so centred ones spill over both
  // ends and end-aligned ones over the start.
  float cursor = AlignOffset(main_align, (horizontal ? inner.x : inner.y) - used);
  for (RectTransform* c : children) {
    // Stretching overwrites the child's size, and comes first because the alignment and Place
    // below read it.
    if (stretch_cross) (horizontal ? c->size.y : c->size.x) = horizontal ? inner.y : inner.x;
    glm::vec2 min;
    if (horizontal) {
      min.x = lo.x + cursor;
      // Start means top here, but y points up, so start and end swap.
      min.y = lo.y + AlignOffset(cross_align == TextAlign::kStart ? TextAlign::kEnd
                                 : cross_align == TextAlign::kEnd ? TextAlign::kStart
                                                                  : TextAlign::kCenter,
                                 inner.y - c->size.y);
      cursor += c->size.x + spacing;
    } else {
      // A column runs down from the top edge, so the child's height is taken off to reach its
      // bottom.
      min.y = hi.y - cursor - c->size.y;
      min.x = lo.x + AlignOffset(cross_align, inner.x - c->size.x);
      cursor += c->size.y + spacing;
    }
    Place(*c, min);
  }
}

}  // namespace engine
