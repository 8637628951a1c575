#include "First_Run.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>

#include "First_Player.h"
#include "Game_Session.h"
#include "app/scenes/SceneList.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "lobby/Main_Manager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialReward_Pop.h"

namespace {

constexpr size_t kStarters = std::size(TutorialReward_Pop::kStarterCards);
constexpr int kStarterLevel = 3;  // the last starter card comes at this level
constexpr int kFramesBeforeQuit = 60;
constexpr int kFramesBeforeShot = 30;
constexpr int kSettleForShot = 45;  // with pictures the player waits for each step's picture

using Counts = std::array<int, kStarters>;

const core::UserCard* CardOf(const Player_Manager& player, const Data_Manager& data,
                             Tower_Type type) {
  const int index = data.FindTowerDevelopIdx(type);
  return index >= 0 && index < static_cast<int>(player.UserCard.size())
             ? &player.UserCard[static_cast<size_t>(index)]
             : nullptr;
}

// The starter cards' counts in the profile, or nothing before the card table is there.
std::optional<Counts> StarterCounts() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!player || !data || data->TowerInfo_List.empty()) return std::nullopt;
  Counts counts{};
  for (size_t i = 0; i < kStarters; ++i) {
    const core::UserCard* card = CardOf(*player, *data, TutorialReward_Pop::kStarterCards[i]);
    counts[i] = card ? card->Count : -1;
  }
  return counts;
}

// Empty when the profile holds the starter cards exactly once over `before`, else what differs.
std::string CheckGrant(const Counts& before) {
  const auto after = StarterCounts();
  const Player_Manager* player = Player_Manager::inst.Get();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!after || !player || !data) return "no profile at the end";
  if (!player->TutorialGetReward) return "the starter cards were never granted";
  for (size_t i = 0; i + 1 < kStarters; ++i)
    if ((*after)[i] != before[i] + 1)
      return fmt::format("starter card {} counts {} after {} before the lesson", i, (*after)[i],
                         before[i]);
  const core::UserCard* last =
      CardOf(*player, *data, TutorialReward_Pop::kStarterCards[kStarters - 1]);
  if (!last || last->Count != 1 || last->Level != kStarterLevel)
    return "the last starter card is not one card at level 3";
  return {};
}

double WallSeconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Where the quit point stands: a lesson step, or a lobby popup of the first start.
bool AtQuitPoint(int quit_at, const First_Player& player) {
  if (quit_at < 0) return false;
  if (quit_at < First_Run::kQuitAtStarterCards)
    return player.Where() == First_Player::Place::kLesson && player.Step() == quit_at;
  const Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub) return false;
  return quit_at == First_Run::kQuitAtStarterCards ? hub->PopupActive(lobby_popup::kTutorialReward)
                                                   : hub->PopupActive(lobby_popup::kNickname);
}

}  // namespace

CLI::App& First_Run::AddTo(CLI::App& app, Options& options) {
  CLI::App& cmd = *app.add_subcommand(
      "first-run", "A new player's first start: sign-in, comic, lesson, starter cards, name");
  cmd.add_option("--seed", options.seed, "Seed of the world's randomness");
  cmd.add_option("--shots", options.shots, "Save a picture of every lesson step in this folder");
  cmd.add_flag("--stray", options.stray, "Press and drag at random before each step's move");
  cmd.add_option("--quit-at", options.quit_at,
                 "Quit at this lesson step (27: starter cards, 28: nickname), then start again")
      ->check(CLI::Range(0, kQuitAtNickname));
  cmd.add_option("--name", options.nickname, "The nickname typed");
  cmd.add_option("--window", options.window_size, "The window's width and height in pixels")
      ->expected(2);
  cmd.add_option("--resize", options.resize,
                 "Width and height the window takes as the lesson asks for the first swap")
      ->expected(2);
  return cmd;
}

