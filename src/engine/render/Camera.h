#pragma once
// The game's view of the world: an orthographic camera centred on its object. Its size is the
// half-height of the view in world units (9.6 shows the 1080 x 1920 canvas at 100 pixels to the
// unit). On windows taller than 16:9 it follows the tall-screen rule, so the board's full width
// stays in view; wider windows show the game in a centred 9:16 column.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera : public Component {
 public:
  static constexpr float kCanvasWidth = 1080.0f;
  static constexpr float kCanvasHeight = 1920.0f;
  static constexpr float kCanvasPixelsPerUnit = 100.0f;
  static constexpr float kDefaultSize = 9.6f;

  // The orthographic size for a view of this height / width: 9.6, or on screens taller than
  // 1.78 it becomes 9.6 + (height / width - 1.777778) * 5.5476.
  static float TallScreenSize(float height_over_width);
  // Where the game draws in a window of this size (x, y, width, height in window pixels): the
  // whole window when it is 9:16 or taller, else a centred 9:16 column with bars beside it.
  static glm::vec4 ViewportFor(glm::vec2 window_pixels);

  float OrthographicSize() const { return size_; }
  // Switches the tall-screen rule off: the size stays as set whatever the window.
  void SetOrthographicSize(float half_height);
  bool FitsTallScreens() const { return fit_tall_screens_; }
  void SetFitTallScreens(bool fit);

  Color Background() const { return background_; }
  void SetBackground(Color color) { background_ = color; }

  // The render system hands over the viewport each frame and whenever the window changes.
  void SetViewport(glm::vec4 viewport);
  glm::vec4 Viewport() const { return viewport_; }
  // Window pixels per world unit.
  float PixelsPerUnit() const { return viewport_.w / (2.0f * size_); }
  // World units to window pixels (y grows downwards in the window).
  glm::mat3 WorldToWindow() const;
  glm::vec2 WorldToWindow(glm::vec2 world) const;
  // Window pixels to world units, for pointer input.
  glm::vec2 WindowToWorld(glm::vec2 window) const;

 private:
  float size_ = kDefaultSize;
  bool fit_tall_screens_ = true;
  Color background_{0.18f, 0.16f, 0.30f, 1.0f};
  glm::vec4 viewport_{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
};

}  // namespace engine
