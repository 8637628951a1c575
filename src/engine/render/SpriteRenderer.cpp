/*
 * Draws one sprite as up to three layers: a glow beneath, the sprite itself, then a white
 * silhouette for the hit flash. Each layer goes through DrawGeometry, which picks nine slices, a
 * plain quad, a cut quad or a radial fan from the draw mode, so the layers follow the same fill.
 * Geometry is built in local units around the pivot, and the combined matrix takes it to window
 * pixels as it enters the draw list.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

glm::vec2 Apply(const glm::mat3& m, float x, float y) {
  return {m[0][0] * x + m[1][0] * y + m[2][0], m[0][1] * x + m[1][1] * y + m[2][1]};
}

// A local rectangle (y up) mapped to a texture rectangle (v down: `v_top` is the top edge).
// Flips mirror the rectangle about the origin and swap its texture edges, which keeps the quad
// upright so that rasterisers can still treat it as a plain rectangle.
void Quad(DrawList& list, TextureId texture, const glm::mat3& m, glm::vec4 rect, glm::vec4 uv,
          Color color, Blend blend, glm::bvec2 flip) {
  // A rectangle from 0 to 2 becomes -2 to 0: its edges are negated and also exchanged, so the
  // minimum stays below the maximum and passes the empty test below.
  if (flip.x) rect = {-rect.z, rect.y, -rect.x, rect.w}, uv = {uv.z, uv.y, uv.x, uv.w};
  if (flip.y) rect = {rect.x, -rect.w, rect.z, -rect.y}, uv = {uv.x, uv.w, uv.z, uv.y};
  const auto [x0, y0, x1, y1] = std::array{rect.x, rect.y, rect.z, rect.w};
  // Slices with no border have no extent and add nothing.
  if (x1 <= x0 || y1 <= y0) return;
  // The corners run top-left, top-right, bottom-right, bottom-left in local space, and the texture
  // corners must keep the same order.
  const glm::vec2 corners[4] = {Apply(m, x0, y1), Apply(m, x1, y1), Apply(m, x1, y0),
                                Apply(m, x0, y0)};
  const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
  list.AddQuad(texture, corners, uvs, color, blend);
}

// Where a ray from the centre at `angle` (clockwise from straight up) leaves a rectangle of
// half-extent `half`.
glm::vec2 EdgeAt(float angle, glm::vec2 half) {
  const glm::vec2 d{std::sin(angle), std::cos(angle)};
  // A ray along an axis never meets the sides parallel to it; the huge distance lets the other
  // axis win the minimum. For half (2, 1) at 45 degrees, tx is 2.83 and ty 1.41, so the ray leaves
  // at (1, 1).
  const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
  const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
  return d * std::min(tx, ty);
}

}  // namespace

void SpriteRenderer::SetSprite(std::string_view art_name) {
  // Without a store the previous sprite stays in place.
  if (TextureStore* store = TextureStore::Instance()) sprite_ = store->Get(art_name);
}

void SpriteRenderer::SetHitFlash(float amount) {
  hit_flash_ = std::clamp(amount, 0.0f, 1.0f);
}

void SpriteRenderer::SetFillAmount(float amount) {
  fill_amount_ = std::clamp(amount, 0.0f, 1.0f);
}

glm::vec2 SpriteRenderer::Size() const {
  return mode_ == DrawMode::kSliced ? sliced_size_ : sprite_.size / Camera::kCanvasPixelsPerUnit;
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!sprite_.Valid()) return;
  // An empty fill leaves out the glow and the flash too.
  if (mode_ == DrawMode::kFilled && fill_amount_ <= 0.0f) return;
  Color color = color_;
  color.a *= context.alpha;
  if (color.a <= 0.0f) return;
  const glm::mat3 to_window = context.to_window * object().WorldMatrix();
  const Blend blend = additive_ ? Blend::kAdditive : Blend::kAlpha;
  TextureStore* store = TextureStore::Instance();
  // The glow fades with the canvas group but not with the sprite's own alpha, though a sprite with
  // no alpha has already returned above.
  if (store && glow_color_.a > 0.0f && mode_ != DrawMode::kSliced) {
    Color glow = glow_color_;
    glow.a *= context.alpha;
    DrawGeometry(context, to_window, store->Glow(sprite_), glow, blend);
  }
  DrawGeometry(context, to_window, sprite_, color, blend);
  // Drawn last so that it covers the sprite. Its alpha includes the sprite's, so a fading sprite
  // fades its flash as well, and it blends normally even when the sprite is additive.
  if (store && hit_flash_ > 0.0f)
    DrawGeometry(context, to_window, store->Silhouette(sprite_),
                 {1.0f, 1.0f, 1.0f, hit_flash_ * color.a}, Blend::kAlpha);
}

void SpriteRenderer::DrawGeometry(DrawContext& context, const glm::mat3& m, const Sprite& sprite,
                                  Color color, Blend blend) const {
  const float u0 = sprite.uv_min.x, u1 = sprite.uv_max.x;
  const float v_top = sprite.uv_min.y, v_bottom = sprite.uv_max.y;
  const glm::vec2 size =
      mode_ == DrawMode::kSliced ? sliced_size_ : sprite.size / Camera::kCanvasPixelsPerUnit;
  // Places the pivot at the local origin: a width of 2 with pivot 0.25 spans -0.5 to 1.5.
  const float x0 = -sprite.pivot.x * size.x, y0 = -sprite.pivot.y * size.y;
  const float x1 = x0 + size.x, y1 = y0 + size.y;
  const glm::bvec2 flip{flip_x_, flip_y_};

  if (mode_ == DrawMode::kSliced) {
    // Borders keep their size in world units; when they do not fit they shrink together.
    glm::vec4 b = sprite.border / Camera::kCanvasPixelsPerUnit;
    // Borders of 0.3 and 0.1 in a width of 0.2 become 0.15 and 0.05, which keeps their ratio and
    // leaves the middle column empty instead of inverted.
    if (const float sum = b.x + b.z; sum > size.x) b.x *= size.x / sum, b.z *= size.x / sum;
    if (const float sum = b.y + b.w; sum > size.y) b.y *= size.y / sum, b.w *= size.y / sum;
    const glm::vec2 uv_per_pixel = (sprite.uv_max - sprite.uv_min) / sprite.size;
    float xs[4] = {x0, x0 + b.x, x1 - b.z, x1};
    float ys[4] = {y0, y0 + b.y, y1 - b.w, y1};
    // Unrotated panels put their seams on whole window pixels, so that no rasteriser leaves a
    // hairline gap between the slices.
    if (m[0][1] == 0.0f && m[1][0] == 0.0f && m[0][0] != 0.0f && m[1][1] != 0.0f)
      for (int i = 0; i < 4; ++i) {
        // Goes to window pixels, rounds, and comes back. With scale 2 and offset 0.3, x = 1 lands
        // on 2.3, rounds to 2 and returns as 0.85. This needs each axis to depend on one
        // coordinate only and a scale that is not zero, hence the test above.
        xs[i] = (std::round(m[0][0] * xs[i] + m[2][0]) - m[2][0]) / m[0][0];
        ys[i] = (std::round(m[1][1] * ys[i] + m[2][1]) - m[2][1]) / m[1][1];
      }
    // Texture borders use the sprite's full border even when the drawn ones shrank, so a squeezed
    // corner still shows all of its art.
    const float us[4] = {u0, u0 + sprite.border.x * uv_per_pixel.x,
                         u1 - sprite.border.z * uv_per_pixel.x, u1};
    const float vs[4] = {v_bottom, v_bottom - sprite.border.y * uv_per_pixel.y,
                         v_top + sprite.border.w * uv_per_pixel.y, v_top};
    // Rows go from the bottom up while v grows downwards, so the top edge of a slice is vs[row +
    // 1].
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        Quad(context.list, sprite.texture, m, {xs[col], ys[row], xs[col + 1], ys[row + 1]},
             {us[col], vs[row + 1], us[col + 1], vs[row]}, color, blend, flip);
    return;
  }

  if (mode_ != DrawMode::kFilled || fill_amount_ >= 1.0f) {
    Quad(context.list, sprite.texture, m, {x0, y0, x1, y1}, {u0, v_top, u1, v_bottom}, color, blend,
         flip);
    return;
  }

  // Strictly between 0 and 1 here: Draw turns away empty fills, and full ones took the plain quad
  // above.
  const float a = fill_amount_;
  switch (fill_method_) {
    case FillMethod::kHorizontal:
      // The rectangle and its texture range are cut by the same fraction, so the art is uncovered
      // from the left rather than squeezed.
      Quad(context.list, sprite.texture, m, {x0, y0, x0 + a * size.x, y1},
           {u0, v_top, u0 + a * (u1 - u0), v_bottom}, color, blend, flip);
      return;
    case FillMethod::kVertical:
      Quad(context.list, sprite.texture, m, {x0, y0, x1, y0 + a * size.y},
           {u0, v_bottom + a * (v_top - v_bottom), u1, v_bottom}, color, blend, flip);
      return;
    case FillMethod::kRadial: {
      // A fan around the centre: the sweep's start, every corner it passes, and its end.
      const glm::vec2 half = size * 0.5f;
      const glm::vec2 centre{x0 + half.x, y0 + half.y};
      const float end = a * glm::two_pi<float>();
      // Angle from straight up to the top-right corner: 45 degrees for a square, smaller for a
      // tall sprite. The other three corners follow by symmetry.
      const float corner = std::atan2(half.x, half.y);
      // Holds the start, four corners and the end at most; the centre makes seven vertices.
      float angles[6];
      int count = 0;
      angles[count++] = 0.0f;
      for (float c : {corner, glm::pi<float>() - corner, glm::pi<float>() + corner,
                      glm::two_pi<float>() - corner})
        if (c < end) angles[count++] = c;
      angles[count++] = end;
      DrawVertex vertices[7];
      auto vertex = [&](glm::vec2 local) {
        const glm::vec2 t = (local - glm::vec2(x0, y0)) / size;  // 0..1 from the bottom-left
        return DrawVertex{Apply(m, local.x, local.y),
                          color,
                          {u0 + t.x * (u1 - u0), v_bottom + t.y * (v_top - v_bottom)}};
      };
      vertices[0] = vertex(centre);
      for (int i = 0; i < count; ++i) vertices[i + 1] = vertex(centre + EdgeAt(angles[i], half));
      uint32_t indices[18];
      uint32_t index_count = 0;
      // Vertex 0 is the centre and angle i sits at vertex i + 1, so the last triangle ends on
      // vertex `count`.
      for (int i = 1; i < count; ++i) {
        indices[index_count++] = 0;
        indices[index_count++] = static_cast<uint32_t>(i);
        indices[index_count++] = static_cast<uint32_t>(i + 1);
      }
      context.list.AddTriangles(sprite.texture, vertices, static_cast<uint32_t>(count + 1), indices,
                                index_count, blend);
      return;
    }
  }
}

}  // namespace engine
