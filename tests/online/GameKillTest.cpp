// The game killed at random moments while it saves: each run is a child process with the
// game's own server inside it, signing in as the guest of the run before, loading the profile
// and saving as fast as it can, until it is killed with SIGKILL. The next run must find the
// same account, a profile that loads, and every save that an earlier run was told is stored.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineSettings.h"
#include "platform/Http.h"
#include "platform/HttpSystem.h"
#include "server/Server.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What a run tells its parent, one line each: "loaded <uid> <gold> <dia> <count> <total>" once
// the profile is in memory, then "gold <n>", "record <dia>" and "count <n>" as each kind of save
// is acknowledged.
void Tell(int fd, const std::string& line) {
  const std::string text = line + "\n";
  (void)!::write(fd, text.data(), text.size());
}

// One run of the game's save path, in a forked child. Never returns.
[[noreturn]] void SavingRun(const fs::path& folder, int report_fd, bool load_only) {
  std::string error;
  const uint16_t port = server::StartEmbedded(folder / "server", &error);
  if (port == 0) _exit(3);
  SetOnlineSettings(platform::Settings{}.Resolved("http://127.0.0.1:" + std::to_string(port) + "/"),
                    folder / "client");
  Firebase_Manager::receivers = {};
  engine::ManualClock clock;
  engine::World world(clock);
  engine::Object& managers = world.CreateObject("Managers");
  managers.AddComponent<Data_Manager>();
  Player_Manager& player = managers.AddComponent<Player_Manager>();
  Firebase_Manager& db = world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
  const auto wait = [&](const FirebaseOp& op) {
    while (!op->Done()) {
      platform::HttpSystem::Of(world).http().WaitForActivity(0.005);
      clock.Advance(1.0 / 60);
      world.Tick(1.0 / 60);
    }
    return op->Completed();
  };
  world.Tick(0.0);

  if (!wait(db.Signin_Anonymity())) _exit(4);
  if (!wait(db.LoadUserInfoData())) _exit(5);
  if (!db.SnapShotCheck) {  // a new guest: the first write of the whole record
    player.SetDefaultInfo();
    player.Gold = player.Dia = 0;
    if (!wait(db.SaveUserData())) _exit(6);
  }
  auto& collection = player.Collection;
  Tell(report_fd, "loaded " + db.UserId() + " " + std::to_string(player.Gold) + " " +
                      std::to_string(player.Dia) + " " +
                      std::to_string(collection.Current_Get_Gold) + " " +
                      std::to_string(collection.Total_Get_Gold));
  if (load_only) _exit(0);
  for (int n = 1;; ++n) {
    // A field of its own, the whole record, and two fields that change together.
    ++player.Gold;
    if (wait(db.SaveUserGold())) Tell(report_fd, "gold " + std::to_string(player.Gold));
    if (n % 3 == 0) {
      ++player.Dia;
      if (wait(db.SaveUserData())) Tell(report_fd, "record " + std::to_string(player.Dia));
    }
    if (n % 5 == 0) {
      collection.Total_Get_Gold = ++collection.Current_Get_Gold;
      if (wait(db.SaveCollectionGetGold()))
        Tell(report_fd, "count " + std::to_string(collection.Current_Get_Gold));
    }
  }
}

struct RunLines {
  std::vector<std::string> lines;
  int status = 0;
};

// Forks a run and kills it `kill_after` after its start; a load-only run ends by itself.
RunLines StartAndKill(const fs::path& folder, std::chrono::milliseconds kill_after,
                      bool load_only) {
  int pipe_fds[2];
  EXPECT_EQ(::pipe(pipe_fds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_fds[0]);
    SavingRun(folder, pipe_fds[1], load_only);
  }
  ::close(pipe_fds[1]);
  RunLines run;
  std::string pending;
  const auto deadline = std::chrono::steady_clock::now() + kill_after;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left <= 0ms) break;
    pollfd p{pipe_fds[0], POLLIN, 0};
    if (::poll(&p, 1, int(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(pipe_fds[0], buffer, sizeof buffer);
    if (n <= 0) break;  // the run ended
    pending.append(buffer, size_t(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      run.lines.push_back(pending.substr(0, end));
  }
  ::kill(child, SIGKILL);
  // Lines written before the kill are acknowledged saves too.
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
    pending.append(buffer, size_t(n));
  for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
    run.lines.push_back(pending.substr(0, end));
  ::close(pipe_fds[0]);
  ::waitpid(child, &run.status, 0);
  return run;
}

TEST(GameKill, EveryAcknowledgedSaveSurvivesAKillAtAnyMoment) {
  const fs::path folder =
      fs::temp_directory_path() / ("morvandel-kill-test-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const unsigned seed = std::random_device()();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Early kills land in the start (server, sign-in, first write); later ones mid-save.
  std::uniform_int_distribution<int> moment(20, 1500);

  std::string uid;
  int gold = 0, dia = 0, count = 0;  // the latest acknowledged of each
  int acknowledged = 0;
  constexpr int kRuns = 12;
  for (int r = 0; r <= kRuns; ++r) {
    const bool last = r == kRuns;
    const RunLines run =
        StartAndKill(folder, last ? 20s : std::chrono::milliseconds(moment(random)), last);
    SCOPED_TRACE("run " + std::to_string(r));
    if (last) {
      ASSERT_TRUE(WIFEXITED(run.status)) << "the last run did not end by itself";
      ASSERT_EQ(WEXITSTATUS(run.status), 0) << "the last run could not load the profile";
    }
    for (const std::string& line : run.lines) {
      std::istringstream in(line);
      std::string kind;
      in >> kind;
      if (kind == "loaded") {
        std::string loaded_uid;
        int loaded_gold = 0, loaded_dia = 0, loaded_count = 0, loaded_total = 0;
        in >> loaded_uid >> loaded_gold >> loaded_dia >> loaded_count >> loaded_total;
        if (acknowledged > 0) {
          EXPECT_EQ(loaded_uid, uid) << "the guest lost its account";
        }
        // Everything acknowledged, and at most the one save that was on its way.
        EXPECT_GE(loaded_gold, gold);
        EXPECT_GE(loaded_dia, dia);
        EXPECT_GE(loaded_count, count);
        if (loaded_uid == uid) {
          EXPECT_LE(loaded_gold, gold + 1);
          EXPECT_LE(loaded_dia, dia + 1);
          EXPECT_LE(loaded_count, count + 1);
        }
        EXPECT_EQ(loaded_count, loaded_total) << "a save was stored by half";
        if (acknowledged == 0 || loaded_uid == uid) {
          uid = loaded_uid;
          gold = loaded_gold, dia = loaded_dia, count = loaded_count;
        }
      } else {
        int value = 0;
        in >> value;
        (kind == "gold" ? gold : kind == "record" ? dia : count) = value;
        ++acknowledged;
      }
    }
  }
  EXPECT_GT(acknowledged, 50) << "the runs were killed before they saved much";
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
