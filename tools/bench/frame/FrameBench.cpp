// morvandel-frame-bench: what a frame of the lobby and of a battle costs in the game's real
// window, side by side in one run. It starts the game as a player would (its own server, the
// title signing a guest in, the lobby), lets the lobby's art arrive, measures it, then goes to a
// battle through the loading screen, opens the start buff, summons whenever it can and measures
// that. For each it prints the frames shown a second, the game thread's processor time a frame
// (everything the frame does: events, logic, building and submitting the draw list, presenting),
// the draw calls a frame and the resident size. Needs a display (Xvfb will do):
//   DISPLAY=:57 morvandel-frame-bench --data-dir DIR --seconds 20

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Game_Session.h"
#include "Process_Memory.h"
#include "app/scenes/SceneList.h"
#include "battle/board/CreateTower.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Random_Buff.h"
#include "data/Data_Manager.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/GameLoop.h"
#include "engine/app/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "lobby/LoadingPop.h"
#include "online/OnlineSettings.h"
#include "platform/Device.h"
#include "platform/LaunchOptions.h"
#include "platform/Preferences.h"
#include "server/Server.h"

namespace {

// Counts only the processor time of the thread that calls it, so sleeping, waiting for the display
// and other threads' work add nothing. Both ends of an interval must be read on the same thread.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A steady clock that never steps back, so the phase lengths hold when the system's time is
// changed. Its value means something only as a difference.
double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Takes the values by copy, so sorting leaves the caller's samples in frame order. The index is q
// times the size, rounded down and held to the last element: of 200 values, 0.5 picks index 100
// and 0.99 picks index 198. With no values it returns zero.
template <typename T>
T At(std::vector<T> values, double q) {
  if (values.empty()) return T{};
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(q * values.size()))];
}

// What one scene's frames cost while it was measured.
struct Sample {
  std::vector<double> thread_ms;  // every frame
  std::vector<int> calls;         // every frame shown
  int shown = 0;
  double wall = 0.0;
  uint64_t resident = 0;
  uint64_t heap = 0;  // allocated and not yet freed

  void Print(const char* scene) const {
    // The lower bound on `wall` keeps a sample that recorded nothing from dividing by zero, and
    // the test for empty `calls` keeps max_element's end iterator from being read.
    std::printf(
        "%-7s %5.1f frames a second (%d shown in %.1f s); game thread %.2f ms a frame at p50, "
        "%.2f at p99; draw calls p50 %d, max %d; resident %.0f MB, heap in use %.0f MB\n",
        scene, shown / std::max(wall, 1e-9), shown, wall, At(thread_ms, 0.5), At(thread_ms, 0.99),
        At(calls, 0.5), calls.empty() ? 0 : *std::max_element(calls.begin(), calls.end()),
        process_memory::Megabytes(resident), process_memory::Megabytes(heap));
  }
};

// Walks the run: the lobby settles and is measured, then the battle.
class Bench_Run {
 public:
  struct Options {
    double seconds = 10.0;  // measured in each scene
    double settle = 3.0;    // in each scene before measuring, once its art is in
    int part = 1;
    int stage = 1;
    bool list_batches = false;  // print each scene's last frame's batches
  };

  Bench_Run(engine::World& world, engine::RenderSystem& render, const Options& options)
      : world_(world), render_(render), options_(options) {}

