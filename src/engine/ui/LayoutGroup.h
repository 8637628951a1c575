#pragma once
// Base of the components that place their children (rows, columns, grids). The UI system asks
// every group, deepest first, for the size its children need when it fits its content (the
// content of a scroll list grows with its rows), then lets each group place its children
// before their own layout. Inactive children take no place.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutGroup : public Component {
 public:
  glm::vec4 padding{0.0f};  // left, bottom, right, top
  // The group's size along its main axis follows its children.
  bool fit_content = false;

  // Sets the group's own size along the fitted axis from its children.
  void FitToContent();
  // Places the children in the group's rectangle (its last layout).
  virtual void Arrange() = 0;

  // The children that take part: active, with a rectangle.
  std::vector<RectTransform*> LaidOutChildren() const;

 protected:
  // The size the children need, padding included; 0 on an axis that does not fit.
  virtual glm::vec2 ContentSize(const std::vector<RectTransform*>& children) const = 0;
  // Puts a child's rectangle with its bottom-left at `min` (in the group's own space).
  void Place(RectTransform& child, glm::vec2 min) const;
};

}  // namespace engine
