/*
 * Plays one stage battle in this process and prints its result as a JSON line on stdout, with
 * error messages on stderr. The command line fills an options struct, from which the run starts a
 * session, enters the stage, sets the cards and attaches a digest to the battle scene. Each turn
 * of the main loop then lets the player act, steps the game one frame and copies the digest's
 * figures. Those copies and the player's own report outlive the scene, so the final line can be
 * built after the player has gone home.
 */
#include "Stage_Run.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "Battle_Digest.h"
#include "Game_Session.h"
#include "Stage_Player.h"
#include "app/scenes/SceneList.h"
#include "battle/flow/Ingame_Manager.h"
#include "engine/core/World.h"

namespace {

// Shared by --deck and --card-levels, because UseCards pairs the two lists slot by slot and
// refuses lengths that differ.
constexpr int kDeckLength = 5;

// The steady clock keeps the measure right when the system time is changed during a run.
double WallSeconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

// The options are bound by reference and written during parsing, so `options` must outlive `app`'s
// parse. An option left out keeps its default from the struct.
CLI::App& Stage_Run::AddTo(CLI::App& app, Options& options) {
  CLI::App& cmd = *app.add_subcommand("stage", "Play one stage battle as a sensible player");
  cmd.add_option("--part", options.part, "Story part")->required()->check(CLI::Range(1, 5));
  cmd.add_option("--stage", options.stage, "Stage of the part")
      ->required()
      ->check(CLI::Range(1, 15));
  cmd.add_option("--level", options.level, "Level of every card")->check(CLI::Range(1, 15));
  cmd.add_option("--deck", options.deck, "Five card indices, bans ignored")
      ->delimiter(',')
      ->expected(kDeckLength)
      ->check(CLI::Range(0, 29));
  cmd.add_option("--card-levels", options.card_levels, "Each --deck card's own level")
      ->delimiter(',')
      ->expected(kDeckLength)
      ->check(CLI::Range(1, 15))
      ->needs("--deck");
  cmd.add_option("--seed", options.seed, "Seed of the world's randomness");
  cmd.add_option("--speed", options.speed, "Battle speed the player keeps, 1 to 3")
      ->check(CLI::Range(1, 3));
  cmd.add_flag("--idle", options.idle, "Open the start buff, then never summon");
  cmd.add_flag("--no-merges", options.no_merges,
               "Summon and buy power levels, but never merge two units");
  cmd.add_option("--shots", options.shots, "Save pictures of the battle in this folder");
  cmd.add_option("--until", options.until, "Leave the battle after this many game seconds")
      ->check(CLI::PositiveNumber);
  return cmd;
}

// Exit code 1 means no battle was played, 2 that game time ran out; a battle stopped by --until
// still returns 0.
int Stage_Run::Run(const Options& options) {
  // Taken before the session starts, so wall_seconds includes the start-up.
  const auto started = std::chrono::steady_clock::now();
  if (!Game_Session::MakeShotsFolder(options.shots)) return 1;
  std::string error;
  auto session =
      Game_Session::Start({.seed = options.seed, .pictures = !options.shots.empty()}, error);
  if (!session) {
    std::fprintf(stderr, "the game could not start: %s\n", error.c_str());
    return 1;
  }
  engine::World& world = session->World();
  // The hub is checked here because it is dereferenced below without another test.
  if (!EnterStageDirectly(world, options.part, options.stage, {}) || !Ingame_Manager::inst) {
    std::fprintf(stderr, "there is no battle for stage %d-%d\n", options.part, options.stage);
    return 1;
  }
  if (std::string problem =
          Stage_Player::UseCards(options.level, options.deck, options.card_levels);
      !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  // The digest lives in the battle scene and watches its hub.
  auto& digest = world.CreateObject("Autoplay_Digest").AddComponent<Battle_Digest>();
  digest.Watch(*Ingame_Manager::inst);

  Stage_Player player(*session,
                      {.idle = options.idle, .merges = !options.no_merges, .speed = options.speed});
  double next_shot = 0.0;
  int shot = 0;
  const auto take_shot = [&] {
    const auto file = options.shots / fmt::format("autoplay-{:04d}.png", shot++);
    std::string shot_error;
    if (!session->Shot(file, shot_error))
      std::fprintf(stderr, "could not save %s: %s\n", file.c_str(), shot_error.c_str());
  };
  std::string digest_hex;
  nlohmann::json counts;
  bool stopped = false;
  // Done turns true only after the home button has been pressed and the scene left, or 600 frames
  // later, so the loop runs on past the end popup.
  while (!player.Done()) {
    if (options.until > 0.0 && session->GameSeconds() >= options.until) {
      stopped = true;
      break;
    }
    player.Act();
    session->Step();
    // The digest is read while the battle scene still stands.
    if (Ingame_Manager::inst) {
      // Copied every frame: once going home removes the hub, the last values read remain for the
      // final line.
      digest_hex = digest.Hex();
      counts = {{"summons", digest.Summons()},
                {"merges", digest.Merges()},
                {"power_ups", digest.PowerUps()},
                {"kills", digest.Kills()},
                {"goal_hits", digest.GoalHits()}};
    }
    if (!options.shots.empty() && session->GameSeconds() >= next_shot &&
        player.Result().outcome == Stage_Player::Outcome::kPlaying) {
      take_shot();
      // Moves along a fixed grid of 0, 15, 30 game seconds, so a late frame does not shift later
      // pictures.
      next_shot += kShotEvery;
    }
    if (session->GameSeconds() > kGameSecondsLimit) {
      // The player's report gets its waves only at the end popup, so here they come from the hub:
      // a Wave_Count of 8 gives 7 cleared.
      std::fprintf(stderr, "the battle did not end within %.0f game seconds\n", kGameSecondsLimit);
      // A line all the same, for those who count a battle nobody finishes as a try that failed.
      const int waves = Ingame_Manager::inst ? Ingame_Manager::inst->Wave_Count - 1 : 0;
      std::printf("%s\n",
                  nlohmann::json({{"result", "unfinished"}, {"waves", waves}}).dump().c_str());
      return 2;
    }
  }
  if (!options.shots.empty()) take_shot();

  const Stage_Player::Report& report = player.Result();
  // When stopped before an end popup, waves, stars, life and souls are still 0, while reach and
  // bosses are current because they are watched during play. Shares are rounded to two decimals:
  // 0.4567 becomes 0.46.
  nlohmann::json line = {
      {"result", stopped                                         ? "stopped"
                 : report.outcome == Stage_Player::Outcome::kWon ? "win"
                                                                 : "lose"},
      {"waves", report.waves},
      {"stars", report.stars},
      {"life", {{"left", report.life}, {"full", report.max_life}}},
      {"souls_left", report.souls},
      {"reach",
       {{"monsters", std::round(report.reach * 100.0) / 100.0},
        {"boss", std::round(report.boss_reach * 100.0) / 100.0}}},
      {"game_seconds", std::round(session->GameSeconds() * 100.0) / 100.0},
      {"wall_seconds", std::round(WallSeconds(started) * 1000.0) / 1000.0},
      {"bosses", {{"seen", report.bosses_seen}, {"killed", report.bosses_killed}}},
      {"digest", digest_hex},
      {"counts", counts}};
  std::printf("%s\n", line.dump().c_str());
  return 0;
}
