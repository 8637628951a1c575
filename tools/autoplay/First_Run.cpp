/*
 * Plays a new player's first start from the title to the lobby, or on to the first battle, and
 * prints one line of JSON with the verdict. Run steps the session a frame at a time: the player
 * acts, the game steps, and then the loop reads the live managers for timings, pictures, the
 * resize and the quit point. A quit tears the session down and starts another on the same folder,
 * while the counters and the card counts taken before the lesson live on in Run. At the end the
 * profile is compared with those counts, which must happen while the session still stands.
 */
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
#include "battle/flow/Goal.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialReward_Pop.h"

namespace {

constexpr size_t kStarters = std::size(TutorialReward_Pop::kStarterCards);
constexpr int kStarterLevel = 3;  // the last starter card comes at this level
constexpr int kFramesBeforeQuit = 60;
// Shorter than kSettleForShot, so a step's picture is taken before the player acts on it, and
// shorter than kFramesBeforeQuit, so the quit point gets its picture too.
constexpr int kFramesBeforeShot = 30;
constexpr int kSettleForShot = 45;  // with pictures the player waits for each step's picture

using Counts = std::array<int, kStarters>;

// Null when the type isn't in the card table or the profile has no slot at its index. The pointer
// goes into the profile's own list, so it is good only while that list stands unchanged.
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
  // An empty table would make every card look missing, and those false counts would then serve as
  // the base for CheckGrant.
  if (!player || !data || data->TowerInfo_List.empty()) return std::nullopt;
  Counts counts{};
  for (size_t i = 0; i < kStarters; ++i) {
    const core::UserCard* card = CardOf(*player, *data, TutorialReward_Pop::kStarterCards[i]);
    // -1 marks a card without a slot in the profile, as distinct from 0 for a slot with no cards.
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
  // Exactly one more is asked for, so a grant paid twice around a restart shows: from 2 before, 3
  // passes and 4 is reported. The last starter card is left out, as it is judged by its level
  // below.
  for (size_t i = 0; i + 1 < kStarters; ++i)
    if ((*after)[i] != before[i] + 1)
      return fmt::format("starter card {} counts {} after {} before the lesson", i, (*after)[i],
                         before[i]);
  const core::UserCard* last =
      CardOf(*player, *data, TutorialReward_Pop::kStarterCards[kStarters - 1]);
  // Judged by its final state and not against `before`: one card, at kStarterLevel.
  if (!last || last->Count != 1 || last->Level != kStarterLevel)
    return "the last starter card is not one card at level 3";
  return {};
}

double WallSeconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Where the quit point stands: a lesson step, or a lobby popup of the first start.
bool AtQuitPoint(int quit_at, const First_Player& player) {
  // A negative value means that the run has no quit point.
  if (quit_at < 0) return false;
  // Numbers below kQuitAtStarterCards are lesson steps and must match exactly; the two above them
  // stand for lobby popups, which have no step.
  if (quit_at < First_Run::kQuitAtStarterCards)
    return player.Where() == First_Player::Place::kLesson && player.Step() == quit_at;
  const Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub) return false;
  return quit_at == First_Run::kQuitAtStarterCards ? hub->PopupActive(lobby_popup::kTutorialReward)
                                                   : hub->PopupActive(lobby_popup::kNickname);
}

// The part of the start on screen, named as a person would tell it: the title, a loading panel,
// the comic, a lesson step (a step's wave apart from its tips), the starter cards, the name.
std::string PartOfStart(const First_Player& player) {
  // Loading is asked about first, because its panel can be up while a manager of the scene behind
  // it already exists.
  if (const LoadingPop* loading = LoadingPop::inst.Get();
      loading && loading->LoadingPanel && loading->LoadingPanel->ActiveInHierarchy())
    return "loading";
  if (player.Where() == First_Player::Place::kBattle) return "battle";
  // With several popups active the first in this order gives the name, so each frame is booked to
  // one part only.
  if (const Main_Manager* hub = Main_Manager::inst.Get()) {
    if (hub->PopupActive(lobby_popup::kTutorialReward)) return "starter cards";
    if (hub->PopupActive(lobby_popup::kStageInfo)) return "stage popup";
    if (hub->PopupActive(lobby_popup::kNickname)) return "name";
    return "lobby";
  }
  if (const TutorialManager* director = TutorialManager::Instance.Get()) {
    if (director->t_Step == StepOf(TutorialStep::CutScene)) return "comic";
    // The wave's time is split from the tips of the same step, and each wave has its own name,
    // such as "step 20 wave 2".
    if (director->bStartWave && !director->bEndWave && !director->EndGame)
      return fmt::format("step {} wave {}", director->t_Step, director->Wave_Count);
    return fmt::format("step {}", director->t_Step);
  }
  return "title";
}

}  // namespace

