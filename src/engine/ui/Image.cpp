/*
 * Paints a sprite into its rectangle as a whole, in nine slices or partly filled. Paint settles
 * the corners lo and hi, and the type picks the method; a radial fill builds its own triangle fan,
 * while the others go through the painter's Quad. Local y grows upwards and texture v downwards,
 * so each way of painting has to pair the top edge with the smaller v.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void Image::SetFillAmount(float amount) {
  // The range matters to the painting: above 1 a straight fill would leave the rectangle and a
  // radial sweep would overlap itself.
  fill_amount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  if (sprite_.Valid()) Rect().size = sprite_.size;
}

void Image::Paint(const Painter& p) {
  const engine::Rect& r = Rect().LocalRect();
  glm::vec2 lo = r.min, hi = r.Max();
  if (preserve_aspect_ && type_ == Type::kSimple && sprite_.Valid()) {
    const float aspect = sprite_.size.x / sprite_.size.y;
    glm::vec2 size = r.size;
    // The side that is too long is shortened and the result centred: a square sprite in a 400 x
    // 100 rectangle is drawn 100 x 100.
    if (size.x / std::max(size.y, 1e-3f) > aspect)
      size.x = size.y * aspect;
    else
      size.y = size.x / aspect;
    lo = r.Center() - size * 0.5f;
    hi = lo + size;
  }
  switch (type_) {
    case Type::kSimple:
      PaintSimple(p, lo, hi);
      break;
    case Type::kSliced:
      PaintSliced(p, lo, hi);
      break;
    case Type::kFilled:
      PaintFilled(p, lo, hi);
      break;
  }
}

void Image::PaintSimple(const Painter& p, glm::vec2 lo, glm::vec2 hi) const {
  p.Quad(sprite_.texture, lo, hi, sprite_.uv_min, sprite_.uv_max, p.tint);
}

void Image::PaintSliced(const Painter& p, glm::vec2 lo, glm::vec2 hi) const {
  if (!sprite_.Valid()) return PaintSimple(p, lo, hi);
  // Borders in canvas pixels; a rectangle smaller than its borders shrinks them alike.
  glm::vec4 b = sprite_.border;
  const glm::vec2 size = hi - lo;
  // Borders of 40 and 40 in a width of 60 give a factor of 0.75, so each shrinks to 30 and the
  // middle vanishes.
  const float fx = std::min(1.0f, size.x / std::max(b.x + b.z, 1e-3f));
  const float fy = std::min(1.0f, size.y / std::max(b.y + b.w, 1e-3f));
  b *= glm::vec4(fx, fy, fx, fy);
  const glm::vec2 uv_span = sprite_.uv_max - sprite_.uv_min;
  // Taken from the unshrunk border, so a small rectangle squeezes the whole corner picture instead
  // of cutting it off.
  const glm::vec4 ub =
      sprite_.border / glm::vec4(sprite_.size.x, sprite_.size.y, sprite_.size.x, sprite_.size.y);
  const float xs[4] = {lo.x, lo.x + b.x, hi.x - b.z, hi.x};
  const float ys[4] = {lo.y, lo.y + b.y, hi.y - b.w, hi.y};
  const float us[4] = {sprite_.uv_min.x, sprite_.uv_min.x + ub.x * uv_span.x,
                       sprite_.uv_max.x - ub.z * uv_span.x, sprite_.uv_max.x};
  // v runs from the top of the texture.
  const float vs[4] = {sprite_.uv_max.y, sprite_.uv_max.y - ub.y * uv_span.y,
                       sprite_.uv_min.y + ub.w * uv_span.y, sprite_.uv_min.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Shrunken or zero borders leave empty strips, which add no quad.
      if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
      p.Quad(sprite_.texture, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]},
             {us[i + 1], vs[j]}, p.tint);
    }
}

// Maps a point in the rectangle to the sprite's texture: lo takes uv_min.x and uv_max.y. The lower
// bound on the size avoids a division by zero.
glm::vec2 Image::UvAt(glm::vec2 lo, glm::vec2 hi, glm::vec2 point) const {
  const glm::vec2 t = (point - lo) / glm::max(hi - lo, glm::vec2(1e-3f));
  return {sprite_.uv_min.x + t.x * (sprite_.uv_max.x - sprite_.uv_min.x),
          sprite_.uv_max.y - t.y * (sprite_.uv_max.y - sprite_.uv_min.y)};
}

void Image::PaintFilled(const Painter& p, glm::vec2 lo, glm::vec2 hi) const {
  if (fill_amount_ <= 0.0f) return;
  if (fill_ == Fill::kRadial) return PaintRadial(p, lo, hi);
  glm::vec2 a = lo, b = hi;
  const int axis = fill_ == Fill::kHorizontal ? 0 : 1;
  // A width of 200 filled to 0.25 draws 50. The texture is cut at the same place, so the picture
  // is uncovered instead of squeezed.
  const float length = (hi[axis] - lo[axis]) * fill_amount_;
  if (origin_ == FillOrigin::kStart)
    b[axis] = lo[axis] + length;
  else
    a[axis] = hi[axis] - length;
  const glm::vec2 uv_a = UvAt(lo, hi, a), uv_b = UvAt(lo, hi, b);
  p.Quad(sprite_.texture, a, b, {uv_a.x, uv_b.y}, {uv_b.x, uv_a.y}, p.tint);
}

void Image::PaintRadial(const Painter& p, glm::vec2 lo, glm::vec2 hi) const {
  // A fan from the centre: the sweep starts straight up (or straight down from the end) and
  // its edge follows the rectangle's border, so a full sweep covers the whole rectangle.
  const glm::vec2 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  if (half.x <= 0.0f || half.y <= 0.0f) return;
  const float start = origin_ == FillOrigin::kStart ? 90.0f : -90.0f;
  // Positive angles run counter-clockwise. A clockwise quarter from the top has a sweep of -90 and
  // ends at 0 degrees, pointing right.
  const float sweep = 360.0f * fill_amount_ * (clockwise_ ? -1.0f : 1.0f);
  auto edge = [&](float degrees) {
    const float r = glm::radians(degrees);
    const glm::vec2 d{std::cos(r), std::sin(r)};
    // The distance along the ray to the vertical sides; the nearer of tx and ty is where it leaves
    // the rectangle. A ray parallel to a pair of sides gets a huge distance, so the other pair
    // decides.
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f;
    return c + d * std::min(tx, ty);
  };
  std::vector<float> angles{start};
  // Every corner the sweep passes adds a point, so the edge stays on the border.
  const float corner_angles[4] = {
      glm::degrees(std::atan2(half.y, half.x)), glm::degrees(std::atan2(half.y, -half.x)),
      glm::degrees(std::atan2(-half.y, -half.x)), glm::degrees(std::atan2(-half.y, half.x))};
  std::vector<float> inner;
  for (float ca : corner_angles) {
    float rel = ca - start;
    if (sweep < 0.0f) rel = -rel;
    // fmod keeps the sign of its input, so 720 is added first to get a distance from 0 up to 360
    // along the sweep. In a square swept clockwise from the top, the top-right corner is at 45 and
    // the top-left at 315, so a quarter fill passes only the first.
    rel = std::fmod(rel + 720.0f, 360.0f);
    if (rel > 0.0f && rel < std::abs(sweep)) inner.push_back(rel);
  }
  // The corners are listed by position, but the fan needs them in the order the sweep meets them.
  std::sort(inner.begin(), inner.end());
  for (float rel : inner) angles.push_back(start + (sweep < 0.0f ? -rel : rel));
  angles.push_back(start + sweep);

  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;
  vertices.push_back({p.Map(c), p.tint, UvAt(lo, hi, c)});
  for (float a : angles) {
    const glm::vec2 e = edge(a);
    vertices.push_back({p.Map(e), p.tint, UvAt(lo, hi, e)});
  }
  // Vertex 0 is the centre, and each triangle joins it to two neighbouring edge points. The
  // quarter fill of a square has edge points at 90, 45 and 0 degrees, which makes two triangles.
  for (uint32_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0, i, i + 1});
  p.list.AddTriangles(sprite_.texture, vertices.data(), uint32_t(vertices.size()), indices.data(),
                      uint32_t(indices.size()));
}

}  // namespace engine
