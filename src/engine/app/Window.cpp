#include "engine/app/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr float kShareOfScreenHeight = 0.9f;
constexpr float kMinimumHeight = 480.0f;

// Set once the display has reported our window as gone.
bool g_window_gone = false;

#if defined(SDL_VIDEO_DRIVER_X11)
// A window destroyed from outside (a window manager-less close, a killed session) makes the next
// present fail with an X error, and Xlib's default handler ends the process with an error code.
// Noting it instead lets the game quit the way a closed window should.
int OnXError(Display* /*display*/, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    g_window_gone = true;
  } else {
    engine::log::warn("X error {} (request {})", static_cast<int>(error->error_code),
                      static_cast<int>(error->request_code));
  }
  return 0;
}

void WatchForWindowLoss(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // SDL loads Xlib itself; use the copy it loaded rather than linking a second time.
  using Handler = int (*)(Display*, XErrorEvent*);
  using SetHandler = Handler (*)(Handler);
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (auto set =
          reinterpret_cast<SetHandler>(xlib ? SDL_LoadFunction(xlib, "XSetErrorHandler") : nullptr))
    set(OnXError);
}
#else
void WatchForWindowLoss(SDL_Window*) {}
#endif

bool DummyVideo() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && std::string_view(driver) == "dummy";
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  std::unique_ptr<Window> window(new Window());
  if (options.headless || DummyVideo()) {
    if (options.offscreen) {
      const bool sized = options.picture.x >= 1.0f && options.picture.y >= 1.0f;
      if (sized) window->pixels_ = options.picture;
      window->target_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(window->pixels_.x),
                                                       static_cast<int>(window->pixels_.y), 32,
                                                       SDL_PIXELFORMAT_RGBA32);
      if (window->target_) window->renderer_ = SDL_CreateSoftwareRenderer(window->target_);
      if (!window->renderer_) {
        error = std::string("could not make an off-screen picture: ") + SDL_GetError();
        return nullptr;
      }
    }
    return window;
  }

  constexpr const char* kNoDisplay =
      "Morvandel found no display to open its window on; start it with --headless to run "
      "without one.";
#if defined(__linux__)
  // Without a desktop session there is nothing to probe, and probing would only add the
  // display libraries' own complaints to ours.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("SDL_VIDEODRIVER")) {
    error = kNoDisplay;
    return nullptr;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("Morvandel needs a display to open its window (") + SDL_GetError() +
            "); start it with --headless to run without one.";
    return nullptr;
  }
  window->video_ = true;
  // Drivers that draw nowhere a player can see mean there is no display.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    error = kNoDisplay;
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A portrait 9:16 window at most nine tenths of the usable screen in either direction.
  SDL_Rect usable{0, 0, 1080, 1920};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  float height = std::max(kMinimumHeight, usable.h * kShareOfScreenHeight);
  float width = height * Camera::kCanvasWidth / Camera::kCanvasHeight;
  if (width > usable.w * kShareOfScreenHeight) {
    width = usable.w * kShareOfScreenHeight;
    height = width * Camera::kCanvasHeight / Camera::kCanvasWidth;
  }
  window->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(width), static_cast<int>(height),
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!window->window_) {
    error = std::string("Morvandel could not open its window (") + SDL_GetError() + ").";
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window->window_, 180, 320);
  if (!options.icon.empty()) {
    if (SDL_Surface* icon = IMG_Load(options.icon.c_str())) {
      SDL_SetWindowIcon(window->window_, icon);
      SDL_FreeSurface(icon);
    } else {
      log::warn("the window icon {} could not be read: {}", options.icon, IMG_GetError());
    }
  }
  WatchForWindowLoss(window->window_);
  window->renderer_ =
      SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!window->renderer_)
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!window->renderer_) {
    error = std::string("Morvandel could not draw in its window (") + SDL_GetError() + ").";
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(window->renderer_, &info) == 0) log::info("drawing with {}", info.name);
  window->RefreshSize();
  return window;
}

Window::~Window() {
  // A window destroyed from outside cannot be torn down: the display would answer with an
  // error that Xlib turns into an exit. The process is ending, so leave it be.
  if (g_window_gone) return;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
  if (window_) SDL_DestroyWindow(window_);
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::RefreshSize() {
  if (!window_) return;
  int points_w = 1, points_h = 1, w = 1, h = 1;
  SDL_GetWindowSize(window_, &points_w, &points_h);
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = points_w, h = points_h;
  pixels_ = {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
  pixels_per_point_ = static_cast<float>(w) / static_cast<float>(std::max(points_w, 1));
}

bool Window::Gone() const {
  return window_ && g_window_gone;
}

void Window::Present() {
  if (window_ && !g_window_gone) SDL_RenderPresent(renderer_);
}

bool Window::ReadPixels(std::vector<uint32_t>& rgba, std::string& error) {
  if (!renderer_) {
    error = "nothing is drawn without a window";
    return false;
  }
  const int w = static_cast<int>(pixels_.x), h = static_cast<int>(pixels_.y);
  rgba.assign(static_cast<size_t>(w) * h, 0u);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

bool Window::SaveScreenshot(const std::string& path, std::string& error) {
  std::vector<uint32_t> rgba;
  if (!ReadPixels(rgba, error)) return false;
  const int w = static_cast<int>(pixels_.x), h = static_cast<int>(pixels_.y);
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  const bool ok = shot && IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) error = SDL_GetError();
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