  // Runs once per frame from the loop's frame hook, and is a state machine over `phase_`. `took`
  // spans from the previous call to this one, so it covers one whole turn of the loop, this hook's
  // own work included. The first call also takes in the start-up since construction, but it falls
  // in kToLobby, which records nothing.
  void EachFrame() {
    const double now = WallSeconds();
    const double thread = ThreadSeconds();
    const double took = thread - last_thread_;
    last_thread_ = thread;
    // The release of the last tap goes out one frame after its press, and before this frame's
    // phase can tap again, so every press is released before the next one.
    if (pending_up_) {
      Input().PushPointer(engine::PointerPhase::kUp, *pending_up_);
      pending_up_.reset();
    }
    switch (phase_) {
      case Phase::kToLobby:
        // Settled comes last in the condition, so it isn't consulted until the lobby is active and
        // its clock can't start during the title.
        if (world_.ActiveScene() == kLobbyScene && Settled(now)) Begin(Phase::kLobby, now);
        break;
      case Phase::kLobby:
        Record(lobby_, took, now);
        // Tested after recording, so the measured span is at least `seconds` long and ends on a
        // whole frame. Memory is read before ToBattle, while the lobby is still the scene that
        // fills it.
        if (now - phase_start_ >= options_.seconds) {
          lobby_.resident = process_memory::Resident();
          lobby_.heap = process_memory::HeapInUse();
          if (options_.list_batches) ListBatches("lobby");
          ToBattle();
          Begin(Phase::kToBattle, now);
        }
        break;
      case Phase::kToBattle:
        // Play already runs while the battle settles, so the start buff can be dealt with and
        // units summoned before the first frame is measured.
        Play();
        if (world_.ActiveScene() == battle_scene_ && Ingame_Manager::inst && Settled(now))
          Begin(Phase::kBattle, now);
        break;
      case Phase::kBattle:
        Play();
        Record(battle_, took, now);
        if (now - phase_start_ >= options_.seconds) {
          battle_.resident = process_memory::Resident();
          battle_.heap = process_memory::HeapInUse();
          if (options_.list_batches) ListBatches("battle");
          // Both samples are complete here. The quit ends the loop, and kDone tells main that
          // there are figures to print.
          world_.RequestQuit();
          phase_ = Phase::kDone;
        }
        break;
      case Phase::kDone:
        break;
    }
  }

  bool Done() const { return phase_ == Phase::kDone; }
  void Print() const {
    lobby_.Print("lobby");
    battle_.Print("battle");
    std::printf("resident at most %.0f MB\n",
                process_memory::Megabytes(process_memory::PeakResident()));
  }

 private:
  enum class Phase { kToLobby, kLobby, kToBattle, kBattle, kDone };
  static constexpr int kFramesBetweenTaps = 20;

  engine::Input& Input() { return *world_.GetSystem<engine::Input>(); }

  // The scene's art has been in for the settling time.
  bool Settled(double now) {
    // A held frame or a change of scene restarts the wait. With a settle of 3 s, a lobby first
    // seen at 5 s and held until 7 s counts as settled at about 10 s.
    if (render_.Held() || scene_seen_ != world_.ActiveScene()) {
      scene_seen_ = world_.ActiveScene();
      settled_since_ = now;
    }
    return now - settled_since_ >= options_.settle;
  }

  // Resetting `frames_` makes the taps count from the start of the phase, so the first one comes
  // on its twentieth frame with a battle manager present.
  void Begin(Phase phase, double now) {
    phase_ = phase;
    phase_start_ = now;
    frames_ = 0;
  }

  // A held frame still adds its processor time but counts neither as shown nor in the draw calls,
  // so `calls` has exactly `shown` entries while `thread_ms` may have more. `wall` is overwritten
  // each time and ends as the time from the phase's start to its last recorded frame.
  void Record(Sample& sample, double took, double now) {
    sample.thread_ms.push_back(took * 1e3);
    if (!render_.Held()) {
      ++sample.shown;
      sample.calls.push_back(render_.LastStats().draw_calls);
    }
    sample.wall = now - phase_start_;
  }

  void ListBatches(const char* scene) const {
    for (const engine::DrawBatch& batch : render_.List().Batches())
      std::printf("%s batch: texture %u, blend %d, %u indices, clip %.0f %.0f %.0f %.0f\n", scene,
                  batch.texture.id, static_cast<int>(batch.blend), batch.index_count, batch.clip.x,
                  batch.clip.y, batch.clip.z, batch.clip.w);
  }

  // As the stage popup's play button does, without its energy.
  void ToBattle() {
    Data_Manager* data = Data_Manager::inst.Get();
    LoadingPop* loading = LoadingPop::inst.Get();
    battle_scene_ = StoryBattleScene(options_.part);
    if (!data || !loading || battle_scene_ < 0) {
      std::fprintf(stderr, "the lobby has no game data or loading screen\n");
      world_.RequestQuit();
      phase_ = Phase::kDone;
      return;
    }
    // The choice of part, stage and mode is written before the scene change is asked for, so it is
    // in place when the battle scene starts.
    data->Select_Part = options_.part;
    data->Select_Stage = options_.stage;
    data->Game_Mode = StageMode(options_.stage);
    loading->ChangeScene(battle_scene_);
  }

