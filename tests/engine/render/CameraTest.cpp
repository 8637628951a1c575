/*
 * Checks how a camera picks its viewport and orthographic size from the window's shape, and how it
 * converts between world units and window pixels. Each test puts a camera on an object in a world
 * run by a manual clock, and sets the viewport before reading what depends on it. The size is half
 * the visible height, so 9.6 means 19.2 units from top to bottom.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

TEST(CameraTest, TallScreenRuleAndViewport) {
  struct Case {
    glm::vec2 window;
    float size;
    glm::vec4 viewport;
  };
  const Case cases[] = {
      {{1080, 1920}, 9.6f, {0, 0, 1080, 1920}},
      // Just under the 1.78 threshold the size stays.
      {{1000, 1779}, 9.6f, {0, 0, 1000, 1779}},
      {{1080, 2340}, 9.6f + (2340.0f / 1080.0f - 1.777778f) * 5.5476f, {0, 0, 1080, 2340}},
      {{720, 1600}, 9.6f + (1600.0f / 720.0f - 1.777778f) * 5.5476f, {0, 0, 720, 1600}},
      // Wider than 9:16: a centred column, at the reference size.
      {{1920, 1080}, 9.6f, {(1920 - 607.5f) / 2, 0, 607.5f, 1080}},
  };
  ManualClock clock;
  World world(clock);
  Camera& camera = world.CreateObject("camera").AddComponent<Camera>();
  // One camera goes through all the cases in turn, so the last also checks that the size comes
  // back from about 12.07 to 9.6.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
    const glm::vec4 viewport = Camera::ViewportFor(c.window);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(viewport[i], c.viewport[i], 0.01f);
    camera.SetViewport(viewport);
    EXPECT_NEAR(camera.OrthographicSize(), c.size, 1e-4f);
  }
  camera.SetOrthographicSize(5.0f);
  // By the tall-screen rule this window would give about 11.76.
  camera.SetViewport(Camera::ViewportFor({1080, 2340}));
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f);  // a size set by hand stays
}

TEST(CameraTest, WorldAndWindowPixelsMapBothWays) {
  ManualClock clock;
  World world(clock);
  Object& object = world.CreateObject("camera");
  object.SetPosition({2.0f, -1.0f, -10.0f});
  Camera& camera = object.AddComponent<Camera>();
  camera.SetViewport(Camera::ViewportFor({1920, 1080}));  // a column from x = 656.25
  EXPECT_NEAR(camera.PixelsPerUnit(), 1080.0f / 19.2f, 1e-3f);
  // The camera's centre is the viewport's centre; world up is window up.
  const glm::vec2 centre = camera.WorldToWindow(glm::vec2(2.0f, -1.0f));
  EXPECT_NEAR(centre.x, 960.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 540.0f, 1e-3f);
  // 9.6 units at 56.25 pixels each make 540 pixels, the whole way from the centre to the top edge.
  const glm::vec2 top = camera.WorldToWindow(glm::vec2(2.0f, -1.0f + 9.6f));
  EXPECT_NEAR(top.y, 0.0f, 1e-3f);
  for (glm::vec2 p : {glm::vec2(700, 20), glm::vec2(1200.5f, 1000.25f)}) {
    const glm::vec2 back = camera.WorldToWindow(camera.WindowToWorld(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
  }
}

}  // namespace
}  // namespace engine
