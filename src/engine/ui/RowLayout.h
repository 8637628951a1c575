#pragma once
// Children in one row or one column, in sibling order (left to right, top to bottom), with
// spacing between them; a column of shop items, a bar of tabs.

#include "engine/text/TextLayout.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class RowLayout final : public LayoutGroup {
 public:
  enum class Direction : uint8_t { kHorizontal, kVertical };
  Direction direction = Direction::kVertical;
  float spacing = 0.0f;
  // Where children sit across the row, and whether they are stretched across it.
  TextAlign cross_align = TextAlign::kCenter;
  bool stretch_cross = false;
  // Where the row starts along its axis when the children do not fill it.
  TextAlign main_align = TextAlign::kStart;

  void Arrange() override;

 protected:
  glm::vec2 ContentSize(const std::vector<RectTransform*>& children) const override;
};

}  // namespace engine
