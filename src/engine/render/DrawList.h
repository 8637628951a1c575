#pragma once
// What drawable components hand to the renderer: textured triangles in window pixels, in draw
// order. The renderer merges neighbouring entries that share texture and blend into one batch.
// Geometry that the clip in force hides completely (a page of the lobby's strip off screen, a
// list item scrolled out of its mask) is dropped as it is added, so it costs no submission.
// Built the same with or without a window; only the final submission needs one.

#include <cstdint>
#include <glm/ext/vector_int4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

// Colours are straight (not premultiplied) RGBA, 0 to 1.
using Color = glm::vec4;

enum class Blend : uint8_t { kAlpha, kAdditive };

// A texture of the texture store; 0 is "no texture" (a plain colour).
struct TextureId {
  uint32_t id = 0;
  friend bool operator==(TextureId a, TextureId b) { return a.id == b.id; }
};

struct DrawVertex {
  glm::vec2 position;  // window pixels
  Color color;
  glm::vec2 uv;  // 0 to 1 across the texture
};

struct DrawBatch {
  TextureId texture;
  Blend blend = Blend::kAlpha;
  uint32_t first_index = 0;
  uint32_t index_count = 0;
  // Pixel rectangle that clips the batch (masks, scroll views); width 0 means none.
  glm::vec4 clip{0.0f};
};

class DrawList {
 public:
  void Clear();
  // A quad; corners in order top-left, top-right, bottom-right, bottom-left.
  void AddQuad(TextureId texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
               Color color, Blend blend = Blend::kAlpha);
  void AddTriangles(TextureId texture, const DrawVertex* vertices, uint32_t vertex_count,
                    const uint32_t* indices, uint32_t index_count, Blend blend = Blend::kAlpha);
  // Clipping applies to everything added until it is popped; nested clips intersect. A clip
  // narrower or lower than kEmptyClip lets nothing through.
  void PushClip(glm::vec4 rect);
  void PopClip();
  static constexpr float kEmptyClip = 0.01f;
  // The whole pixels that a clip lets through, as (min x, min y, max x, max y), max exclusive:
  // a pixel that the rectangle covers in part counts, as it does on screen.
  static glm::ivec4 ClipPixels(glm::vec4 rect);
  // What the clip in force lets through, as ClipPixels gives it; inverted (min above max) when
  // it lets nothing through, and unbounded when there is no clip.
  glm::vec4 ClipBounds() const;

  // Moves each batch back into an earlier one of the same texture, blend and clip when nothing
  // drawn between the two comes near it. Pictures that do not overlap look the same in either
  // order, so the frame is unchanged and takes fewer submissions: a row of buttons, each an
  // image under a label, draws as one batch of images and one of text.
  void MergeDisjointBatches();

  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<DrawBatch>& Batches() const { return batches_; }

 private:
  DrawBatch& BatchFor(TextureId texture, Blend blend);
  // Whether geometry with these bounds (min x, min y, max x, max y) shows through the clip.
  bool Shows(const glm::vec4& bounds) const;
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<DrawBatch> batches_;
  std::vector<glm::vec4> clips_;
  // What each clip of clips_ lets through, as bounds; inverted when it lets nothing through.
  std::vector<glm::vec4> clip_bounds_;
  // Scratch of MergeDisjointBatches, kept to reuse its storage.
  std::vector<DrawBatch> merged_;
  std::vector<glm::vec4> merged_bounds_;
  std::vector<uint32_t> merged_into_;
  std::vector<uint32_t> merged_indices_;
};

}  // namespace engine
