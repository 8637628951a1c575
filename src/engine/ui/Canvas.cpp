/*
 * Fits the reference canvas to a window viewport and converts points between the two. Fit works
 * out scale_, size_ and offset_, and every conversion reads those three, so a result is only as
 * fresh as the last Fit. The drawing override refits when its viewport has changed; the point
 * conversions do not.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas& Canvas::Add(Object& object, int sort_order) {
  if (!object.GetComponent<RectTransform>()) object.AddComponent<RectTransform>();
  auto& canvas = object.AddComponent<Canvas>();
  canvas.sort_order_ = sort_order;
  return canvas;
}

void Canvas::Fit(glm::vec4 viewport) {
  fitted_viewport_ = viewport;
  // An empty viewport falls back to the reference size, so scale_ stays above zero for the
  // divisions here and in WindowToCanvas.
  if (viewport.z <= 0.0f || viewport.w <= 0.0f) viewport = {0.0f, 0.0f, kReferenceSize};
  // A 1080 x 2400 window gives scale 1 and a canvas 2400 high. At 1920 x 1080 the scale is 0.5625,
  // the canvas covers 607.5 pixels and offset_.x is 656.25.
  scale_ = std::min(viewport.z / kReferenceSize.x, viewport.w / kReferenceSize.y);
  size_ = {kReferenceSize.x, std::max(kReferenceSize.y, viewport.w / scale_)};
  offset_ = {viewport.x + (viewport.z - size_.x * scale_) * 0.5f,
             viewport.y + (viewport.w - size_.y * scale_) * 0.5f};
  if (auto* rect = object().GetComponent<RectTransform>()) {
    rect->anchor_min = rect->anchor_max = rect->pivot = {0.5f, 0.5f};
    rect->anchored_position = {0.0f, 0.0f};
    rect->size = size_;
    rect->Apply({-size_ * 0.5f, size_});
  }
}

glm::mat3 Canvas::CanvasToWindow() const {
  // Canvas y grows upwards, window y downwards.
  glm::mat3 m(1.0f);
  // glm indexes by column first, so m[2] holds the translation.
  m[0][0] = scale_;
  m[1][1] = -scale_;
  m[2][0] = offset_.x + size_.x * 0.5f * scale_;
  m[2][1] = offset_.y + size_.y * 0.5f * scale_;
  return m;
}

glm::vec2 Canvas::CanvasToWindowPoint(glm::vec2 canvas) const {
  return {offset_.x + (canvas.x + size_.x * 0.5f) * scale_,
          offset_.y + (size_.y * 0.5f - canvas.y) * scale_};
}

glm::vec2 Canvas::WindowToCanvas(glm::vec2 window) const {
  return {(window.x - offset_.x) / scale_ - size_.x * 0.5f,
          size_.y * 0.5f - (window.y - offset_.y) / scale_};
}

Canvas* Canvas::Of(const Object& object) {
  return object.GetComponentInParent<Canvas>();
}

bool Canvas::CanvasToWindow(const glm::vec4& viewport, glm::mat3& to_window,
                            float& pixels_per_unit) const {
  // The UI system fits every canvas to the render system's viewport; a canvas drawn before
  // its first layout is fitted here, so it never draws with a stale scale.
  if (viewport != fitted_viewport_) const_cast<Canvas*>(this)->Fit(viewport);
  to_window = CanvasToWindow();
  pixels_per_unit = scale_;
  return true;
}

}  // namespace engine
