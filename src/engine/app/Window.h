#pragma once
// The game's window and renderer. It opens portrait, at about nine tenths of the screen's
// usable height, resizable and HiDPI aware. Headless there is no window: nothing is drawn,
// unless a picture of the frames is wanted (screenshots), which an off-screen software renderer
// then draws at the canvas size or at the size asked for.

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

struct WindowOptions {
  bool headless = false;          // also when SDL_VIDEODRIVER is "dummy"
  bool offscreen = false;         // headless, but draw into an off-screen picture
  glm::vec2 picture{0.0f, 0.0f};  // the off-screen picture's size in pixels; zero: the canvas
  std::string title = "Morvandel";
  std::string icon = {};  // a picture file for the title bar and task bar; none when empty
};

class Window {
 public:
  // Null on failure, with `error` set to one line that tells the player why.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Headless() const { return window_ == nullptr; }
  // Null headless unless off-screen.
  SDL_Renderer* Renderer() const { return renderer_; }
  // The drawable size in pixels (larger than the window's size in points on HiDPI screens).
  glm::vec2 PixelSize() const { return pixels_; }
  // Event coordinates are in points; multiply by this for pixels.
  float PixelsPerPoint() const { return pixels_per_point_; }
  // Reads the size again after the window changed.
  void RefreshSize();
  void Present();
  // True once the window was destroyed from outside; the game then quits as if it were closed.
  bool Gone() const;
  // Writes the frame drawn last (call before Present) as a PNG.
  bool SaveScreenshot(const std::string& path, std::string& error);
  // The frame drawn last, RGBA bytes in memory order, row by row from the top, PixelSize big.
  bool ReadPixels(std::vector<uint32_t>& rgba, std::string& error);

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;  // the off-screen picture
  glm::vec2 pixels_{1080.0f, 1920.0f};
  float pixels_per_point_ = 1.0f;
  bool video_ = false;
};

}  // namespace engine
