#include "engine/app/GameLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/app/Window.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Art is drawn again only once the window has kept its size this long, not at every step of
// a drag.
constexpr double kResizeSettleSeconds = 0.25;

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Whether an interrupt or a termination signal asked the game to quit; SDL turns those into a
// quit event, which a loop without a window would otherwise never read.
bool QuitSignalled() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

}  // namespace

GameLoop::GameLoop(World& world, Window& window, RenderSystem& render, TextureStore& store)
    : world_(world), window_(window), render_(render), store_(store) {
  world_.SetDrawHook([this](World& w) { render_.Draw(w); });
  render_.SetWindowSize(window_.PixelSize());
}

void GameLoop::Resized() {
  window_.RefreshSize();
  render_.SetWindowSize(window_.PixelSize());
  raster_due_ = Now() + kResizeSettleSeconds;
}

void GameLoop::ApplyRasterScale() {
  raster_due_ = -1.0;
  store_.SetRasterScale(render_.Viewport().z / Camera::kCanvasWidth);
}

void GameLoop::HandleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    for (auto& hook : hooks_) hook(event);
    switch (event.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat && back_) back_();
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            Resized();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            world_.SendFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            world_.SendFocus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised_) world_.SendPause(true);
            minimised_ = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            if (minimised_) world_.SendPause(false);
            minimised_ = false;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

bool GameLoop::Finish(const LoopOptions& options) {
  if (options.screenshot.empty()) return true;
  std::string error;
  if (window_.SaveScreenshot(options.screenshot, error)) {
    log::info("saved {}", options.screenshot);
    return true;
  }
  log::error("could not save {}: {}", options.screenshot, error);
  return false;
}

int GameLoop::Run(const LoopOptions& options) {
  const bool headless = window_.Headless();
  const bool flat_out = headless && options.frames > 0;
  double next_frame = Now();
  bool presented = false;
  for (int frame = 1; !quit_ && !world_.QuitRequested(); ++frame) {
    if (!headless) {
      HandleEvents();
      if (quit_ || window_.Gone()) break;
      if (minimised_) {
        // Nothing to show: sleep until the window comes back.
        SDL_WaitEventTimeout(nullptr, 100);
        next_frame = Now();
        continue;
      }
      if (raster_due_ >= 0.0 && Now() >= raster_due_) ApplyRasterScale();
      world_.TickWithClock();
    } else {
      // Without a window the one event that matters is the quit that an interrupt or a
      // termination signal raises.
      if (QuitSignalled()) break;
      world_.Tick(kFrameSeconds);
    }
    const bool last = options.frames > 0 && frame >= options.frames;
    if (last) {
      // The last picture is whole, even if its art was still being made.
      if (render_.Held()) {
        render_.SetHoldWhileArtPending(false);
        render_.Draw(world_);
      }
      const bool saved = Finish(options);
      window_.Present();
      if (!presented && options.first_presented) options.first_presented();
      world_.SendQuit();
      return saved ? 0 : 1;
    }
    if (render_.Held()) {
      if (held_since_ < 0.0) held_since_ = Now();
    } else {
      if (held_since_ >= 0.0)
        log::info("the picture waited {:.0f} ms for its art", (Now() - held_since_) * 1e3);
      held_since_ = -1.0;
      window_.Present();
      if (!presented && options.first_presented) options.first_presented();
      // Until the first frame the window shows nothing, so that frame waits for its art; from
      // then on a frame whose art is still being made leaves the last one up.
      if (!presented) render_.SetHoldWhileArtPending(true);
      presented = true;
    }
    if (frame_hook_) frame_hook_();
    if (!flat_out) {
      next_frame += kFrameSeconds;
      const double now = Now();
      if (next_frame < now - kFrameSeconds) next_frame = now;  // fell behind: don't rush
      std::this_thread::sleep_for(std::chrono::duration<double>(next_frame - now));
    }
  }
  world_.SendQuit();
  return 0;
}

}  // namespace engine
