#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// How many batches back a batch may move, which keeps the merge linear in the list.
constexpr size_t kMergeLookBack = 32;
// Window pixels around a batch's bounds that count as near it: edges that meet are shared by
// both pictures' filtered border pixels.
constexpr float kMergeMargin = 1.0f;

// Bounds as (min x, min y, max x, max y).
bool Near(const glm::vec4& a, const glm::vec4& b) {
  return a.x <= b.z + kMergeMargin && b.x <= a.z + kMergeMargin && a.y <= b.w + kMergeMargin &&
         b.y <= a.w + kMergeMargin;
}

glm::vec4 Union(const glm::vec4& a, const glm::vec4& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

constexpr float kHuge = std::numeric_limits<float>::max();

glm::vec2 PositionOf(const glm::vec2& point) {
  return point;
}
glm::vec2 PositionOf(const DrawVertex& vertex) {
  return vertex.position;
}

// As (min x, min y, max x, max y).
template <typename Point>
glm::vec4 BoundsOf(const Point* points, uint32_t count) {
  glm::vec4 bounds(kHuge, kHuge, -kHuge, -kHuge);
  for (uint32_t i = 0; i < count; ++i) {
    const glm::vec2 p = PositionOf(points[i]);
    bounds = {std::min(bounds.x, p.x), std::min(bounds.y, p.y), std::max(bounds.z, p.x),
              std::max(bounds.w, p.y)};
  }
  return bounds;
}

}  // namespace

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clips_.clear();
  clip_bounds_.clear();
}

glm::ivec4 DrawList::ClipPixels(glm::vec4 rect) {
  const int x0 = static_cast<int>(std::floor(rect.x)), y0 = static_cast<int>(std::floor(rect.y));
  return {x0, y0, static_cast<int>(std::ceil(rect.x + rect.z)),
          static_cast<int>(std::ceil(rect.y + rect.w))};
}

glm::vec4 DrawList::ClipBounds() const {
  return clip_bounds_.empty() ? glm::vec4(-kHuge, -kHuge, kHuge, kHuge) : clip_bounds_.back();
}

bool DrawList::Shows(const glm::vec4& bounds) const {
  if (clip_bounds_.empty()) return true;
  // A pixel is drawn only where the geometry covers part of it, so geometry that ends on a
  // pixel's edge does not reach into it.
  const glm::vec4& c = clip_bounds_.back();
  return bounds.z > c.x && bounds.x < c.z && bounds.w > c.y && bounds.y < c.w;
}

DrawBatch& DrawList::BatchFor(TextureId texture, Blend blend) {
  const glm::vec4 clip = clips_.empty() ? glm::vec4(0.0f) : clips_.back();
  if (!batches_.empty()) {
    DrawBatch& last = batches_.back();
    if (last.texture == texture && last.blend == blend && last.clip == clip) return last;
  }
  batches_.push_back({texture, blend, static_cast<uint32_t>(indices_.size()), 0, clip});
  return batches_.back();
}

void DrawList::AddQuad(TextureId texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                       Color color, Blend blend) {
  if (!Shows(BoundsOf(corners, 4))) return;
  DrawBatch& batch = BatchFor(texture, blend);
  const auto base = static_cast<uint32_t>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], color, uvs[i]});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  batch.index_count += 6;
}

void DrawList::AddTriangles(TextureId texture, const DrawVertex* vertices, uint32_t vertex_count,
                            const uint32_t* indices, uint32_t index_count, Blend blend) {
  if (!Shows(BoundsOf(vertices, vertex_count))) return;
  DrawBatch& batch = BatchFor(texture, blend);
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertex_count);
  for (uint32_t i = 0; i < index_count; ++i) indices_.push_back(base + indices[i]);
  batch.index_count += index_count;
}

void DrawList::PushClip(glm::vec4 rect) {
  if (!clips_.empty()) {
    const glm::vec4 outer = clips_.back();
    const float x0 = std::max(rect.x, outer.x);
    const float y0 = std::max(rect.y, outer.y);
    const float x1 = std::min(rect.x + rect.z, outer.x + outer.z);
    const float y1 = std::min(rect.y + rect.w, outer.y + outer.w);
    // An empty intersection still clips everything: keep a tiny positive width.
    rect = {x0, y0, std::max(x1 - x0, 0.001f), std::max(y1 - y0, 0.0f)};
  }
  clips_.push_back(rect);
  if (rect.z < kEmptyClip || rect.w < kEmptyClip) {
    clip_bounds_.push_back({kHuge, kHuge, -kHuge, -kHuge});
  } else {
    clip_bounds_.push_back(glm::vec4(ClipPixels(rect)));
  }
}

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  if (!clip_bounds_.empty()) clip_bounds_.pop_back();
}

void DrawList::MergeDisjointBatches() {
  // Neighbours never share a kind, so only a third batch can join the first.
  if (batches_.size() < 3) return;
  merged_.clear();
  merged_bounds_.clear();
  merged_into_.assign(batches_.size(), 0);
  for (size_t i = 0; i < batches_.size(); ++i) {
    const DrawBatch& batch = batches_[i];
    if (batch.index_count == 0) {
      merged_into_[i] = std::numeric_limits<uint32_t>::max();
      continue;
    }
    glm::vec4 bounds(kHuge, kHuge, -kHuge, -kHuge);
    for (uint32_t k = batch.first_index; k < batch.first_index + batch.index_count; ++k) {
      const glm::vec2 p = vertices_[indices_[k]].position;
      bounds = {std::min(bounds.x, p.x), std::min(bounds.y, p.y), std::max(bounds.z, p.x),
                std::max(bounds.w, p.y)};
    }
    // Back through the merged batches until one of the same kind, or one in the way.
    size_t target = merged_.size();
    const size_t stop = merged_.size() > kMergeLookBack ? merged_.size() - kMergeLookBack : 0;
    for (size_t g = merged_.size(); g-- > stop;) {
      const DrawBatch& m = merged_[g];
      if (m.texture == batch.texture && m.blend == batch.blend && m.clip == batch.clip) {
        target = g;
        break;
      }
      if (Near(merged_bounds_[g], bounds)) break;
    }
    if (target == merged_.size()) {
      merged_.push_back({batch.texture, batch.blend, 0, 0, batch.clip});
      merged_bounds_.push_back(bounds);
    } else {
      merged_bounds_[target] = Union(merged_bounds_[target], bounds);
    }
    merged_[target].index_count += batch.index_count;
    merged_into_[i] = static_cast<uint32_t>(target);
  }
  if (merged_.size() == batches_.size()) return;

  // Each merged batch's indices in a row, its parts in their first order.
  uint32_t next = 0;
  for (DrawBatch& m : merged_) {
    m.first_index = next;
    next += m.index_count;
  }
  merged_indices_.resize(next);
  // first_index serves as each merged batch's write position, then is set back.
  for (size_t i = 0; i < batches_.size(); ++i) {
    if (merged_into_[i] == std::numeric_limits<uint32_t>::max()) continue;
    DrawBatch& m = merged_[merged_into_[i]];
    const DrawBatch& batch = batches_[i];
    std::copy_n(indices_.begin() + batch.first_index, batch.index_count,
                merged_indices_.begin() + m.first_index);
    m.first_index += batch.index_count;
  }
  for (DrawBatch& m : merged_) m.first_index -= m.index_count;
  indices_.swap(merged_indices_);
  batches_.swap(merged_);
}

}  // namespace engine