  // Opens the start buff, then summons whenever the button takes a press.
  void Play() {
    Ingame_Manager* hub = Ingame_Manager::inst.Get();
    // `frames_` advances only while a battle manager exists, since the test stops at a missing
    // hub. After that one call in twenty goes on: the 20th, the 40th and so on.
    if (!hub || ++frames_ % kFramesBetweenTaps != 0) return;
    // The size test must come first, as it guards the index into the list. While this popup is
    // open the method always returns from this block, so the summon button beneath is never
    // pressed.
    if (hub->Popup_List.size() > Ingame_Manager::kPopStartBuff &&
        hub->Popup_List[Ingame_Manager::kPopStartBuff] &&
        hub->Popup_List[Ingame_Manager::kPopStartBuff]->ActiveInHierarchy()) {
      const auto* card =
          hub->Popup_List[Ingame_Manager::kPopStartBuff]->GetComponent<Random_Buff>();
      // One control is tapped per turn: the card back as long as it is showing, and the start
      // button on a later turn once the back is gone.
      if (card && card->Card_Back && card->Card_Back->ActiveInHierarchy())
        Tap(*card->Card_Back);
      else if (card && card->Btn_Start && card->Btn_Start->ActiveInHierarchy())
        Tap(*card->Btn_Start);
      return;
    }
    // A button that can't be pressed now just loses this turn, and the next try comes twenty
    // frames later.
    if (CreateTower* summon = hub->Create_Btn.Get();
        summon && summon->Btn_Create && summon->Btn_Create->Interactable())
      Tap(summon->Btn_Create->object());
  }

  // Goes in as pointer input instead of calling the button directly, so the measured frames
  // include the cost of handling a real press. The control's position is on the canvas and must be
  // turned into window coordinates first. A control without a canvas is skipped and leaves no
  // release pending.
  void Tap(const engine::Object& control) {
    const engine::Canvas* canvas = engine::Canvas::Of(control);
    if (!canvas) return;
    const glm::vec2 at = canvas->CanvasToWindowPoint(glm::vec2(control.Position()));
    Input().PushPointer(engine::PointerPhase::kDown, at);
    pending_up_ = at;
  }

