#pragma once
// The root of a screen of UI: maps the 1080 x 1920 reference canvas onto the window. The
// canvas keeps its width and fits the window's height: a taller window gives more canvas height
// (never less than 1920), a wider one shows the canvas centred with the sides left to the world.
// Canvas space is canvas pixels, y up, with the origin at the canvas centre; every UI object's
// world transform is in canvas space.
//
// The canvas is a DrawScope: the render system draws the kUi drawables below it through
// CanvasToWindow, and each graphic applies its object's own transform on top. Canvases draw in
// their sort order (the UI system writes it into each graphic's Drawable order), above the
// world. A canvas may order its effects and sprites the same way, so that an effect in one
// popup draws in tree order like the graphics around it, under a popup opened over it.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/render/DrawScope.h"

namespace engine {

class RectTransform;

class Canvas final : public DrawScope {
 public:
  static constexpr glm::vec2 kReferenceSize{1080.0f, 1920.0f};

  // Makes `object` a canvas root, with the RectTransform it needs.
  static Canvas& Add(Object& object, int sort_order = 0);

  int SortOrder() const { return sort_order_; }
  void SetSortOrder(int order) { sort_order_ = order; }
  // Whether every kUi drawable below takes the sort order, as the graphics do; otherwise
  // effects and sprites keep the order they were given by hand.
  bool OrdersEveryDrawable() const { return orders_every_drawable_; }
  void SetOrdersEveryDrawable(bool every) { orders_every_drawable_ = every; }

  // Fits the canvas to where the game draws in the window (x, y, width, height in window
  // pixels); the UI system calls it every frame.
  void Fit(glm::vec4 viewport);
  glm::vec2 Size() const { return size_; }
  float Scale() const { return scale_; }  // window pixels per canvas pixel
  glm::mat3 CanvasToWindow() const;
  glm::vec2 WindowToCanvas(glm::vec2 window) const;
  glm::vec2 CanvasToWindowPoint(glm::vec2 canvas) const;

  // The canvas above `object`, or null.
  static Canvas* Of(const Object& object);

  bool CanvasToWindow(const glm::vec4& viewport, glm::mat3& to_window,
                      float& pixels_per_unit) const override;

 private:
  int sort_order_ = 0;
  bool orders_every_drawable_ = false;
  glm::vec2 size_ = kReferenceSize;
  float scale_ = 1.0f;
  glm::vec2 offset_{0.0f};  // window pixels of the canvas's left edge and top
  glm::vec4 fitted_viewport_{-1.0f};
};

}  // namespace engine
