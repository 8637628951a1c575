/*
 * Turns a list of points into one triangle strip-like mesh and adds it to the frame's draw list in
 * a single call. Each point yields two vertices, one on either side, which both neighbouring
 * segments share. Offsets are worked out in local space before the matrix is applied, so the
 * object's scale also scales the width.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Object.h"

namespace engine {
namespace {

glm::vec2 Perpendicular(glm::vec2 v) {
  return {-v.y, v.x};
}

glm::vec2 Direction(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 d = to - from;
  const float length = glm::length(d);
  return length > 1e-6f ? d / length : glm::vec2(0.0f);
}

}  // namespace

void LineRenderer::Draw(DrawContext& context) {
  const size_t count = points_.size();
  if (count < 2 || width_ <= 0.0f) return;
  Color color = color_;
  color.a *= context.alpha;
  if (color.a <= 0.0f) return;
  // A joint's offset grows as 1 / cos(half the turn); past this it would spike out of sharp
  // turns, so it is capped.
  constexpr float kMiterLimit = 2.0f;
  const glm::mat3 m = context.to_window * object().WorldMatrix();
  const float half = width_ * 0.5f;
  vertices_.clear();
  indices_.clear();
  for (size_t i = 0; i < count; ++i) {
    const glm::vec2 in = i > 0 ? Direction(points_[i - 1], points_[i]) : glm::vec2(0.0f);
    const glm::vec2 out = i + 1 < count ? Direction(points_[i], points_[i + 1]) : glm::vec2(0.0f);
    glm::vec2 tangent = in + out;
    // In a full reversal the two directions cancel, so the outgoing one decides. A repeated point
    // has a zero direction on one side and takes the other.
    if (glm::dot(tangent, tangent) < 1e-12f) tangent = out != glm::vec2(0.0f) ? out : in;
    tangent = glm::dot(tangent, tangent) > 1e-12f ? glm::normalize(tangent) : glm::vec2(1, 0);
    const glm::vec2 normal = Perpendicular(tangent);
    const glm::vec2 side = Perpendicular(out != glm::vec2(0.0f) ? out : in);
    // This is the cosine of half the turn. A 90 degree turn gives 0.707, so the offset is 1.41
    // times half; from 120 degrees on the cap holds it at twice half.
    const float cosine = std::max(std::abs(glm::dot(normal, side)), 1.0f / kMiterLimit);
    const glm::vec2 offset = normal * (half / cosine);
    for (const glm::vec2 p : {points_[i] + offset, points_[i] - offset})
      vertices_.push_back({glm::vec2(m * glm::vec3(p, 1.0f)), color, {0.0f, 0.0f}});
    if (i + 1 < count) {
      const auto a = static_cast<uint32_t>(2 * i);
      // Both triangles start at the same corner and share the diagonal, the pattern that
      // RenderSystem::PlaceTriangles recognises as a quad.
      for (uint32_t k : {a, a + 1, a + 3, a, a + 3, a + 2}) indices_.push_back(k);
    }
  }
  context.list.AddTriangles({}, vertices_.data(), static_cast<uint32_t>(vertices_.size()),
                            indices_.data(), static_cast<uint32_t>(indices_.size()),
                            additive_ ? Blend::kAdditive : Blend::kAlpha);
}

}  // namespace engine
