// morvandel-battle-bench: what a battle frame costs. It measures the game logic of one frame
// (the world's whole frame without drawing: units, projectiles, monsters, routines, tweens,
// physics, UI layout) in a crowded real battle scene, how that cost grows with the number of
// monsters, and how many times faster than real time an ordinary stage plays without a window.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "Battle_Load.h"
#include "Game_Session.h"
#include "Stage_Player.h"
#include "app/scenes/SceneList.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_Object.h"
#include "engine/audio/SoundLibrary.h"

namespace {

struct Percentiles {
  double p50 = 0.0;
  double p99 = 0.0;
  double mean = 0.0;
};

Percentiles Measure(const Battle_Load::Size& size, int warmup, int frames, int& monsters,
                    int& projectiles) {
  std::string error;
  auto load = Battle_Load::Start(size, error);
  if (!load) {
    std::fprintf(stderr, "the battle did not start: %s\n", error.c_str());
    std::exit(1);
  }
  for (int i = 0; i < warmup; ++i) {
    load->Refill();
    load->TimedFrame();
  }
  std::vector<double> times;
  times.reserve(static_cast<size_t>(frames));
  double live = 0.0;
  double flying = 0.0;
  for (int i = 0; i < frames; ++i) {
    load->Refill();
    live += load->LiveMonsters();
    flying += load->ProjectilesInFlight();
    times.push_back(load->TimedFrame());
  }
  monsters = static_cast<int>(live / frames + 0.5);
  projectiles = static_cast<int>(flying / frames + 0.5);
  std::sort(times.begin(), times.end());
  Percentiles p;
  p.p50 = times[times.size() / 2];
  p.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
  for (double t : times) p.mean += t;
  p.mean /= static_cast<double>(times.size());
  return p;
}

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct StageSpeed {
  double game_seconds = 0.0;
  double per_wall = 0.0;    // game seconds per wall second
  double per_thread = 0.0;  // game seconds per second of the game thread's processor time
};

// Plays stage 1-1 with the autoplayer's player and times its frames.
StageSpeed StageFactor(int speed) {
  std::string error;
  auto session = Game_Session::Start({.seed = 1}, error);
  if (!session || !EnterStageDirectly(session->World(), 1, 1, {})) {
    std::fprintf(stderr, "stage 1-1 did not start: %s\n", error.c_str());
    std::exit(1);
  }
  // The sounds are made at start on a worker; a frame that plays one before it is made would
  // wait for it, which is start-up work, not the stage's.
  Game_Sounds().WaitForBackground();
  Stage_Player player(*session, {.idle = false, .speed = speed});
  const auto start = std::chrono::steady_clock::now();
  const double thread_start = ThreadSeconds();
  while (!player.Done() && session->GameSeconds() < 3600.0) {
    player.Act();
    session->Step();
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  StageSpeed s;
  s.game_seconds = session->GameSeconds();
  s.per_wall = s.game_seconds / wall;
  s.per_thread = s.game_seconds / (ThreadSeconds() - thread_start);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Measures the battle's frame cost and the speed of a stage without a window."};
  int frames = 600;
  int warmup = 300;  // the crowd builds up and spreads along the roads
  bool skip_stage = false;
  Battle_Load::Size crowd_size;
  cli.add_option("--frames", frames, "Measured frames per case")->check(CLI::PositiveNumber);
  cli.add_option("--warmup", warmup, "Frames run before measuring")->check(CLI::NonNegativeNumber);
  cli.add_flag("--no-stage", skip_stage, "Skip playing the ordinary stage");
  cli.add_option("--units", crowd_size.units, "Units of the crowded case")
      ->check(CLI::Range(0, 60));
  cli.add_option("--monsters", crowd_size.monsters, "Monsters of the crowded case");
  cli.add_option("--projectiles", crowd_size.projectiles, "Projectiles of the crowded case");
  cli.add_option("--cards", crowd_size.cards,
                 "Card indices of the crowded case's units (the starter deck when not given)");
  bool crowd_only = false;
  cli.add_flag("--crowd-only", crowd_only, "Measure the crowded case only");
  CLI11_PARSE(cli, argc, argv);

  int monsters = 0;
  int projectiles = 0;
  const Percentiles crowd = Measure(crowd_size, warmup, frames, monsters, projectiles);
  std::printf("crowd: %d units, %d monsters, %d projectiles, speed 3: p50 %.0f us, p99 %.0f us\n",
              crowd_size.units, monsters, projectiles, crowd.p50, crowd.p99);
  if (crowd_only) return 0;

  // The legend units 25 to 29 bring skills of their own: clouds, copies, fed stars.
  Battle_Load::Size legends = crowd_size;
  legends.cards = {25, 26, 27, 28, 29};
  const Percentiles legend = Measure(legends, warmup, frames, monsters, projectiles);
  std::printf(
      "legend board (cards 25-29): %d units, %d monsters, %d projectiles, speed 3: p50 %.0f us, "
      "p99 %.0f us\n",
      legends.units, monsters, projectiles, legend.p50, legend.p99);

  std::printf("scaling (24 units, 300 projectiles, speed 3):\n");
  std::printf("  monsters   p50 us   p99 us   mean us   mean us per monster\n");
  for (int n : {50, 100, 200, 400, 800}) {
    const Percentiles p = Measure({.monsters = n}, warmup, frames, monsters, projectiles);
    std::printf("  %8d %8.0f %8.0f %9.0f %10.2f   (%d live, %d flying)\n", n, p.p50, p.p99, p.mean,
                p.mean / n, monsters, projectiles);
  }

  if (!skip_stage)
    for (int speed : {1, 3}) {
      const StageSpeed s = StageFactor(speed);
      std::printf(
          "stage 1-1 played at speed %d: %.0f game seconds, %.0f times real time by the wall "
          "clock, %.0f by the game thread's processor time\n",
          speed, s.game_seconds, s.per_wall, s.per_thread);
    }
  return 0;
}
