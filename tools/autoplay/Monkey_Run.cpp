#include "Monkey_Run.h"

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "Game_Session.h"
#include "Monkey_Hand.h"
#include "Monkey_Watch.h"
#include "app/scenes/SceneList.h"
#include "data/Player_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "lobby/Main_Manager.h"
#include "online/Firebase_Manager.h"
#include "platform/HttpSystem.h"
#include "platform/Preferences.h"

// Present only in a build with the sanitizers: called when one of them ends the program.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

// A frame of a real device lasts a sixtieth of a second of wall time, in which the server
// answers; the virtual clock runs much faster, so each frame with a transfer open gives the
// network up to this long first.
constexpr double kNetworkWait = 0.001;
constexpr int kLookFrames = 60;  // the watch looks once a game second
// A screen this still makes the hand restless (Monkey_Hand::SetRestless).
constexpr double kRestlessSeconds = 40.0;
// Held-back answers come between this and twice this late: past the game's ten-second waits.
constexpr double kLateSeconds = 11.0;

// What a crash report says, kept where a signal handler can write it without allocating.
struct Crash_Note {
  uint64_t seed = 0;
  volatile sig_atomic_t tenths = 0;  // game minutes times ten
  volatile sig_atomic_t written = 0;
};
Crash_Note crash_note;

void WriteNumber(uint64_t value) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = char('0' + value % 10);
    value /= 10;
  } while (value > 0);
  char out[24];
  for (int i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
  (void)!write(STDOUT_FILENO, out, size_t(n));
}

void WriteText(const char* text) {
  size_t n = 0;
  while (text[n]) ++n;
  (void)!write(STDOUT_FILENO, text, n);
}

void WriteCrashLine(const char* reason) {
  if (crash_note.written) return;
  crash_note.written = 1;
  WriteText("\n{\"result\":\"fail\",\"reason\":\"");
  WriteText(reason);
  WriteText("\",\"seed\":");
  WriteNumber(crash_note.seed);
  WriteText(",\"minute\":");
  WriteNumber(uint64_t(crash_note.tenths / 10));
  WriteText(".");
  WriteNumber(uint64_t(crash_note.tenths % 10));
  WriteText("}\n");
}

void OnSanitizerDeath() {
  WriteCrashLine("sanitizer report");
}

void OnSignal(int signal) {
  WriteCrashLine(signal == SIGABRT ? "crash (abort)" : "crash (signal)");
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void ArmCrashNote(uint64_t seed) {
  crash_note.seed = seed;
  if (__sanitizer_set_death_callback) {
    // The sanitizers handle the faults themselves and call back before they end the program.
    __sanitizer_set_death_callback(OnSanitizerDeath);
    std::signal(SIGABRT, OnSignal);
    return;
  }
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnSignal);
}

void Step(Game_Session& session) {
  platform::Http& http = platform::HttpSystem::Of(session.World()).http();
  if (http.ActiveTransfers() > 0) http.WaitForActivity(kNetworkWait);
  session.Step();
}

// What a player who has played for a while has, given once the lobby stands: the first part of
// the story won with every star and the second begun, a name, cards a few levels up, savings
// and keys. Stored whole, as a record is, so that the stored record says the same, and read
// by the game at its next start.
void PlayedProfile(Player_Manager& player) {
  player.Tutorial = true;
  player.UserName = "Monkey";
  player.ChangeUserName = true;
  if (player.Stage_Star.size() >= 2) {
    for (int& star : player.Stage_Star[0].Stars) star = 3;
    std::vector<int>& second = player.Stage_Star[1].Stars;
    for (size_t stage = 0; stage < second.size() && stage < 4; ++stage) second[stage] = 2;
  }
  player.Gold = 24000;
  player.Dia = 900;
  player.SoulPiece = 240;
  player.BoxKey = {4, 2, 1, 2, 1, 3, 1, 2};
  for (core::UserCard& card : player.UserCard)
    if (card.Level > 0) {
      card.Level = 6;
      card.Count = 7;
    }
}

double WallSeconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

CLI::App& Monkey_Run::AddTo(CLI::App& app, Options& options) {
  CLI::App& cmd = *app.add_subcommand(
      "monkey", "Press, drag, type, go back and resize at random over a poor connection");
  cmd.add_option("--minutes", options.minutes, "Game minutes to play")
      ->check(CLI::Range(0.1, 100000.0));
  cmd.add_option("--seed", options.seed, "Seed of the hand, the world and the connection");
  cmd.add_option("--from", options.from, "fresh: an empty data folder; played: a played profile")
      ->check(CLI::IsMember({"fresh", "played"}));
  cmd.add_option("--drop", options.drop, "Share of the server's answers lost")
      ->check(CLI::Range(0.0, 0.5));
  cmd.add_option("--delay", options.delay, "Share of the server's answers held back")
      ->check(CLI::Range(0.0, 0.5));
  return cmd;
}

