#include "engine/app/GameLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/EngineSystems.h"
#include "engine/app/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"

namespace {

// Ctrl-C and a termination signal reach SDL as a quit event. A loop with no window reads no
// window events, yet it must still stop for that one.
TEST(GameLoopTest, AHeadlessLoopStopsAtTheQuitThatASignalRaises) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  std::string error;
  auto window = engine::Window::Open({.headless = true}, error);
  ASSERT_TRUE(window) << error;
  engine::TextureStore store(nullptr);
  {
    engine::ManualClock clock;
    engine::World world(clock);
    auto& render = engine::AddEngineSystems(world, store, *window);
    engine::GameLoop loop(world, *window, render, store);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // Without the quit this loop would run a million frames flat out.
    EXPECT_EQ(loop.Run({.frames = 1000000, .screenshot = {}, .first_presented = {}}), 0);
    EXPECT_LT(world.time().frame, 10u);
  }
  SDL_FlushEvent(SDL_QUIT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
