#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clips_.clear();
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
  DrawBatch& batch = BatchFor(texture, blend);
  const auto base = static_cast<uint32_t>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], color, uvs[i]});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  batch.index_count += 6;
}

void DrawList::AddTriangles(TextureId texture, const DrawVertex* vertices, uint32_t vertex_count,
                            const uint32_t* indices, uint32_t index_count, Blend blend) {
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
}

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
