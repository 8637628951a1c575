/*
 * Opens a window, off-screen when a screenshot is wanted, and builds the texture store and world
 * on it. The caller's stage then fills the world before the main loop runs it. The store is
 * installed globally for the world's whole life, because staging code reaches it through
 * TextureStore::Instance().
 */
#include "gallery/Showcase.h"

#include <SDL.h>

#include <cstdio>

#include "engine/app/EngineSystems.h"
#include "engine/app/GameLoop.h"
#include "engine/app/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"

int RunShowcase(const ShowcaseOptions& options, const std::function<void(engine::World&)>& stage) {
  std::string error;
  auto window = engine::Window::Open({.offscreen = !options.screenshot.empty()}, error);
  if (!window) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const glm::vec4 viewport = engine::Camera::ViewportFor(window->PixelSize());
  engine::TextureStore store(window->Renderer(), viewport.z / engine::Camera::kCanvasWidth);
  engine::TextureStore::Install(&store);
  // The block destroys the loop, world and clock before the store is uninstalled, so whatever the
  // world tears down still finds it.
  int code = 0;
  {
    engine::SystemClock clock;
    engine::World world(clock);
    auto& render = engine::AddEngineSystems(world, store, *window);
    auto* input = world.GetSystem<engine::Input>();
    stage(world);
    engine::GameLoop loop(world, *window, render, store);
    loop.AddEventHook([input](const SDL_Event& e) { input->HandleSdlEvent(e); });
    loop.SetBackHandler([&world] { world.RequestQuit(); });
    code = loop.Run(
        {.frames = options.frames, .screenshot = options.screenshot, .first_presented = {}});
  }
  engine::TextureStore::Install(nullptr);
  return code;
}