int Monkey_Run::Run(const Options& options) {
  ArmCrashNote(options.seed);
  const auto started = std::chrono::steady_clock::now();
  const Game_Session::Run_Folder run_folder;
  const std::filesystem::path& folder = run_folder.path();
  if (folder.empty()) return 2;
  std::string error;

  std::string game_error;  // the first fault the game reported; outlives the sessions
  std::unique_ptr<Game_Session> session;
  std::unique_ptr<Monkey_Watch> watch;
  int restarts = 0;
  const auto start = [&] {
    watch.reset();
    session.reset();
    session =
        Game_Session::Start({.seed = options.seed + uint64_t(restarts), .folder = folder}, error);
    if (!session) return false;
    session->World().SetErrorHandler([&game_error](const std::string& message) {
      engine::log::error("{}", message);
      if (game_error.empty()) game_error = message;
    });
    platform::HttpSystem::Of(session->World())
        .http()
        .SetFaults({.seed = options.seed * 7919 + uint64_t(restarts),
                    .drop = options.drop,
                    .delay = options.delay,
                    .delay_seconds = kLateSeconds});
    if (restarts == 0 && options.from == "played") {
      auto& preferences = platform::Preferences::Instance();
      preferences.SetBool("TutorialPlay", true);
      preferences.Save();
    }
    session->World().LoadScene(kTitleScene);
    watch = std::make_unique<Monkey_Watch>(*session);
    return true;
  };
  if (!start()) {
    std::fprintf(stderr, "the game could not start: %s\n", error.c_str());
    return 2;
  }
  Monkey_Hand hand(*session, options.seed);
  bool profile_given = options.from != "played";
  std::set<int> scenes;
  double played = 0.0;  // game seconds over every start
  int comparisons = 0;  // of the profile with the stored record, over every start
  uint64_t frames = 0;
  std::string fault;
  const double total = options.minutes * 60.0;
  while (played < total) {
    if (session->World().QuitRequested()) {
      // The player quit from the game's own button and starts it again.
      engine::log::info("monkey: the game quits after \"{}\" and starts again", hand.LastAction());
      session->World().SendQuit();
      comparisons += watch->Comparisons();
      hand.Forget();
      ++restarts;
      if (!start()) {
        fault = "the game could not start again: " + error;
        break;
      }
      hand.Restart(*session);
    }
    hand.Act();
    Step(*session);
    played += Game_Session::kFrameSeconds;
    crash_note.tenths = sig_atomic_t(played / 6.0);
    scenes.insert(session->World().ActiveScene());
    if (!profile_given && Main_Manager::inst && Player_Manager::inst && Firebase_Manager::inst &&
        !Firebase_Manager::inst->IsWaiting() && Firebase_Manager::inst->PendingRequests() == 0) {
      profile_given = true;
      PlayedProfile(*Player_Manager::inst);
      Firebase_Manager::inst->SaveUserData();
      // The game starts again on it, so that every screen reads the profile from the start.
      session->World().RequestQuit();
    }
    if (!game_error.empty()) {
      fault = "game error: " + game_error;
      break;
    }
    if (++frames % kLookFrames == 0) {
      if (auto seen = watch->Look()) {
        fault = *seen;
        break;
      }
      hand.SetRestless(watch->StillSeconds() > kRestlessSeconds);
    }
  }

  nlohmann::json line = {{"result", fault.empty() ? "ok" : "fail"},
                         {"seed", options.seed},
                         {"from", options.from},
                         {"minute", std::round(played / 6.0) / 10.0},
                         {"actions", hand.Actions()},
                         {"restarts", restarts},
                         {"comparisons", comparisons + (watch ? watch->Comparisons() : 0)},
                         {"scenes", scenes},
                         {"wall_seconds", std::round(WallSeconds(started) * 10.0) / 10.0}};
  if (!fault.empty()) {
    line["reason"] = fault;
    line["last_action"] = hand.LastAction();
  }
  crash_note.written = 1;  // from here on a fault is the program's end, not the game's
  std::printf("%s\n", line.dump().c_str());
  std::fflush(stdout);
  return fault.empty() ? 0 : 1;
}
