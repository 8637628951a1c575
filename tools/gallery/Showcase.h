#pragma once
// Shows a world that a gallery builds, in a window or off-screen for a screenshot: the window,
// the texture store, a world with the engine's systems and input, and the main loop until the
// window closes or `frames` frames have run.

#include <functional>
#include <string>

namespace engine {
class World;
}

struct ShowcaseOptions {
  std::string screenshot;  // saved after the last frame when set
  int frames = 0;          // 0: until the window closes
};

// `stage` builds and arranges the world before the first shown frame. Returns the exit code.
int RunShowcase(const ShowcaseOptions& options, const std::function<void(engine::World&)>& stage);
