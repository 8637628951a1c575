#pragma once
// Draws a sprite on its object in the world: units, monsters, props, effects. Sprites are 100
// canvas pixels to the world unit. Besides plain drawing it does what the game's feedback
// needs: a white hit flash, a soft outline glow behind the art, fills that grow horizontally,
// vertically or round like a clock (cool-downs, gauges), and nine-sliced stretching.

#include <string_view>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tintable.h"

namespace engine {

class SpriteRenderer : public Drawable, public Tintable {
 public:
  enum class DrawMode : uint8_t {
    kSimple,  // the sprite at its own size
    kSliced,  // stretched to SlicedSize() keeping its nine-slice borders
    kFilled,  // only the FillAmount() share of it, by FillMethod()
  };
  enum class FillMethod : uint8_t {
    kHorizontal,  // grows from the left edge
    kVertical,    // grows from the bottom edge
    kRadial,      // sweeps clockwise from twelve o'clock around the centre
  };

  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite) : sprite_(sprite) {}

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite) { sprite_ = sprite; }
  // Looks the sprite up in the installed texture store by art name.
  void SetSprite(std::string_view art_name);

  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  // Mirrors about the object's origin (the pivot).
  bool FlipX() const { return flip_x_; }
  void SetFlipX(bool flip) { flip_x_ = flip; }
  bool FlipY() const { return flip_y_; }
  void SetFlipY(bool flip) { flip_y_ = flip; }

  bool Additive() const { return additive_; }
  void SetAdditive(bool additive) { additive_ = additive; }

  // 0 draws the sprite as it is, 1 draws it all white.
  float HitFlash() const { return hit_flash_; }
  void SetHitFlash(float amount);

  // A glow of this colour around the art; alpha 0 (the default) draws none.
  Color GlowColor() const { return glow_color_; }
  void SetGlowColor(Color color) { glow_color_ = color; }

  DrawMode Mode() const { return mode_; }
  void SetMode(DrawMode mode) { mode_ = mode; }
  FillMethod Fill() const { return fill_method_; }
  void SetFillMethod(FillMethod method) { fill_method_ = method; }
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);
  // The stretched size in world units for DrawMode::kSliced.
  glm::vec2 SlicedSize() const { return sliced_size_; }
  void SetSlicedSize(glm::vec2 size) { sliced_size_ = size; }

  // The drawn size in world units (before the object's scale).
  glm::vec2 Size() const;

  void Draw(DrawContext& context) override;

 private:
  void DrawGeometry(DrawContext& context, const glm::mat3& to_window, const Sprite& sprite,
                    Color color, Blend blend) const;

  Sprite sprite_;
  Color color_{1.0f};
  Color glow_color_{1.0f, 1.0f, 1.0f, 0.0f};
  glm::vec2 sliced_size_{1.0f};
  float hit_flash_ = 0.0f;
  float fill_amount_ = 1.0f;
  DrawMode mode_ = DrawMode::kSimple;
  FillMethod fill_method_ = FillMethod::kHorizontal;
  bool flip_x_ = false;
  bool flip_y_ = false;
  bool additive_ = false;
};

}  // namespace engine