  engine::World& world_;
  engine::RenderSystem& render_;
  Options options_;
  Phase phase_ = Phase::kToLobby;
  double phase_start_ = 0.0;
  // Read when the object is built, so it must be built on the thread that later runs the frame
  // hook; otherwise the first difference would mix two threads' clocks.
  double last_thread_ = ThreadSeconds();
  double settled_since_ = 0.0;
  // No scene yet: the first call to Settled sees a change and starts the wait from that moment.
  int scene_seen_ = -1;
  int battle_scene_ = -1;
  int frames_ = 0;
  std::optional<glm::vec2> pending_up_;
  Sample lobby_, battle_;
};

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // As the game does (see its main).
  mallopt(M_ARENA_MAX, 2);
  // Blocks of 1 MiB and more get their own mapping and go back to the system when freed, which
  // bears directly on the resident size printed. Setting the value also stops glibc from raising
  // the threshold by itself.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  CLI::App cli{"Measures the frames of the lobby and of a battle in the game's real window."};
  Bench_Run::Options run;
  std::filesystem::path data_dir;
  std::vector<int> stage_id;
  cli.add_option("--data-dir", data_dir,
                 "The player's data folder, kept (a named guest goes straight to a bare lobby); "
                 "without one a fresh folder, whose first lobby shows the new player's popups");
  cli.add_option("--seconds", run.seconds, "Seconds measured in each scene")
      ->check(CLI::PositiveNumber);
  cli.add_option("--settle", run.settle, "Seconds in each scene before measuring, art in")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--stage", stage_id, "The battle: PART STAGE")->expected(2);
  cli.add_flag("--list-batches", run.list_batches,
               "Print each scene's last frame's batches: texture, blend, indices, clip");
  CLI11_PARSE(cli, argc, argv);
  if (!stage_id.empty()) {
    run.part = stage_id[0];
    run.stage = stage_id[1];
  }
  // Checked before the server or window starts, so a bad stage fails at once. A negative scene
  // means the part has no story battle.
  if (StoryBattleScene(run.part) < 0 || run.stage < 1 || run.stage > 15) {
    std::fprintf(stderr, "--stage: there is no stage %d-%d\n", run.part, run.stage);
    return 1;
  }

  // Declared outside the `if` so that it lives until main returns, after the preferences and the
  // device that use its path are gone.
  std::optional<Game_Session::Run_Folder> own_folder;
  if (data_dir.empty()) {
    own_folder.emplace();
    if (own_folder->path().empty()) return 1;
    data_dir = own_folder->path();
  }
  platform::LaunchOptions launch_options;
  launch_options.data_dir = data_dir;
  auto prepared = platform::PrepareLaunch(launch_options);
  if (auto* message = std::get_if<std::string>(&prepared)) {
    std::fprintf(stderr, "%s\n", message->c_str());
    return 1;
  }
  // A reference into `prepared`, which must therefore stay alive and unchanged for the rest of
  // main.
  const platform::Launch& launch = std::get<platform::Launch>(prepared);
  std::string error;
  // The port is known only once the server runs, and the online settings below are built from it,
  // so this has to come first. Zero means failure, with the reason in `error`.
  const uint16_t port = server::StartEmbedded(launch.data_folder / "server", &error);
  if (port == 0) {
    std::fprintf(stderr, "the game's own server could not start: %s\n", error.c_str());
    return 1;
  }
  SetOnlineSettings(launch.settings.Resolved("http://127.0.0.1:" + std::to_string(port) + "/"),
                    launch.data_folder);
  // A guest who has had the lesson: the title signs in and goes to the lobby by itself.
  platform::Preferences preferences(launch.data_folder / "preferences.json");
  preferences.SetInt("LoginType", 1);
  preferences.SetBool("TutorialPlay", true);
  platform::Preferences::Install(&preferences);
  platform::Device device(launch.data_folder, true);
  platform::Device::Install(&device);

  int code = 0;
  {
    // The inner block destroys the window, store and world before the device and preferences are
    // uninstalled and the server is stopped below.
    auto window = engine::Window::Open({}, error);
    if (!window) {
      std::fprintf(stderr, "%s\n", error.c_str());
      code = 1;
    } else {
      const glm::vec4 viewport = engine::Camera::ViewportFor(window->PixelSize());
      // The scale is window pixels per canvas unit: a viewport half as wide as the canvas gives
      // 0.5.
      engine::TextureStore store(window->Renderer(), viewport.z / engine::Camera::kCanvasWidth);
      engine::TextureStore::Install(&store);
      engine::SystemClock clock;
      engine::World world(clock, 1);
      world.SetErrorHandler([](const std::string& message) { engine::log::error("{}", message); });
      engine::RenderSystem& render = engine::AddEngineSystems(world, store, *window);
      world.SetSceneList(GameScenes({}));
      world.LoadScene(kTitleScene);
      engine::GameLoop loop(world, *window, render, store);
      auto* input = world.GetSystem<engine::Input>();
      engine::Window* shown = window.get();
      loop.AddEventHook([input, shown](const SDL_Event& event) {
        // Refreshed before every event, so a pointer position is converted with the window's
        // present pixel density even if that has changed.
        input->SetPixelsPerPoint(shown->PixelsPerPoint());
        input->HandleSdlEvent(event);
      });
      Bench_Run bench(world, render, run);
      loop.SetFrameHook([&bench] { bench.EachFrame(); });
      loop.Run({});
      // Closing the window early or failing to reach the battle leaves the phase short of kDone.
      // No partial figures are printed then, and the exit code is 1.
      if (bench.Done()) {
        bench.Print();
      } else {
        std::fprintf(stderr, "the run ended before both scenes were measured\n");
        code = 1;
      }
      engine::TextureStore::Install(nullptr);
    }
  }
  // Both pointers lead to locals of main, so they are cleared before those are destroyed.
  platform::Device::Install(nullptr);
  platform::Preferences::Install(nullptr);
  server::StopEmbedded();
  return code;
}
