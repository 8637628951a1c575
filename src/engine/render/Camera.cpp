/*
 * Converts between world units and window pixels from the object's position, the viewport and a
 * view size that follows each new viewport while tall-screen fitting is on.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

float Camera::TallScreenSize(float height_over_width) {
  constexpr float kTallest16by9 = 1.78f;
  constexpr float kBaseAspect = 1.777778f;
  constexpr float kGrowthPerAspect = 5.5476f;
  // A 1080 x 2400 view has ratio 2.222 and gets about 12.07, so its half-width is 5.43 units
  // against 5.4 at 16:9.
  if (height_over_width > kTallest16by9)
    return kDefaultSize + (height_over_width - kBaseAspect) * kGrowthPerAspect;
  return kDefaultSize;
}

glm::vec4 Camera::ViewportFor(glm::vec2 window) {
  window = glm::max(window, glm::vec2(1.0f));
  const float column = window.y * (kCanvasWidth / kCanvasHeight);
  if (window.x <= column) return {0.0f, 0.0f, window.x, window.y};
  // A 1920 x 1080 window gets a column 607.5 wide starting at x 656.25.
  return {(window.x - column) * 0.5f, 0.0f, column, window.y};
}

void Camera::SetOrthographicSize(float half_height) {
  size_ = std::max(half_height, 0.01f);
  // Otherwise the next SetViewport could overwrite this size.
  fit_tall_screens_ = false;
}

void Camera::SetFitTallScreens(bool fit) {
  fit_tall_screens_ = fit;
  if (fit) size_ = TallScreenSize(viewport_.w / viewport_.z);
}

void Camera::SetViewport(glm::vec4 viewport) {
  // Keeps the ratio below and WindowToWorld's division by the scale finite.
  viewport.z = std::max(viewport.z, 1.0f);
  viewport.w = std::max(viewport.w, 1.0f);
  viewport_ = viewport;
  if (fit_tall_screens_) size_ = TallScreenSize(viewport.w / viewport.z);
}

glm::mat3 Camera::WorldToWindow() const {
  const float ppu = PixelsPerUnit();
  const glm::vec3 centre = object().Position();
  const float tx = viewport_.x + viewport_.z * 0.5f - centre.x * ppu;
  const float ty = viewport_.y + viewport_.w * 0.5f + centre.y * ppu;
  // glm takes columns, so the last three values are the translation.
  return glm::mat3(ppu, 0.0f, 0.0f, 0.0f, -ppu, 0.0f, tx, ty, 1.0f);
}

glm::vec2 Camera::WorldToWindow(glm::vec2 world) const {
  return glm::vec2(WorldToWindow() * glm::vec3(world, 1.0f));
}

// Inverts WorldToWindow by hand, so the two must change together.
glm::vec2 Camera::WindowToWorld(glm::vec2 window) const {
  const float ppu = PixelsPerUnit();
  const glm::vec3 centre = object().Position();
  return {centre.x + (window.x - viewport_.x - viewport_.z * 0.5f) / ppu,
          centre.y - (window.y - viewport_.y - viewport_.w * 0.5f) / ppu};
}

}  // namespace engine
