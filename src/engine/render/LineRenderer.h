#pragma once
// Draws a polyline of even width in one colour, in its object's local space: lightning bolts,
// chains and beams. Joints are mitred (limited on sharp turns) so the line stays unbroken.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Tintable.h"

namespace engine {

class LineRenderer : public Drawable, public Tintable {
 public:
  const std::vector<glm::vec2>& Points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points) { points_ = std::move(points); }

  // Width in the object's local units (world units for world objects).
  float Width() const { return width_; }
  void SetWidth(float width) { width_ = width; }

  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  bool Additive() const { return additive_; }
  void SetAdditive(bool additive) { additive_ = additive; }

  void Draw(DrawContext& context) override;

 private:
  std::vector<glm::vec2> points_;
  std::vector<DrawVertex> vertices_;  // kept between frames to avoid reallocating
  std::vector<uint32_t> indices_;
  Color color_{1.0f};
  float width_ = 0.1f;
  bool additive_ = false;
};

}  // namespace engine
