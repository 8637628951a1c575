// Starts Morvandel: reads the options, prepares the player's data folder and the settings,
// opens the window (or runs headless), builds the world and its systems, and runs the main loop
// from the title scene until the player quits.

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <future>
#include <string>
#include <variant>

#include "app/scenes/SceneList.h"
#include "battle/board/Stage_Source.h"
#include "battle/board/Stage_Tables.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/GameLoop.h"
#include "engine/app/Window.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "online/OnlineSettings.h"
#include "online/Social_Manager.h"
#include "platform/Device.h"
#include "platform/EventLog.h"
#include "platform/LaunchOptions.h"
#include "platform/Preferences.h"
#include "server/DeviceIdentity.h"
#include "server/Server.h"

namespace {

// A picture is wanted after this many frames when --screenshot is given without --frames.
constexpr int kScreenshotFrames = 30;
constexpr const char* kPreferencesFile = "preferences.json";

struct Options {
  platform::LaunchOptions launch;
  uint64_t seed = 1;
  bool headless = false;
  int frames = 0;
  std::string screenshot;
  std::string server;        // overrides the settings' server address
  std::string stage;         // "P-S": start in that battle
  std::string stage_tables;  // a folder of that stage's tables to play instead of the shipped ones
};

// Reads "P-S" (part and stage from 1); false when it is not that form.
bool ParseStage(const std::string& text, int& part, int& stage) {
  char dash = 0;
  char rest = 0;
  return std::sscanf(text.c_str(), "%d%c%d%c", &part, &dash, &stage, &rest) == 3 && dash == '-';
}

// The server this run talks to: the one named, else one started inside this process with its
// data in the player's folder. The base address, or empty with the reason in `error`.
std::string ServerBase(const std::string& configured, const std::filesystem::path& data_folder,
                       std::string& error) {
  if (!configured.empty()) return configured.back() == '/' ? configured : configured + "/";
  const uint16_t port = server::StartEmbedded(data_folder / "server", &error);
  if (port == 0) return {};
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// This build's game service: the device identity kept in the player's folder signs a token.
void UseDeviceIdentity(std::filesystem::path data_folder) {
  Social_Manager::game_service = [folder = std::move(data_folder)](std::string* error) {
    return server::IssueDeviceToken(folder, error);
  };
}

// Seconds since the kernel started this process (before the loader and static set-up), or
// since `fallback` where the system does not say.
double SecondsSinceProcessStart(std::chrono::steady_clock::time_point fallback) {
  const double since_main =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - fallback).count();
  std::FILE* file = std::fopen("/proc/self/stat", "r");
  if (!file) return since_main;
  char text[1024] = {};
  const size_t length = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  // The start time is field 22, counted after the command name's closing parenthesis (field 2),
  // which may itself hold spaces.
  const char* at = std::strrchr(text, ')');
  if (!at || length == 0) return since_main;
  unsigned long long start_ticks = 0;
  int field = 2;
  for (const char* p = at + 1; *p && field < 22; ++p)
    if (*p == ' ' && ++field == 22) start_ticks = std::strtoull(p + 1, nullptr, 10);
  timespec boot{};
  const long ticks_per_second = sysconf(_SC_CLK_TCK);
  if (field != 22 || ticks_per_second <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
    return since_main;
  const double now = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) / 1e9;
  return now - static_cast<double>(start_ticks) / static_cast<double>(ticks_per_second);
}

// Processor time this thread has used so far.
double ThreadProcessorSeconds() {
  timespec t{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0.0;
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  const auto entered = std::chrono::steady_clock::now();
#if defined(__GLIBC__)
  // Art is rasterised on worker threads and freed on this one. With an allocator arena per
  // thread each worker's arena keeps its freed pictures, about 20 MB resident for nothing; two
  // arenas are plenty for the game's few threads.
  mallopt(M_ARENA_MAX, 2);
  // Blocks of a megabyte and more (the renderer's page textures, rasterised pictures, music)
  // come and go with scenes. Left to itself the allocator raises this bound to the largest
  // block freed so far and then keeps such blocks in its heap once freed; given straight back
  // to the system instead, a battle after the lobby in a 1080 by 1920 window stands about 17 MB
  // lower.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  Options options;
  CLI::App cli{"Morvandel: summon Kessrins, merge them and hold the road."};
  platform::AddLaunchOptions(cli, options.launch);
  cli.add_option("--seed", options.seed, "Seed of the game's randomness");
  cli.add_flag("--headless", options.headless, "Run without a window");
  cli.add_option("--frames", options.frames, "Quit after this many frames")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--screenshot", options.screenshot, "Save the last frame as this PNG");
  cli.add_option("--server", options.server,
                 "Address of the game's server; without one the game runs its own");
  cli.add_option("--stage", options.stage,
                 "Start in the battle of this stage, as PART-STAGE (for example 1-1)");
  cli.add_option("--stage-tables", options.stage_tables,
                 "With --stage: play the stage from the map tables in this folder, as the map "
                 "tool saves them")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(cli, argc, argv);
  if (!options.screenshot.empty() && options.frames == 0) options.frames = kScreenshotFrames;
  int stage_part = 0;
  int stage_number = 0;
  if (!options.stage.empty() && !ParseStage(options.stage, stage_part, stage_number)) {
    std::fprintf(stderr, "--stage wants PART-STAGE, for example 1-1\n");
    return 1;
  }
  if (!options.stage_tables.empty()) {
    if (options.stage.empty()) {
      std::fprintf(stderr, "--stage-tables needs --stage\n");
      return 1;
    }
    Stage_Tables::ReadStageFrom(Stage_Tables::StageFolder(stage_part, stage_number),
                                options.stage_tables);
  }

  auto prepared = platform::PrepareLaunch(options.launch);
  if (auto* message = std::get_if<std::string>(&prepared)) {
    std::fprintf(stderr, "%s\n", message->c_str());
    return 1;
  }
  const platform::Launch& launch = std::get<platform::Launch>(prepared);

  const std::string configured =
      options.server.empty() ? launch.settings.server_address : options.server;
  // The game's own server opens its store (durable writes) on a worker while the window opens,
  // so that the title is not kept waiting for it. Nothing below talks to it before `get`.
  std::string server_error;
  auto server_start = std::async(std::launch::async, [&configured, &launch, &server_error] {
    return ServerBase(configured, launch.data_folder, server_error);
  });

  platform::Preferences preferences(launch.data_folder / kPreferencesFile);
  if (preferences.WasDamaged())
    engine::log::warn(
        "the preferences file was damaged; it was set aside and the game starts "
        "with fresh preferences");
  platform::Preferences::Install(&preferences);
  platform::Device device(launch.data_folder, configured.empty());
  platform::Device::Install(&device);
  // Analytics lines carry the player's id, so they stay in the folder the player chose.
  platform::EventLog events(launch.data_folder / platform::EventLog::kFileName,
                            platform::EventLog::kDefaultBytes);
  platform::EventLog::Install(&events);
  struct Uninstall {
    ~Uninstall() { platform::EventLog::Install(nullptr); }
  } uninstall_events;

  std::string error;
  auto window = engine::Window::Open({.headless = options.headless,
                                      .offscreen = !options.screenshot.empty(),
                                      .icon = engine::Assets::Path("art/app/icon.svg").string()},
                                     error);
  if (!window) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }

  const glm::vec4 viewport = engine::Camera::ViewportFor(window->PixelSize());
  engine::TextureStore store(window->Renderer(), viewport.z / engine::Camera::kCanvasWidth);
  engine::TextureStore::Install(&store);

  std::string base = server_start.get();
  if (configured.empty()) SetOwnServerFolder(launch.data_folder / "server");
  if (base.empty()) {
    // The title tells the player why, with the folder, instead of the connection popup.
    std::fprintf(stderr, "the game's own server could not start: %s\n", server_error.c_str());
    SetStartTrouble(Storage_Trouble::AtStart(server_error));
    base = "http://127.0.0.1:0/";
  }
  SetOnlineSettings(launch.settings.Resolved(base), launch.data_folder);
  UseDeviceIdentity(launch.data_folder);
  int code = 0;
  {
    engine::SystemClock clock;
    engine::World world(clock, options.seed);
    world.SetErrorHandler([](const std::string& message) { engine::log::error("{}", message); });
    engine::RenderSystem& render = engine::AddEngineSystems(world, store, *window);
    const SceneListData scene_data{.store_page = launch.settings.store_page};
    world.SetSceneList(GameScenes(scene_data));
    if (options.stage.empty()) {
      world.LoadScene(kTitleScene);
    } else if (!EnterStageDirectly(world, stage_part, stage_number, scene_data)) {
      std::fprintf(stderr, "there is no battle for stage %s yet\n", options.stage.c_str());
      return 1;
    }

    engine::GameLoop loop(world, *window, render, store);
    auto* input = world.GetSystem<engine::Input>();
    engine::Window* shown = window.get();
    loop.AddEventHook([input, shown](const SDL_Event& event) {
      input->SetPixelsPerPoint(shown->PixelsPerPoint());
      input->HandleSdlEvent(event);
    });
    const bool at_title = options.stage.empty();
    code = loop.Run({.frames = options.frames,
                     .screenshot = options.screenshot,
                     .first_presented = [entered, at_title] {
                       engine::log::info(
                           "first frame ({}) on screen {:.0f} ms after start ({:.0f} ms of the "
                           "game thread's processor time)",
                           at_title ? "title" : "battle", SecondsSinceProcessStart(entered) * 1e3,
                           ThreadProcessorSeconds() * 1e3);
                     }});
  }
  engine::TextureStore::Install(nullptr);
  platform::Device::Install(nullptr);
  if (!preferences.Save()) engine::log::warn("could not save the preferences");
  platform::Preferences::Install(nullptr);
  Social_Manager::game_service = nullptr;
  server::StopEmbedded();
  return code;
}
