#pragma once
// A picture filling its rectangle: plain, nine-sliced (panels and buttons keep their rounded
// corners at any size), or filled (bars and timers show a share of it horizontally, vertically
// or as a clockwise sweep). With no sprite it is a plain colour, as used by dimmers and covers.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
 public:
  enum class Type : uint8_t { kSimple, kSliced, kFilled };
  enum class Fill : uint8_t { kHorizontal, kVertical, kRadial };
  // Horizontal fills grow from the left or right, vertical ones from the bottom or top, radial
  // ones sweep from the top clockwise (or anticlockwise).
  enum class FillOrigin : uint8_t { kStart, kEnd };

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite) { sprite_ = sprite; }
  Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }

  void SetFill(Fill fill, FillOrigin origin = FillOrigin::kStart, bool clockwise = true) {
    type_ = Type::kFilled;
    fill_ = fill;
    origin_ = origin;
    clockwise_ = clockwise;
  }
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);
  // Simple images keep the sprite's shape inside the rectangle instead of stretching.
  void SetPreserveAspect(bool preserve) { preserve_aspect_ = preserve; }

  // The sprite's own size (for "set native size").
  void SetNativeSize();

 protected:
  void Paint(const Painter& painter) override;

 private:
  void PaintSimple(const Painter& p, glm::vec2 lo, glm::vec2 hi) const;
  void PaintSliced(const Painter& p, glm::vec2 lo, glm::vec2 hi) const;
  void PaintFilled(const Painter& p, glm::vec2 lo, glm::vec2 hi) const;
  void PaintRadial(const Painter& p, glm::vec2 lo, glm::vec2 hi) const;
  glm::vec2 UvAt(glm::vec2 lo, glm::vec2 hi, glm::vec2 point) const;

  Sprite sprite_;
  Type type_ = Type::kSimple;
  Fill fill_ = Fill::kHorizontal;
  FillOrigin origin_ = FillOrigin::kStart;
  bool clockwise_ = true;
  bool preserve_aspect_ = false;
  float fill_amount_ = 1.0f;
};

}  // namespace engine