CLI::App& First_Run::AddTo(CLI::App& app, Options& options) {
  CLI::App& cmd = *app.add_subcommand(
      "first-run", "A new player's first start: sign-in, comic, lesson, starter cards, name");
  cmd.add_option("--seed", options.seed, "Seed of the world's randomness");
  cmd.add_option("--shots", options.shots, "Save a picture of every lesson step in this folder");
  cmd.add_flag("--stray", options.stray, "Press and drag at random before each step's move");
  // The negative value that stands for no quit can't be typed; leaving the option out keeps the
  // default.
  cmd.add_option("--quit-at", options.quit_at,
                 "Quit at this lesson step (27: starter cards, 28: nickname), then start again")
      ->check(CLI::Range(0, kQuitAtNickname));
  cmd.add_option("--name", options.nickname, "The nickname typed");
  cmd.add_option("--window", options.window_size, "The window's width and height in pixels")
      ->expected(2);
  cmd.add_option("--resize", options.resize,
                 "Width and height the window takes as the lesson asks for the first swap")
      ->expected(2);
  cmd.add_option("--read", options.read_seconds,
                 "Seconds a person pauses over each new tip; the comic then plays by itself")
      ->check(CLI::Range(0.0, 30.0));
  cmd.add_flag("--to-battle", options.to_battle,
               "Go on from the lobby to stage 1-1's battle, by the map and its Play button");
  return cmd;
}

