#pragma once
// A world with a canvas and the UI system, and small builders for controls, for tests that
// press the same things a player does.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : ui(UiSystem::Install(world)) {
    world.SetErrorHandler([](const std::string& e) { ADD_FAILURE() << e; });
    Canvas::Add(canvas);
  }

  // A rectangle at a canvas position (from the centre, y up), optionally hit by the pointer.
  Object& Box(glm::vec2 at, glm::vec2 size, Object* parent = nullptr, bool target = true) {
    Object& o = world.CreateObject("box", parent ? parent : &canvas);
    o.AddComponent<RectTransform>().At(at).Size(size);
    o.AddComponent<Image>().SetRaycastTarget(target);
    return o;
  }
  void Frame(double seconds = 1.0 / 60) {
    clock.Advance(seconds);
    world.Tick(seconds);
  }
  void Tap(glm::vec2 at) {
    ui.Press(at);
    Frame();
    ui.Release(at);
    Frame();
  }
  // Press, move in `steps` frames to `to`, release.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 6, bool release = true) {
    ui.Press(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      ui.Move(from + (to - from) * (float(i) / float(steps)));
      Frame();
    }
    if (release) {
      ui.Release(to);
      Frame();
    }
  }

  ManualClock clock;
  World world{clock};
  UiSystem& ui;
  Object& canvas = world.CreateObject("canvas");
};

}  // namespace engine
