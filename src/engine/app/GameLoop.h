#pragma once
// The main loop: window events, one world frame, drawing and presenting, sixty times a second
// with the thread asleep in between. Closing the window quits cleanly; minimising pauses the
// world; Escape is the back key. Headless, frames run back to back when a count is given (tests,
// the autoplayer) and at sixty a second otherwise, each a fixed 1/60 s of game time.

#include <functional>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

class RenderSystem;
class TextureStore;
class Window;
class World;

struct LoopOptions {
  int frames = 0;          // stop after this many frames; 0 runs until quit
  std::string screenshot;  // PNG of the last frame, when set
  // Called once, right after the first frame has been presented.
  std::function<void()> first_presented;
};

class GameLoop {
 public:
  GameLoop(World& world, Window& window, RenderSystem& render, TextureStore& store);

  // Every window event reaches the hooks, in the order they were added, before the loop's own
  // handling. Input registers here, so SDL stays out of the headers that game code includes.
  using EventHook = std::function<void(const SDL_Event&)>;
  void AddEventHook(EventHook hook) { hooks_.push_back(std::move(hook)); }
  // Called when Escape, the back key, is pressed.
  void SetBackHandler(std::function<void()> back) { back_ = std::move(back); }
  // Called at the end of every frame, shown or held, before the wait for the next one: tools
  // measure the game's own loop with it.
  void SetFrameHook(std::function<void()> hook) { frame_hook_ = std::move(hook); }

  // Runs until the world asks to quit, the window is closed or the frames are done; returns the
  // process's exit code.
  int Run(const LoopOptions& options);

 private:
  void HandleEvents();
  void Resized();
  void ApplyRasterScale();
  bool Finish(const LoopOptions& options);

  World& world_;
  Window& window_;
  RenderSystem& render_;
  TextureStore& store_;
  std::vector<EventHook> hooks_;
  std::function<void()> back_;
  std::function<void()> frame_hook_;
  bool quit_ = false;
  bool minimised_ = false;
  double raster_due_ = -1.0;  // real seconds at which art is rasterised for the new size
  double held_since_ = -1.0;  // real seconds since the picture on screen waits for art
};

}  // namespace engine