int First_Run::Run(const Options& given) {
  Options options = given;
  if (options.window_size.size() == 2)
    options.window = {static_cast<float>(options.window_size[0]),
                      static_cast<float>(options.window_size[1])};
  const auto started = std::chrono::steady_clock::now();
  if (!Game_Session::MakeShotsFolder(options.shots)) return 1;
  const Game_Session::Run_Folder run_folder;
  const std::filesystem::path& folder = run_folder.path();
  if (folder.empty()) return 1;
  std::string error;

  const Game_Session::Options session_options{.seed = options.seed,
                                              .pictures = !options.shots.empty(),
                                              .folder = folder,
                                              .window = options.window};
  std::unique_ptr<Game_Session> session;
  std::unique_ptr<First_Player> player;
  const auto start = [&] {
    session.reset();
    session = Game_Session::Start(session_options, error);
    if (!session) return false;
    session->World().LoadScene(kTitleScene);
    player = std::make_unique<First_Player>(
        *session, First_Player::Style{.stray = options.stray,
                                      .nickname = options.nickname,
                                      .settle_frames = options.shots.empty() ? 0 : kSettleForShot});
    return true;
  };
  if (!start()) {
    std::fprintf(stderr, "the game could not start: %s\n", error.c_str());
    return 1;
  }

  std::optional<Counts> before;
  int restarts = 0;
  int max_step = -1;
  int quit_frames = 0;
  bool resized = options.resize.size() != 2;
  int shot_step = -2;
  int shot_frames = 0;
  double game_seconds = 0.0;
  std::string result = "lobby";
  std::string problem;
  const auto take_shot = [&](const std::string& name) {
    std::string shot_error;
    if (!session->Shot(options.shots / (name + ".png"), shot_error))
      std::fprintf(stderr, "could not save %s: %s\n", name.c_str(), shot_error.c_str());
  };
  while (!player->Done()) {
    // At the quit point the player stops acting for a moment, then the game is quit.
    const bool quitting = restarts == 0 && AtQuitPoint(options.quit_at, *player);
    if (!quitting) player->Act();
    session->Step();
    // Outside the lesson the game waits on its server, which answers in real time: the frames
    // there go no faster than a window's, so the game's own waits keep their meaning.
    if (player->Where() != First_Player::Place::kLesson)
      std::this_thread::sleep_for(std::chrono::duration<double>(Game_Session::kFrameSeconds));
    game_seconds += Game_Session::kFrameSeconds;
    if (!before && TutorialManager::Instance && Player_Manager::inst &&
        !Player_Manager::inst->TutorialGetReward)
      before = StarterCounts();
    if (player->Where() == First_Player::Place::kLesson)
      max_step = std::max(max_step, player->Step());
    if (!resized && player->Where() == First_Player::Place::kLesson &&
        player->Step() >= StepOf(TutorialStep::TowerSwitch)) {
      resized = true;
      session->Resize(
          {static_cast<float>(options.resize[0]), static_cast<float>(options.resize[1])});
    }
    // One picture a step, once it has settled; the lobby's popups count as steps too.
    if (!options.shots.empty()) {
      const Main_Manager* hub = Main_Manager::inst.Get();
      const int shown = player->Where() == First_Player::Place::kLesson ? player->Step()
                        : hub && hub->PopupActive(lobby_popup::kTutorialReward)
                            ? kQuitAtStarterCards
                        : hub && hub->PopupActive(lobby_popup::kNickname) ? kQuitAtNickname
                                                                          : -1;
      if (shown != shot_step) {
        shot_step = shown;
        shot_frames = 0;
      } else if (++shot_frames == kFramesBeforeShot && shown >= 0) {
        take_shot(fmt::format("first-run-{:02d}{}", shown, restarts > 0 ? "-again" : ""));
      }
    }
    if (quitting && ++quit_frames >= kFramesBeforeQuit) {
      ++restarts;
      if (!start()) {
        std::fprintf(stderr, "the game could not start again: %s\n", error.c_str());
        return 1;
      }
      continue;
    }
    if (player->FramesStill() * Game_Session::kFrameSeconds > kStillSecondsLimit ||
        game_seconds > kGameSecondsLimit) {
      result = "stuck";
      problem = fmt::format("nothing moved on at lesson step {}", player->Step());
      break;
    }
  }
  if (!options.shots.empty()) take_shot(fmt::format("first-run-end{}", restarts ? "-again" : ""));
  if (player->Where() == First_Player::Place::kLost) {
    result = "lost";
    problem = "the lesson was lost";
  }
  const Player_Manager* profile = Player_Manager::inst.Get();
  if (result == "lobby") {
    if (!before)
      problem = "the lesson never started";
    else
      problem = CheckGrant(*before);
    if (problem.empty() && (!profile || profile->UserName != options.nickname))
      problem = "the typed name was not taken";
    if (!problem.empty()) result = "wrong";
  }
  nlohmann::json line = {{"result", result},
                         {"last_step", max_step},
                         {"strays", player->Strays()},
                         {"restarts", restarts},
                         {"name", profile ? profile->UserName : std::string()},
                         {"game_seconds", std::round(game_seconds * 100.0) / 100.0},
                         {"wall_seconds", std::round(WallSeconds(started) * 1000.0) / 1000.0}};
  if (!problem.empty()) line["problem"] = problem;
  std::printf("%s\n", line.dump().c_str());
  return 0;
}
