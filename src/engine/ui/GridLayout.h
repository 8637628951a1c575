#pragma once
// Children in equal cells, row by row from the top-left: the card collection, the result tiles
// of a box. The grid is centred across its width.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayout final : public LayoutGroup {
 public:
  glm::vec2 cell_size{200.0f};
  glm::vec2 spacing{0.0f};
  int columns = 0;  // 0: as many as fit the width

  int ColumnCount() const;
  void Arrange() override;

 protected:
  glm::vec2 ContentSize(const std::vector<RectTransform*>& children) const override;
};

}  // namespace engine
