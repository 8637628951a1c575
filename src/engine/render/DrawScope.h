#pragma once
// A component that changes how the drawables below its object are drawn. The UI's Canvas
// derives from it to place its subtree in canvas pixels scaled to the window; masks and scroll
// views clip their subtree; canvas groups fade theirs.
//
// The render system asks every active and enabled DrawScope on the way down the tree:
//   CanvasToWindow  for drawables of SortingLayer::kUi below it (the nearest scope that answers
//                   wins). Drawables of the world layers always use the camera. Without any
//                   scope, kUi draws in canvas pixels from the game's viewport centre, y up,
//                   scaled so that 1080 canvas pixels span the viewport's width.
//   ClipRect        a window-pixel rectangle (x, y, width, height) that clips the subtree;
//                   nested rectangles intersect. `to_window` is the kUi transform in force
//                   at this object.
//   GroupAlpha      multiplies the alpha handed to every drawable of the subtree.

#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

class DrawScope : public Component {
 public:
  // `viewport` is where the game draws, in window pixels (x, y, width, height).
  virtual bool CanvasToWindow(const glm::vec4& /*viewport*/, glm::mat3& /*to_window*/,
                              float& /*pixels_per_unit*/) const {
    return false;
  }
  virtual bool ClipRect(const glm::mat3& /*to_window*/, glm::vec4& /*rect*/) const { return false; }
  virtual float GroupAlpha() const { return 1.0f; }
};

}  // namespace engine
