#include "battle/board/Ground_Cover.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"

// The ground keeps its size where the camera shows the canvas's own view, and grows evenly
// until it covers a taller or a wider one.
TEST(Ground_CoverTest, GrowsUntilTheViewIsCovered) {
  constexpr float kCanvasAspect = 1080.0f / 1920.0f;
  const float tall_half = engine::Camera::TallScreenSize(2340.0f / 1080.0f);
  struct Case {
    float half_height, aspect, scale;
  } cases[] = {
      {9.6f, kCanvasAspect, 1.0f},                       // the canvas itself
      {9.6f, 0.5f, 1.0f},                                // narrower: the sides were already cut
      {tall_half, 1080.0f / 2340.0f, tall_half / 9.6f},  // a tall phone: by its height
      {9.6f, 1.0f, 19.2f / 10.8f},                       // a square view: by its width
      {4.0f, kCanvasAspect, 1.0f},                       // never shrinks
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Ground_Cover::CoverScale(c.half_height, c.aspect), c.scale, 1e-4f)
        << c.half_height << " " << c.aspect;
  EXPECT_GT(tall_half, 9.6f);
}
