// morvandel-battle-bench: what a battle frame costs. It measures the game logic of one frame
// (the world's whole frame without drawing: units, projectiles, monsters, routines, tweens,
// physics, UI layout) in a crowded real battle scene, how that cost grows with the number of
// monsters, and how many times faster than real time an ordinary stage plays without a window.
// With --stage it plays that story stage instead, with the cards asked for, and reports its
// frames' logic cost, its speed against real time, the draw calls of its frames (--draw) and
// the process's resident size.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "Battle_Load.h"
#include "Game_Session.h"
#include "Process_Memory.h"
#include "Stage_Player.h"
#include "app/scenes/SceneList.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_Object.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"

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

struct StagePlay {
  int part = 5;
  int stage = 10;
  int level = 12;
  std::vector<int> deck = {16, 11, 12, 13, 14};
  int speed = 3;
  uint64_t seed = 1;
  bool draw = false;          // draw every frame off screen and count its draw calls
  double until = 3600.0;      // game seconds at which the battle is left unfinished
  bool list_batches = false;  // print the last frame's batches: texture, blend, size, clip
  double slow_us = 0.0;       // print every frame whose logic took longer, when above zero
};

// Plays a story stage to its end with the autoplayer's player, timing each frame's logic (the
// world's frame without drawing) by the game thread's processor time.
int PlayStage(const StagePlay& play) {
  std::string error;
  auto session = Game_Session::Start({.seed = play.seed, .pictures = play.draw}, error);
  if (!session || !EnterStageDirectly(session->World(), play.part, play.stage, {})) {
    std::fprintf(stderr, "stage %d-%d did not start: %s\n", play.part, play.stage, error.c_str());
    return 1;
  }
  if (std::string problem = Stage_Player::UseCards(play.level, play.deck); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  Game_Sounds().WaitForBackground();
  Stage_Player player(*session, {.idle = false, .speed = play.speed});
  engine::RenderSystem& render = session->Render();
  std::vector<double> times;
  std::vector<int> calls;
  std::vector<int> drawables;
  uint64_t resident_peak = 0;
  const auto start = std::chrono::steady_clock::now();
  double logic = 0.0;
  while (!player.Done() && session->GameSeconds() < play.until) {
    player.Act();
    const double before = ThreadSeconds();
    session->Step();
    const double took = ThreadSeconds() - before;
    logic += took;
    times.push_back(took * 1e6);
    if (play.slow_us > 0.0 && took * 1e6 > play.slow_us) {
      // The monotonic clock lets a profile taken with `perf record -k CLOCK_MONOTONIC` be cut
      // down to this frame (`perf script --time`).
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      std::printf("slow frame %llu at game second %.2f: %.0f us, ended at %ld.%09ld\n",
                  static_cast<unsigned long long>(session->Frame()), session->GameSeconds(),
                  took * 1e6, static_cast<long>(now.tv_sec), now.tv_nsec);
    }
    if (play.draw && Ingame_Manager::inst) {
      render.Draw(session->World());
      calls.push_back(render.LastStats().draw_calls);
      drawables.push_back(render.LastStats().drawables);
    }
    if (session->Frame() % 60 == 0)
      resident_peak = std::max(resident_peak, process_memory::Resident());
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double game = session->GameSeconds();
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  const auto at = [&sorted](double q) {
    return sorted.empty()
               ? 0.0
               : sorted[std::min(sorted.size() - 1,
                                 static_cast<size_t>(q * static_cast<double>(sorted.size())))];
  };
  std::printf(
      "stage %d-%d, level %d, speed %d, seed %llu: %.0f game seconds in %zu frames; logic per "
      "frame p50 %.0f us, p99 %.0f us, max %.0f us; %.0f times real time by the game thread's "
      "processor time (logic only), %.0f by the wall clock (player, logic%s)\n",
      play.part, play.stage, play.level, play.speed, static_cast<unsigned long long>(play.seed),
      game, times.size(), at(0.5), at(0.99), sorted.empty() ? 0.0 : sorted.back(), game / logic,
      game / wall, play.draw ? " and drawing" : "");
  if (!calls.empty()) {
    std::vector<int> c = calls;
    std::sort(c.begin(), c.end());
    std::printf(
        "draw calls per battle frame: p50 %d, p99 %d, max %d (drawables up to %d, %d textures)\n",
        c[c.size() / 2], c[std::min(c.size() - 1, c.size() * 99 / 100)], c.back(),
        *std::max_element(drawables.begin(), drawables.end()),
        engine::TextureStore::Instance() ? engine::TextureStore::Instance()->TextureCount() : 0);
    if (play.list_batches) {
      render.Draw(session->World());
      for (const engine::DrawBatch& batch : render.List().Batches())
        std::printf("batch texture %u blend %d indices %u clip %.0f\n", batch.texture.id,
                    static_cast<int>(batch.blend), batch.index_count, batch.clip.z);
    }
  }
  std::printf("resident: %.0f MB at most while playing (sampled each game second), peak %.0f MB\n",
              process_memory::Megabytes(resident_peak),
              process_memory::Megabytes(process_memory::PeakResident()));
  return 0;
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
  StagePlay play;
  std::vector<int> stage_id;
  cli.add_option("--stage", stage_id, "Play this story stage (PART STAGE) instead, to its end")
      ->expected(2);
  cli.add_option("--level", play.level, "With --stage: level of every card")
      ->check(CLI::Range(1, 15));
  cli.add_option("--deck", play.deck, "With --stage: five card indices")
      ->delimiter(',')
      ->expected(5)
      ->check(CLI::Range(0, 29));
  cli.add_option("--speed", play.speed, "With --stage: battle speed, 1 to 3")
      ->check(CLI::Range(1, 3));
  cli.add_option("--seed", play.seed, "With --stage: seed of the world's randomness");
  cli.add_flag("--draw", play.draw, "With --stage: draw every frame off screen, count draw calls");
  cli.add_flag("--list-batches", play.list_batches,
               "With --draw: print the last frame's batches (texture, blend, indices, clip)");
  cli.add_option("--slow-frames", play.slow_us,
                 "With --stage: print each frame whose logic took more than this many us");
  cli.add_option("--until", play.until,
                 "With --stage: leave the battle after this many game seconds")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(cli, argc, argv);
  if (!stage_id.empty()) {
    play.part = stage_id[0];
    play.stage = stage_id[1];
    return PlayStage(play);
  }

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
