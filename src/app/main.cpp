// Starts Morvandel: reads the options, opens the window (or runs headless), builds the world
// and its systems, and runs the main loop until the player quits.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/scenes/Placeholder_Scene.h"
#include "engine/app/GameLoop.h"
#include "engine/app/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"

namespace {

// A picture is wanted after this many frames when --screenshot is given without --frames.
constexpr int kScreenshotFrames = 30;

struct Options {
  std::string data_dir;  // the player's data folder (preferences, saves)
  uint64_t seed = 1;
  bool headless = false;
  int frames = 0;
  std::string screenshot;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App cli{"Morvandel: summon Kessrins, merge them and hold the road."};
  cli.add_option("--data-dir", options.data_dir, "Folder for the player's data");
  cli.add_option("--seed", options.seed, "Seed of the game's randomness");
  cli.add_flag("--headless", options.headless, "Run without a window");
  cli.add_option("--frames", options.frames, "Quit after this many frames")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--screenshot", options.screenshot, "Save the last frame as this PNG");
  CLI11_PARSE(cli, argc, argv);
  if (!options.screenshot.empty() && options.frames == 0) options.frames = kScreenshotFrames;

  std::string error;
  auto window = engine::Window::Open(
      {.headless = options.headless, .offscreen = !options.screenshot.empty()}, error);
  if (!window) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }

  const glm::vec4 viewport = engine::Camera::ViewportFor(window->PixelSize());
  engine::TextureStore store(window->Renderer(), viewport.z / engine::Camera::kCanvasWidth);
  engine::TextureStore::Install(&store);
  {
    engine::SystemClock clock;
    engine::World world(clock, options.seed);
    auto& render = world.AddSystem<engine::RenderSystem>(store, window->Renderer());
    world.SetSceneList({BuildPlaceholderScene});
    world.LoadScene(0);

    engine::GameLoop loop(world, *window, render, store);
    loop.SetBackHandler([&world] { world.RequestQuit(); });
    const int code = loop.Run({options.frames, options.screenshot});
    engine::TextureStore::Install(nullptr);
    return code;
  }
}