int First_Run::Run(const Options& given) {
  Options options = given;
  // Window sizes come in as a list of whole numbers; without exactly two of them the window
  // already in the options stays.
  if (options.window_size.size() == 2)
    options.window = {static_cast<float>(options.window_size[0]),
                      static_cast<float>(options.window_size[1])};
  const auto started = std::chrono::steady_clock::now();
  if (!Game_Session::MakeShotsFolder(options.shots)) return 1;
  // Declared before the session, so it is destroyed after it, and the game never outlives its
  // folder.
  const Game_Session::Run_Folder run_folder;
  const std::filesystem::path& folder = run_folder.path();
  if (folder.empty()) return 1;
  std::string error;

  const Game_Session::Options session_options{.seed = options.seed,
                                              .pictures = !options.shots.empty(),
                                              .folder = folder,
                                              .window = options.window};
  // The player holds a reference to the session, so it is declared second and destroyed first.
  std::unique_ptr<Game_Session> session;
  std::unique_ptr<First_Player> player;
  const auto start = [&] {
    // The old session has to be gone before a new one starts. Until the player is replaced below
    // it still refers to the old session, so nothing may call it in between.
    session.reset();
    session = Game_Session::Start(session_options, error);
    if (!session) return false;
    session->World().LoadScene(kTitleScene);
    const int read_frames =
        static_cast<int>(std::lround(options.read_seconds / Game_Session::kFrameSeconds));
    // The pause is the longer of the reading time and the one pictures need. Any reading time also
    // lets the comic run by itself.
    player = std::make_unique<First_Player>(
        *session, First_Player::Style{.stray = options.stray,
                                      .nickname = options.nickname,
                                      .settle_frames = std::max(
                                          read_frames, options.shots.empty() ? 0 : kSettleForShot),
                                      .watch_comic = options.read_seconds > 0.0,
                                      .to_battle = options.to_battle});
    return true;
  };
  if (!start()) {
    std::fprintf(stderr, "the game could not start: %s\n", error.c_str());
    return 1;
  }

  // Taken once and kept over a restart, so the grant is measured against the profile as it was
  // before the first lesson.
  std::optional<Counts> before;
  int restarts = 0;
  int max_step = -1;
  int keep_life = -1;  // the keep's life when the lesson was last seen
  int quit_frames = 0;
  // Starts out true when no size was given, which turns the resize off. It is never cleared, so
  // the resize happens once in the whole run.
  bool resized = options.resize.size() != 2;
  // Differs from -1, the value for nothing to picture, so the first frame counts as a change.
  int shot_step = -2;
  int shot_frames = 0;
  double game_seconds = 0.0;
  const std::string reached = options.to_battle ? "battle" : "lobby";
  std::string result = reached;
  std::string problem;
  // The game seconds of each part of the start, in the order they came.
  std::vector<std::pair<std::string, double>> parts;
  const auto take_shot = [&](const std::string& name) {
    std::string shot_error;
    if (!session->Shot(options.shots / (name + ".png"), shot_error))
      std::fprintf(stderr, "could not save %s: %s\n", name.c_str(), shot_error.c_str());
  };
  while (!player->Done()) {
    // At the quit point the player stops acting for a moment, then the game is quit.
    const bool quitting = restarts == 0 && AtQuitPoint(options.quit_at, *player);
    // While quitting the player isn't called, so its place and step stand still and a lesson's
    // quit point keeps matching until the quit.
    if (!quitting) player->Act();
    session->Step();
    // Outside the lesson the game waits on its server, which answers in real time: the frames
    // there go no faster than a window's, so the game's own waits keep their meaning.
    if (player->Where() != First_Player::Place::kLesson)
      std::this_thread::sleep_for(std::chrono::duration<double>(Game_Session::kFrameSeconds));
    game_seconds += Game_Session::kFrameSeconds;
    // Only neighbouring frames of the same part are added up: title, loading and title again make
    // three entries, not two.
    if (std::string part = PartOfStart(*player); !parts.empty() && parts.back().first == part)
      parts.back().second += Game_Session::kFrameSeconds;
    else
      parts.emplace_back(std::move(part), Game_Session::kFrameSeconds);
    // The counts are read with the lesson up and the reward not yet taken. StarterCounts may still
    // give nothing while tables load, and then the next frame tries again.
    if (!before && TutorialManager::Instance && Player_Manager::inst &&
        !Player_Manager::inst->TutorialGetReward)
      before = StarterCounts();
    if (player->Where() == First_Player::Place::kLesson)
      max_step = std::max(max_step, player->Step());
    // Remembered here because the lesson's manager is gone by the time the line is printed from
    // the lobby.
    if (const TutorialManager* director = TutorialManager::Instance.Get();
        director && director->Goal)
      keep_life = director->Goal->Goal_Life;
    // Tests for this step or a later one, so the resize still comes if the exact step is never
    // seen.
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
        // The equality takes one picture per stay, on the 30th frame after the change. Step 4 is
        // saved as first-run-04, or as first-run-04-again after a restart.
        shot_frames = 0;
      } else if (++shot_frames == kFramesBeforeShot && shown >= 0) {
        take_shot(fmt::format("first-run-{:02d}{}", shown, restarts > 0 ? "-again" : ""));
      }
    }
    if (quitting && ++quit_frames >= kFramesBeforeQuit) {
      // Counted before the new start, since a restart count above 0 is what keeps the quit point
      // from firing again.
      ++restarts;
      if (!start()) {
        std::fprintf(stderr, "the game could not start again: %s\n", error.c_str());
        return 1;
      }
      // Skips the stuck check for this round; the new player has not looked at anything yet.
      continue;
    }
    // Two limits: one for a screen that stays the same too long, one for the whole run, which also
    // ends a game that keeps changing without getting anywhere. Game time is added up over both
    // starts.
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
  // The profile is checked only after a run that got where it was meant to go; a stuck or lost one
  // keeps its own problem text.
  if (result == reached) {
    if (!before)
      problem = "the lesson never started";
    else
      problem = CheckGrant(*before);
    // Looked at only when the cards are right, so the line names the first thing that differs.
    if (problem.empty() && (!profile || profile->UserName != options.nickname))
      problem = "the typed name was not taken";
    if (!problem.empty()) result = "wrong";
  }
  // The last step is the highest seen over both starts, while the strays are those of the last
  // player, as a restart makes a new one. A keep life of -1 means that no keep was ever seen.
  nlohmann::json line = {{"result", result},
                         {"last_step", max_step},
                         {"keep_life", keep_life},
                         {"strays", player->Strays()},
                         {"restarts", restarts},
                         {"name", profile ? profile->UserName : std::string()},
                         {"game_seconds", std::round(game_seconds * 100.0) / 100.0},
                         {"wall_seconds", std::round(WallSeconds(started) * 1000.0) / 1000.0}};
  if (!problem.empty()) line["problem"] = problem;
  if (options.read_seconds > 0.0 || options.to_battle) {
    nlohmann::json timeline = nlohmann::json::array();
    for (const auto& [part, seconds] : parts)
      timeline.push_back({part, std::round(seconds * 100.0) / 100.0});
    line["parts"] = timeline;
  }
  std::printf("%s\n", line.dump().c_str());
  // Stuck, lost and wrong runs return 0 as well: the code tells only that the run took place, and
  // the verdict is in the line's result.
  return 0;
}
