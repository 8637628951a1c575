#include "Trips_Run.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game_Session.h"
#include "Process_Memory.h"
#include "Stage_Player.h"
#include "app/scenes/SceneList.h"
#include "battle/flow/Ingame_Manager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "league/League_Entry.h"
#include "league/League_Manager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "platform/HttpSystem.h"
#include "platform/Preferences.h"

namespace {

constexpr double kStepSeconds = 120.0;  // game seconds each step of the way may take
constexpr int kSettleFrames = 120;      // the lobby's start-up and a popup's scale-in
constexpr int kLeaguePart = 10001;      // league maps are parts 10001 to 10003
constexpr double kNetworkWait = 0.001;  // real seconds a frame gives an open transfer first

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double WallNow() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// What some frames cost, in milliseconds.
struct Cost {
  double cpu_ms = 0.0;
  double wall_ms = 0.0;
};

// One frame, after the network's share of real time, with its cost.
Cost Step(Game_Session& session) {
  platform::Http& http = platform::HttpSystem::Of(session.World()).http();
  if (http.ActiveTransfers() > 0) http.WaitForActivity(kNetworkWait);
  const double cpu = ThreadSeconds();
  const double wall = WallNow();
  session.Step();
  return {(ThreadSeconds() - cpu) * 1e3, (WallNow() - wall) * 1e3};
}

void Settle(Game_Session& session, int frames = kSettleFrames) {
  for (int i = 0; i < frames; ++i) Step(session);
}

void Print(const nlohmann::json& line) {
  std::printf("%s\n", line.dump().c_str());
  std::fflush(stdout);
}

double Rounded(double value, double unit = 0.01) {
  return std::round(value / unit) * unit;
}

// The art a scene asked for is rasterised on workers and reaches its textures over the next
// frames (the window shows the last picture meanwhile). Runs frames until it is all in and adds
// to `line` how long that took from `since` (wall seconds) and the dearest of those frames.
void WaitForArt(Game_Session& session, double since, Cost worst, nlohmann::json& line) {
  const engine::TextureStore* store = engine::TextureStore::Instance();
  const double until = session.GameSeconds() + kStepSeconds;
  while (store && store->ArtPending() && session.GameSeconds() < until) {
    const Cost frame = Step(session);
    worst.cpu_ms = std::max(worst.cpu_ms, frame.cpu_ms);
    worst.wall_ms = std::max(worst.wall_ms, frame.wall_ms);
  }
  line["art_ready_wall_ms"] = Rounded((WallNow() - since) * 1e3);
  line["worst_frame_cpu_ms"] = Rounded(worst.cpu_ms);
  line["worst_frame_wall_ms"] = Rounded(worst.wall_ms);
}

// Runs frames until scene `scene` stands and `ready` holds, and reports what the frame that
// switched to it and the frame after (which starts its components) cost, then how long its art
// took. False after kStepSeconds of game time.
bool TimeSceneChange(Game_Session& session, const char* what, int scene,
                     const std::function<bool()>& ready, Cost& cost) {
  engine::World& world = session.World();
  const double until = session.GameSeconds() + kStepSeconds;
  const int before = world.ActiveScene();
  while (world.ActiveScene() == before || world.ActiveScene() != scene) {
    if (session.GameSeconds() > until) return false;
    cost = Step(session);
  }
  const double switched = WallNow() - cost.wall_ms / 1e3;
  const Cost next = Step(session);
  const Cost worst{std::max(cost.cpu_ms, next.cpu_ms), std::max(cost.wall_ms, next.wall_ms)};
  cost.cpu_ms += next.cpu_ms;
  cost.wall_ms += next.wall_ms;
  nlohmann::json line{{"scene", what},
                      {"build_cpu_ms", Rounded(cost.cpu_ms)},
                      {"build_wall_ms", Rounded(cost.wall_ms)}};
  WaitForArt(session, switched, worst, line);
  while (!ready()) {
    if (session.GameSeconds() > until) return false;
    Step(session);
  }
  Print(line);
  return true;
}

bool InLobby(const engine::World& world) {
  return world.ActiveScene() == kLobbyScene && Main_Manager::inst;
}

bool InBattle(const engine::World& world, int scene) {
  return world.ActiveScene() == scene && Ingame_Manager::inst;
}

// The lobby's own way into a battle, as its play button takes it once the stage is chosen.
void GoToBattle(int part, int stage, int scene) {
  Data_Manager* data = Data_Manager::inst.Get();
  Player_Manager* player = Player_Manager::inst.Get();
  if (data && player) {
    data->Select_Part = part;
    data->Select_Stage = stage;
    data->Game_Mode = part >= kLeaguePart ? GAMEMODE::Mode_Normal : StageMode(stage);
    if (part < kLeaguePart) player->SelectPart = part;
  }
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->ChangeScene(scene);
}

// Every lobby popup opened once, the two frames that show it timed, then hidden again; the
// slowest are printed.
void TimePopups(Game_Session& session) {
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub) return;
  std::vector<std::pair<Cost, int>> costs;
  for (int index = 0; index < lobby_popup::kCount; ++index) {
    if (!hub->Popup(index) || hub->PopupActive(index)) continue;
    hub->OpenPopup(index, false);
    Cost cost = Step(session);
    const Cost next = Step(session);
    cost.cpu_ms += next.cpu_ms;
    cost.wall_ms += next.wall_ms;
    costs.emplace_back(cost, index);
    if (!Main_Manager::inst) return;
    hub->HidePopup(index, false);
    Settle(session, 10);
  }
  std::sort(costs.begin(), costs.end(),
            [](const auto& a, const auto& b) { return a.first.cpu_ms > b.first.cpu_ms; });
  for (size_t i = 0; i < std::min<size_t>(costs.size(), 8); ++i)
    Print({{"popup", costs[i].second},
           {"name", hub->Popup(costs[i].second)->Name()},
           {"open_cpu_ms", Rounded(costs[i].first.cpu_ms)},
           {"open_wall_ms", Rounded(costs[i].first.wall_ms)}});
}

}  // namespace

