/*
 * Does the shared part of hit testing and drawing for UI graphics. Draw merges the alphas and
 * transforms into a Painter and hands it to the subclass's Paint, whose quads are mapped to the
 * window on their way into the draw list.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/RectMask.h"

namespace engine {

Graphic::Graphic() {
  SetSortingLayer(SortingLayer::kUi);
}

RectTransform& Graphic::Rect() const {
  auto* rect = object().GetComponent<RectTransform>();
  // A missing RectTransform is added on demand, so even a const call such as HitTest can change
  // the object's components.
  if (!rect) rect = &object().AddComponent<RectTransform>();
  return *rect;
}

bool Graphic::HitTest(glm::vec2 canvas_point) const {
  if (!raycast_target_ || !ActiveAndEnabled()) return false;
  if (!Rect().ContainsCanvasPoint(canvas_point)) return false;
  return RectMask::PassesMasks(object(), canvas_point);
}

glm::vec2 Graphic::Painter::Map(glm::vec2 local) const {
  const glm::vec3 p = to_window * glm::vec3(local, 1.0f);
  return {p.x, p.y};
}

void Graphic::Painter::Quad(TextureId texture, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv_lo,
                            glm::vec2 uv_hi, Color color) const {
  // Local y grows upwards and texture v downwards: the top edge takes uv_lo.y.
  const glm::vec2 corners[4] = {Map({lo.x, hi.y}), Map({hi.x, hi.y}), Map({hi.x, lo.y}),
                                Map({lo.x, lo.y})};
  const glm::vec2 uvs[4] = {
      {uv_lo.x, uv_lo.y}, {uv_hi.x, uv_lo.y}, {uv_hi.x, uv_hi.y}, {uv_lo.x, uv_hi.y}};
  list.AddQuad(texture, corners, uvs, color);
}

void Graphic::Draw(DrawContext& context) {
  const float alpha = context.alpha * color_.a;
  if (alpha <= 0.0f) return;
  // The matrix on the right acts first: local space to canvas space, then canvas to window.
  Paint({context.list,
         context.to_window * object().WorldMatrix(),
         context.pixels_per_unit,
         {color_.r, color_.g, color_.b, alpha}});
}

}  // namespace engine
