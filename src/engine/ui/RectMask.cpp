/*
 * Turns a mask's rectangle into a window-aligned clip box, and tests a point against the enabled
 * masks above an object.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
const RectMask* EnabledMask(const Object& o) {
  auto* mask = o.GetComponent<RectMask>();
  return mask && mask->Enabled() ? mask : nullptr;
}
}  // namespace

bool RectMask::ClipRect(const glm::mat3& to_window, glm::vec4& rect) const {
  const auto* own = object().GetComponent<RectTransform>();
  if (!own) return false;
  glm::vec2 corners[4];
  own->CanvasCorners(corners);
  // The limits start inverted so the first corner replaces both.
  glm::vec2 lo{1e9f}, hi{-1e9f};
  for (const glm::vec2& c : corners) {
    const glm::vec3 w = to_window * glm::vec3(c, 1.0f);
    lo = glm::min(lo, glm::vec2(w));
    hi = glm::max(hi, glm::vec2(w));
  }
  rect = {lo.x, lo.y, std::max(hi.x - lo.x, 0.001f), std::max(hi.y - lo.y, 0.0f)};
  return true;
}

bool RectMask::PassesMasks(const Object& object, glm::vec2 canvas_point) {
  // The walk starts at the parent, so a mask on the object itself does not count. A mask without a
  // rectangle blocks nothing.
  for (const Object* o = object.Parent(); o; o = o->Parent()) {
    if (!EnabledMask(*o)) continue;
    const auto* rect = o->GetComponent<RectTransform>();
    if (rect && !rect->ContainsCanvasPoint(canvas_point)) return false;
  }
  return true;
}

}  // namespace engine
