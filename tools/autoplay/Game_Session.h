#pragma once
// The real game, run by a program instead of a person: its own server in a throw-away data
// folder, the world on a virtual clock that advances a fixed sixtieth of a second each frame,
// no window, and a pointer that presses at window positions through the same input queue the
// window's mouse events fill. Optionally it draws chosen frames off screen as PNGs.

#include <filesystem>
#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace engine {
class Object;
class RenderSystem;
class TextureStore;
class UiSystem;
class Window;
class World;
}  // namespace engine
namespace platform {
class Device;
class EventLog;
class Preferences;
}  // namespace platform

class Game_Session {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  struct Options {
    uint64_t seed = 1;
    bool pictures = false;  // draw off screen so that Shot can save frames
    // A data folder of an earlier session to start in again, kept afterwards; empty: a fresh
    // folder of our own, removed at the end.
    std::filesystem::path folder{};
    // The window's size in pixels as the game lays out for it; zero: the canvas size.
    glm::vec2 window{0.0f, 0.0f};
  };

  // A fresh folder of our own under the system's temporary folder; empty with `error` set.
  static std::filesystem::path MakeFolder(std::string& error);
  // MakeFolder for a whole run: the folder is removed again when the returned object goes.
  // Its path is empty, with the reason printed, when the folder cannot be made.
  class Run_Folder {
   public:
    Run_Folder();
    ~Run_Folder();
    Run_Folder(const Run_Folder&) = delete;
    Run_Folder& operator=(const Run_Folder&) = delete;
    const std::filesystem::path& path() const { return path_; }

   private:
    std::filesystem::path path_;
  };
  // Makes the folder for pictures when one is named (`--shots`); false, with the reason
  // printed, when it cannot be made.
  static bool MakeShotsFolder(const std::filesystem::path& shots);
  // Null with `error` set when the folder, the server or the window cannot be had.
  static std::unique_ptr<Game_Session> Start(const Options& options, std::string& error);
  ~Game_Session();
  Game_Session(const Game_Session&) = delete;
  Game_Session& operator=(const Game_Session&) = delete;

  engine::World& World() { return *world_; }
  engine::UiSystem& Ui() { return *ui_; }
  engine::RenderSystem& Render() { return *render_; }
  const std::filesystem::path& DataFolder() const { return folder_; }

  glm::vec2 WindowSize() const;
  // The window changes size, as a player dragging its edge would: the game lays out anew.
  void Resize(glm::vec2 pixels);

  // One frame of the game on the virtual clock.
  void Step();
  uint64_t Frame() const;
  double GameSeconds() const;

  // Where a control of the HUD (by its object) or a point of the field is on the screen, in
  // window pixels. Empty when the field has no camera yet.
  glm::vec2 ScreenPointOfControl(const engine::Object& control);
  std::optional<glm::vec2> ScreenPointOfField(glm::vec3 world_point);
  // What a press at that window position would reach: the control or world object under it.
  engine::Object* Under(glm::vec2 window_point);
  // Whether a press at `window_point` reaches `control` or something inside it.
  bool Reaches(glm::vec2 window_point, const engine::Object& control);
  // The shown button under `root` whose label reads the text of `key`, or null.
  static engine::Object* ButtonLabelled(engine::Object& root, const char* key);

  // The pointer, as the window reports it; each takes effect in the next Step.
  void PointerDown(glm::vec2 window_point);
  void PointerMove(glm::vec2 window_point);
  void PointerUp(glm::vec2 window_point);
  // Text typed into the focused field, as the window's text entry reports it.
  void TypeText(const std::string& text);

  // Draws the current state and saves it; only with Options::pictures.
  bool Shot(const std::filesystem::path& png, std::string& error);
  // Draws the current state and reads it back: `size` pixels of RGBA bytes from the top row
  // down; only with Options::pictures.
  bool Pixels(std::vector<uint32_t>& rgba, glm::ivec2& size, std::string& error);

 private:
  Game_Session() = default;

  std::filesystem::path folder_;
  std::unique_ptr<platform::Preferences> preferences_;
  std::unique_ptr<platform::Device> device_;
  std::unique_ptr<platform::EventLog> events_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::TextureStore> store_;
  engine::ManualClock clock_;
  std::unique_ptr<engine::World> world_;
  engine::RenderSystem* render_ = nullptr;
  engine::UiSystem* ui_ = nullptr;
  bool server_started_ = false;
  bool own_folder_ = true;
  glm::vec2 window_size_{0.0f, 0.0f};
};
