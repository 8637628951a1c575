/*
 * Builds one complete running game around an embedded server, a set of process-wide services and a
 * headless window, then advances it frame by frame on a clock that moves only when Step is called.
 * Start wires the parts in dependency order, and the destructor takes them down so that nothing is
 * left pointing at a freed part. Input goes one way, from the pointer and text calls into the
 * world's input queue, to be handled by the next Step. The query methods answer from the layout
 * the last frame left, so callers alternate between asking, queuing input and stepping.
 */
#include "Game_Session.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <variant>

#include "app/scenes/SceneList.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/Window.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LanguageManager.h"
#include "online/OnlineSettings.h"
#include "online/Social_Manager.h"
#include "online/Storage_Trouble.h"
#include "platform/Device.h"
#include "platform/EventLog.h"
#include "platform/LaunchOptions.h"
#include "platform/Preferences.h"
#include "server/DeviceIdentity.h"
#include "server/Server.h"

std::filesystem::path Game_Session::MakeFolder(std::string& error) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error = "no temporary folder: " + ec.message();
    return {};
  }
  std::string pattern = (base / "morvandel-autoplay-XXXXXX").string();
  // mkdtemp overwrites the six X's inside `pattern` itself, so after success the string holds the
  // name of the folder just made, such as one ending in "-a1B2c3".
  if (!mkdtemp(pattern.data())) {
    error = "could not make a temporary folder under " + base.string();
    return {};
  }
  return pattern;
}

Game_Session::Run_Folder::Run_Folder() {
  std::string error;
  path_ = MakeFolder(error);
  if (path_.empty()) std::fprintf(stderr, "%s\n", error.c_str());
}

