#pragma once
// Base of everything the UI draws (images, texts). A graphic fills its object's RectTransform,
// is hit by the pointer inside that rectangle when it is a raycast target, and draws in the
// UI sorting layer. Subclasses add their triangles in the object's local space; the base maps
// them to the window (the render system has already applied masks and canvas groups).

#include <glm/mat3x3.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Tintable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic : public Drawable, public Tintable {
 public:
  Graphic();

  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  // Covers and buttons are targets; decoration and labels usually are not.
  bool RaycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool target) { raycast_target_ = target; }

  RectTransform& Rect() const;
  // Whether the pointer at a canvas point hits this graphic (rectangle, masks, groups).
  virtual bool HitTest(glm::vec2 canvas_point) const;

  void Draw(DrawContext& context) final;

 protected:
  // Geometry in local space; `to_window` maps local points to window pixels and `tint` is the
  // colour with every alpha already applied.
  struct Painter {
    DrawList& list;
    glm::mat3 to_window;
    float pixels_per_unit;
    Color tint;
    glm::vec2 Map(glm::vec2 local) const;
    void Quad(TextureId texture, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv_lo, glm::vec2 uv_hi,
              Color color) const;
  };
  virtual void Paint(const Painter& painter) = 0;

 private:
  Color color_{1.0f};
  bool raycast_target_ = false;
};

}  // namespace engine