CLI::App& Trips_Run::AddTo(CLI::App& app, Options& options) {
  CLI::App& cmd =
      *app.add_subcommand("trips", "Go from the lobby to a battle and back, measuring memory");
  cmd.add_option("--count", options.count, "Trips to make")->check(CLI::Range(1, 1000));
  cmd.add_option("--part", options.part, "Story part of the battle")->check(CLI::Range(1, 5));
  cmd.add_option("--stage", options.stage, "Stage of the part")->check(CLI::Range(1, 15));
  cmd.add_option("--battle-seconds", options.battle_seconds, "Game seconds played in each battle")
      ->check(CLI::PositiveNumber);
  cmd.add_flag("--scenes", options.scenes, "Also build the lesson and a league battle");
  cmd.add_flag("--popups", options.popups, "Also open every lobby popup once");
  cmd.add_option("--seed", options.seed, "Seed of the world's randomness");
  cmd.add_option("--max-heap-growth-mb", options.max_heap_growth_mb,
                 "Fail when the lobby's heap grows by more than this over the trips")
      ->check(CLI::NonNegativeNumber);
  cmd.add_flag("!--no-pictures", options.pictures,
               "Rasterise no art: a new atlas page then does not show as growth");
  return cmd;
}

int Trips_Run::Run(const Options& options) {
  std::string error;
  // Off-screen pictures: the texture store then rasterises every scene's art as the window's
  // would, so the builds timed and the memory measured include it.
  auto session = Game_Session::Start({.seed = options.seed, .pictures = options.pictures}, error);
  if (!session) {
    std::fprintf(stderr, "the game could not start: %s\n", error.c_str());
    return 1;
  }
  // A guest who has had the lesson and seen the league's opening: the title goes on by itself.
  platform::Preferences& prefs = platform::Preferences::Instance();
  prefs.SetInt("LoginType", 1);
  prefs.SetBool("TutorialPlay", true);
  prefs.SetBool("League Start", true);
  engine::World& world = session->World();

  // The title is built outside a frame, at once, as the game's start builds it.
  const double cpu = ThreadSeconds();
  const double wall = WallNow();
  world.LoadScene(kTitleScene);
  Cost title{(ThreadSeconds() - cpu) * 1e3, (WallNow() - wall) * 1e3};
  const Cost first = Step(*session);
  nlohmann::json title_line{{"scene", "title"},
                            {"build_cpu_ms", Rounded(title.cpu_ms + first.cpu_ms)},
                            {"build_wall_ms", Rounded(title.wall_ms + first.wall_ms)}};
  WaitForArt(*session, wall,
             {std::max(title.cpu_ms, first.cpu_ms), std::max(title.wall_ms, first.wall_ms)},
             title_line);
  Print(title_line);
  Cost cost;
  if (!TimeSceneChange(
          *session, "lobby", kLobbyScene, [&] { return InLobby(world); }, cost)) {
    std::fprintf(stderr, "the game did not reach the lobby\n");
    return 1;
  }
  Settle(*session);
  if (options.popups) TimePopups(*session);

  const int battle = StoryBattleScene(options.part);
  std::vector<double> lobby_mb;
  std::vector<double> heap_mb;
  double battle_peak_mb = 0.0;
  for (int trip = 1; trip <= options.count; ++trip) {
    GoToBattle(options.part, options.stage, battle);
    if (!TimeSceneChange(
            *session, "story battle", battle, [&] { return InBattle(world, battle); }, cost)) {
      std::fprintf(stderr, "trip %d: the battle did not start\n", trip);
      return 1;
    }
    Stage_Player player(*session, {.idle = false, .speed = 3});
    const double until = session->GameSeconds() + options.battle_seconds;
    double peak = 0.0;
    while (!player.Done() && session->GameSeconds() < until) {
      player.Act();
      Step(*session);
      if (session->Frame() % 60 == 0)
        peak = std::max(peak, process_memory::Megabytes(process_memory::Resident()));
    }
    battle_peak_mb = std::max(battle_peak_mb, peak);
    if (Ingame_Manager* hub = Ingame_Manager::inst.Get()) hub->Scene_Home();
    if (!TimeSceneChange(
            *session, "lobby", kLobbyScene, [&] { return InLobby(world); }, cost)) {
      std::fprintf(stderr, "trip %d: the lobby did not come back\n", trip);
      return 1;
    }
    Settle(*session);
    lobby_mb.push_back(process_memory::Megabytes(process_memory::Resident()));
    heap_mb.push_back(process_memory::Megabytes(process_memory::HeapInUse()));
    Print({{"trip", trip},
           {"lobby_resident_mb", Rounded(lobby_mb.back(), 0.1)},
           {"lobby_heap_mb", Rounded(heap_mb.back(), 0.01)},
           {"battle_resident_mb", Rounded(peak, 0.1)}});
  }

  if (options.scenes) {
    GoToBattle(options.part, options.stage, kTutorialScene);
    if (!TimeSceneChange(
            *session, "lesson", kTutorialScene,
            [&] { return world.ActiveScene() == kTutorialScene; }, cost))
      std::fprintf(stderr, "the lesson did not start\n");
    if (LoadingPop* loading = LoadingPop::inst.Get()) loading->ChangeScene(kLobbyScene);
    TimeSceneChange(
        *session, "lobby", kLobbyScene, [&] { return InLobby(world); }, cost);
    Settle(*session);
    // The season's first league map, as its play button picks it.
    const League_Manager* league = League_Manager::inst.Get();
    const auto map = league ? LeagueBattleOf(league->LeagueInfo, 1) : std::nullopt;
    if (!map) {
      std::fprintf(stderr, "the lobby has no league map\n");
    } else {
      GoToBattle(map->select_part, map->select_stage, map->scene);
      if (!TimeSceneChange(
              *session, "league battle", map->scene, [&] { return InBattle(world, map->scene); },
              cost))
        std::fprintf(stderr, "the league battle did not start\n");
    }
  }

  // Growth: the last trips' lobby sizes against the first ones', a tenth of the trips each.
  // The first two trips fill the caches that every later one finds full (the battle's art is
  // rasterised on its first visit, the rest of its effects on the second), so growth is counted
  // from the third trip on when there are enough.
  const auto growth = [](const std::vector<double>& all) {
    const size_t warm = all.size() >= 4 ? 2 : 0;
    const std::vector<double> sizes(all.begin() + static_cast<std::ptrdiff_t>(warm), all.end());
    const size_t tenth = std::max<size_t>(1, sizes.size() / 10);
    double early = 0.0, late = 0.0;
    for (size_t i = 0; i < tenth; ++i) {
      early += sizes[i];
      late += sizes[sizes.size() - 1 - i];
    }
    return (late - early) / static_cast<double>(tenth);
  };
  Print({{"trips", lobby_mb.size()},
         {"lobby_first_mb", Rounded(lobby_mb.front(), 0.1)},
         {"lobby_last_mb", Rounded(lobby_mb.back(), 0.1)},
         {"lobby_growth_mb", Rounded(growth(lobby_mb), 0.1)},
         {"lobby_heap_first_mb", Rounded(heap_mb.front(), 0.01)},
         {"lobby_heap_last_mb", Rounded(heap_mb.back(), 0.01)},
         {"lobby_heap_growth_mb", Rounded(growth(heap_mb), 0.01)},
         {"battle_peak_mb", Rounded(battle_peak_mb, 0.1)},
         {"process_peak_mb",
          Rounded(process_memory::Megabytes(process_memory::PeakResident()), 0.1)}});
  if (options.max_heap_growth_mb >= 0.0 && growth(heap_mb) > options.max_heap_growth_mb) {
    std::fprintf(stderr, "the lobby's heap grew by %.2f MB over %zu trips\n", growth(heap_mb),
                 heap_mb.size());
    return 1;
  }
  return 0;
}
