/*
 * Lays children out in rows of equal cells. ColumnCount settles the columns, and both ContentSize
 * and Arrange rely on it, so the measured height matches the rows placed.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  const auto* own = object().GetComponent<RectTransform>();
  // Before its first layout a rectangle of its own size already knows its width.
  const float full = !own                                     ? 0.0f
                     : own->anchor_min.x == own->anchor_max.x ? own->size.x
                                                              : own->LocalRect().size.x;
  const float width = full - padding.x - padding.z;
  // A row of n cells has n - 1 gaps, so one spacing is added to the width: 1000 with cells of 200
  // and gaps of 50 gives 1050 / 250, so 4 columns. The minimum of 1 keeps the divisions by this
  // count valid.
  return std::max(1, int(std::floor((width + spacing.x) / (cell_size.x + spacing.x))));
}

glm::vec2 GridLayout::ContentSize(const std::vector<RectTransform*>& children) const {
  const int n = int(children.size());
  // Rounds up, so 7 children in 3 columns take 3 rows.
  const int rows = (n + ColumnCount() - 1) / ColumnCount();
  const float height = rows > 0 ? rows * cell_size.y + (rows - 1) * spacing.y : 0.0f;
  return {0.0f, height + padding.y + padding.w};
}

void GridLayout::Arrange() {
  const auto* own = object().GetComponent<RectTransform>();
  if (!own) return;
  const Rect& r = own->LocalRect();
  const auto children = LaidOutChildren();
  const int cols = ColumnCount();
  // With fewer children than columns, only the cells in use are centred.
  const int used_cols = std::min(cols, int(children.size()));
  const float inner_width = r.size.x - padding.x - padding.z;
  const float grid_width = used_cols * cell_size.x + std::max(0, used_cols - 1) * spacing.x;
  // A grid wider than the space starts at the left padding instead of spilling out to the left.
  const float left = r.min.x + padding.x + std::max(0.0f, (inner_width - grid_width) * 0.5f);
  const float top = r.Max().y - padding.w;
  for (size_t i = 0; i < children.size(); ++i) {
    const int col = int(i) % cols, row = int(i) / cols;
    children[i]->size = cell_size;
    Place(*children[i], {left + col * (cell_size.x + spacing.x),
                         top - row * (cell_size.y + spacing.y) - cell_size.y});
  }
}

}  // namespace engine
