/*
 * Rebuilds the whole line from Path in the object's own space, skipping points whose objects are
 * gone and joining their neighbours directly.
 */
#include "battle/units/Lightning_Bolt.h"

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"

void Lightning_Bolt::OnFrame() {
  auto* line = object().GetComponent<engine::LineRenderer>();
  if (!line) return;
  std::vector<glm::vec2> points;
  glm::vec2 last{};
  bool first = true;
  for (const auto& handle : Path) {
    const engine::Object* point = handle.Get();
    if (!point) continue;
    const glm::vec2 here = object().InverseTransformPoint(glm::vec2(point->Position()));
    if (!first) {
      const glm::vec2 along = here - last;
      const float length = glm::length(along);
      // Unit vector across the segment; two points on one spot have length 0, and the zero vector
      // avoids dividing by it.
      const glm::vec2 side = length > 0.0f ? glm::vec2(-along.y, along.x) / length : glm::vec2(0);
      for (int k = 1; k <= kKinks; ++k) {
        // With 5 kinks t runs from 1/6 to 5/6, so the jitter never moves the segment's ends.
        const float t = static_cast<float>(k) / static_cast<float>(kKinks + 1);
        points.push_back(last + along * t + side * jitter_.Range(-kJitter, kJitter));
      }
    }
    points.push_back(here);
    last = here;
    first = false;
  }
  // A single live point makes no segment, so the line is emptied and the last bolt does not
  // linger.
  if (points.size() < 2) points.clear();
  line->SetPoints(std::move(points));
}
