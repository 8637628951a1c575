#pragma once
// Base of every component that draws: sprites, images, texts, particles, lines. The render
// system visits drawables in tree order (a parent before its children, siblings in order) within
// each sorting layer and order, and asks each to add itself to the draw list.

#include <glm/mat3x3.hpp>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

// Draw order between groups of drawables: world scenery, world actors, then screen-space UI.
enum class SortingLayer : int8_t { kBackground = 0, kDefault = 1, kForeground = 2, kUi = 10 };

struct DrawContext {
  DrawList& list;
  // From the object's world space (world units, or canvas pixels for UI) to window pixels.
  glm::mat3 to_window;
  float pixels_per_unit;  // window pixels per world unit (or per canvas pixel)
  float alpha = 1.0f;     // group alpha of the enclosing canvas groups
};

class Drawable : public Component {
 public:
  SortingLayer Layer() const { return layer_; }
  void SetSortingLayer(SortingLayer layer) { layer_ = layer; }
  int Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  virtual void Draw(DrawContext& context) = 0;

 private:
  SortingLayer layer_ = SortingLayer::kDefault;
  int order_ = 0;
  bool visible_ = true;
};

}  // namespace engine