Game_Session::Run_Folder::~Run_Folder() {
  // An empty path means the constructor made nothing. The removal below takes an error code so
  // that a failure cannot throw out of the destructor.
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

bool Game_Session::MakeShotsFolder(const std::filesystem::path& shots) {
  if (shots.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(shots, ec);
  // `ec` decides here, since create_directories also returns false when the folder already exists,
  // which is fine for a second run.
  if (ec) std::fprintf(stderr, "--shots: %s\n", ec.message().c_str());
  return !ec;
}

// Each early return destroys the half-built session, so the destructor has to cope with members
// that are still null. Failing to get a folder, a launch or a window ends the start; a server that
// does not start does not.
std::unique_ptr<Game_Session> Game_Session::Start(const Options& options, std::string& error) {
  std::unique_ptr<Game_Session> session(new Game_Session());
  Game_Session& s = *session;
  // Settled before anything can fail, because the destructor removes the folder only when this is
  // true; a folder named by the caller outlives the session.
  s.own_folder_ = options.folder.empty();
  s.folder_ = s.own_folder_ ? MakeFolder(error) : options.folder;
  if (s.folder_.empty()) return nullptr;

  platform::LaunchOptions launch_options;
  launch_options.data_dir = s.folder_;
  auto prepared = platform::PrepareLaunch(launch_options);
  if (auto* message = std::get_if<std::string>(&prepared)) {
    error = *message;
    return nullptr;
  }
  const platform::Launch& launch = std::get<platform::Launch>(prepared);
  // As the game does, a server that cannot open its folder leaves the title to say why.
  std::string server_error;
  const uint16_t port = server::StartEmbedded(launch.data_folder / "server", &server_error);
  // Port 0 is the sign of failure. The flag also tells the destructor whether there is a server to
  // stop.
  s.server_started_ = port != 0;
  if (!s.server_started_)
    engine::log::warn("the game's own server could not start: {}", server_error);
  SetOwnServerFolder(launch.data_folder / "server");
  SetStartTrouble(s.server_started_ ? std::nullopt
                                    : std::optional(Storage_Trouble::AtStart(server_error)));
  SetOnlineSettings(launch.settings.Resolved("http://127.0.0.1:" + std::to_string(port) + "/"),
                    launch.data_folder);
  // The game service of this build, as the game wires it: the device identity in the folder.
  Social_Manager::game_service = [folder = launch.data_folder](std::string* error) {
    return server::IssueDeviceToken(folder, error);
  };

  // The session owns these services, while Install receives only a raw pointer to each.
  s.preferences_ = std::make_unique<platform::Preferences>(launch.data_folder / "preferences.json");
  platform::Preferences::Install(s.preferences_.get());
  s.device_ = std::make_unique<platform::Device>(launch.data_folder, true);
  platform::Device::Install(s.device_.get());
  s.events_ = std::make_unique<platform::EventLog>(
      launch.data_folder / platform::EventLog::kFileName, platform::EventLog::kDefaultBytes);
  platform::EventLog::Install(s.events_.get());

  s.window_ = engine::Window::Open(
      {.headless = true, .offscreen = options.pictures, .picture = options.window}, error);
  if (!s.window_) return nullptr;
  const glm::vec4 viewport = engine::Camera::ViewportFor(s.window_->PixelSize());
  // The second argument is the ratio of viewport to canvas: a viewport half as wide as
  // kCanvasWidth gives 0.5.
  s.store_ = std::make_unique<engine::TextureStore>(s.window_->Renderer(),
                                                    viewport.z / engine::Camera::kCanvasWidth);
  engine::TextureStore::Install(s.store_.get());

  // Dates and stored times follow the virtual clock from today's wall time.
  s.clock_.SetWallStart(std::chrono::system_clock::now());
  s.world_ = std::make_unique<engine::World>(s.clock_, options.seed);
  s.world_->SetErrorHandler([](const std::string& message) { engine::log::error("{}", message); });
  s.render_ = &engine::AddEngineSystems(*s.world_, *s.store_, *s.window_);
  // Only the width is tested, so a zero width selects the window's own pixel size for both
  // dimensions.
  s.window_size_ = options.window.x > 0 ? options.window : s.window_->PixelSize();
  s.render_->SetWindowSize(s.window_size_);
  s.ui_ = s.world_->GetSystem<engine::UiSystem>();
  // No scene is loaded here; the caller picks the first one, as League_Run::ReachLobby does with
  // the title.
  s.world_->SetSceneList(GameScenes({}));
  return session;
}

// The world goes first, while the services its objects may use are still installed. Each service
// is uninstalled before it is freed, the texture store goes before the window whose renderer it
// was given, and the folder goes last, once the server and the event log have finished with it.
Game_Session::~Game_Session() {
  world_.reset();
  engine::TextureStore::Install(nullptr);
  store_.reset();
  window_.reset();
  platform::EventLog::Install(nullptr);
  events_.reset();
  platform::Device::Install(nullptr);
  device_.reset();
  platform::Preferences::Install(nullptr);
  preferences_.reset();
  Social_Manager::game_service = nullptr;
  if (server_started_) server::StopEmbedded();
  std::error_code ec;
  if (own_folder_ && !folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

void Game_Session::Step() {
  // Clock and world advance by the same amount, so 60 calls make one game second however long they
  // really take.
  clock_.Advance(kFrameSeconds);
  world_->Tick(kFrameSeconds);
  // The pointer reaches the field through the camera of the last frame drawn. Without a window
  // nothing is drawn, so the draw list is built once to find the camera, as the first frame of
  // a window would.
  if (!render_->MainCamera()) render_->Build(*world_);
}

glm::vec2 Game_Session::WindowSize() const {
  return window_size_;
}

void Game_Session::Resize(glm::vec2 pixels) {
  window_size_ = pixels;
  render_->SetWindowSize(window_size_);
}

uint64_t Game_Session::Frame() const {
  return world_->time().frame;
}

double Game_Session::GameSeconds() const {
  return world_->time().game_seconds;
}

// The layout is the one the last frame ended with: nothing moves between frames.
glm::vec2 Game_Session::ScreenPointOfControl(const engine::Object& control) {
  const engine::Canvas* canvas = engine::Canvas::Of(control);
  // Dropping z leaves canvas units, which the canvas converts to window pixels; a control without
  // a canvas has its position returned unconverted.
  const glm::vec2 at(control.Position());
  return canvas ? canvas->CanvasToWindowPoint(at) : at;
}

std::optional<glm::vec2> Game_Session::ScreenPointOfField(glm::vec3 world_point) {
  const engine::Camera* camera = render_->MainCamera();
  if (!camera) return std::nullopt;
  return camera->WorldToWindow(glm::vec2(world_point));
}

engine::Object* Game_Session::Under(glm::vec2 window_point) {
  return ui_->Raycast(window_point);
}

bool Game_Session::Reaches(glm::vec2 window_point, const engine::Object& control) {
  // The hit is often a child, such as a button's label, so the walk climbs through the parents.
  // With nothing under the point the loop never runs and the answer is false.
  for (const engine::Object* hit = Under(window_point); hit; hit = hit->Parent())
    if (hit == &control) return true;
  return false;
}

engine::Object* Game_Session::ButtonLabelled(engine::Object& root, const char* key) {
  std::vector<engine::Button*> buttons;
  root.GetComponentsInChildren(buttons, true);
  const LanguageManager* words = LanguageManager::Instance();
  if (!words) return nullptr;
  // Comparing translated text makes the search work in whichever language is current. The first
  // active match wins.
  const std::string wanted = words->translate(key);
  for (engine::Button* button : buttons)
    if (auto* label = button->object().GetComponentInChildren<engine::Text>(true))
      if (label->GetText() == wanted && button->object().ActiveInHierarchy())
        return &button->object();
  return nullptr;
}

void Game_Session::TypeText(const std::string& text) {
  world_->GetSystem<engine::Input>()->PushText(text);
}

void Game_Session::PointerDown(glm::vec2 window_point) {
  world_->GetSystem<engine::Input>()->PushPointer(engine::PointerPhase::kDown, window_point);
}

void Game_Session::PointerMove(glm::vec2 window_point) {
  world_->GetSystem<engine::Input>()->PushPointer(engine::PointerPhase::kMove, window_point);
}

void Game_Session::PointerUp(glm::vec2 window_point) {
  world_->GetSystem<engine::Input>()->PushPointer(engine::PointerPhase::kUp, window_point);
}

bool Game_Session::Shot(const std::filesystem::path& png, std::string& error) {
  if (!window_->Renderer()) {
    error = "this run draws no pictures";
    return false;
  }
  // Drawing does not tick the world, so a picture costs no game time and shows the state after the
  // last Step.
  render_->Draw(*world_);
  return window_->SaveScreenshot(png.string(), error);
}

bool Game_Session::Pixels(std::vector<uint32_t>& rgba, glm::ivec2& size, std::string& error) {
  if (!window_->Renderer()) {
    error = "this run draws no pictures";
    return false;
  }
  render_->Draw(*world_);
  // This is the window's real pixel size, which can differ from the layout size set by Resize.
  size = glm::ivec2(window_->PixelSize());
  return window_->ReadPixels(rgba, error);
}
