/*
 * Puts the stored data under two kinds of stress: a server process killed while eight clients
 * write, and two server processes working on one folder at once. Both tests use separate
 * processes, since a kill must take the server down without ending the test. Each compares what
 * clients were told with what a later read returns, and the second also checks the database file
 * itself when the store is a local file.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <thread>

#include "ServerHarness.h"

namespace server::testing {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Each writer raises two fields of its record together; what was acknowledged must be there
// after a crash, and the two fields must never differ.
TEST(Durability, AKilledServerLosesNoAcknowledgedWriteAndHalfAppliesNone) {
  TempDir dir;
  auto first = std::make_unique<ServerProcess>(dir.path());
  const uint16_t port = first->port();
  constexpr int kWriters = 8;
  std::vector<Account> accounts;
  for (int i = 0; i < kWriters; ++i) accounts.push_back(SignIn(port));
  // The vector gets its full size here because atomics can be neither copied nor moved, which
  // growing it would need.
  std::vector<std::atomic<int>> acknowledged(kWriters);
  std::atomic<bool> stop = false;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      const std::string base = "/User_Info/" + accounts[w].uid;
      // Counting starts at 1, so 0 in acknowledged means that no write was confirmed.
      for (int n = 1; !stop; ++n) {
        const json update = {{base + "/Gold", n}, {base + "/Collection/Total_Get_Gold", n}};
        if (Http(port, "PATCH", "/db/user/", update.dump(), {accounts[w].Auth()}, 2s).status != 200)
          break;
        // Stored only after the 200 arrived, so this number can trail the database by one write
        // but cannot run ahead of it.
        acknowledged[w] = n;
      }
    });
  std::this_thread::sleep_for(1500ms);
  // The kill comes before stop is set, so that it hits writers in the middle of their requests.
  first->Kill();
  stop = true;
  for (auto& t : writers) t.join();

  ServerProcess second(dir.path());
  int total = 0;
  for (int w = 0; w < kWriters; ++w) {
    const auto record = Http(second.port(), "GET", "/db/user/User_Info/" + accounts[w].uid, "",
                             {accounts[w].Auth()})
                            .Json();
    const int gold = record["Gold"];
    // If 40 was the last confirmed write and the request for 41 was cut off, the record may hold
    // 40 or 41; 39 would be a lost write.
    EXPECT_GE(gold, acknowledged[w].load()) << "writer " << w;
    EXPECT_LE(gold, acknowledged[w].load() + 1) << "writer " << w;  // at most the one in flight
    EXPECT_EQ(record["Collection"]["Total_Get_Gold"], gold) << "writer " << w;
    total += acknowledged[w];
  }
  EXPECT_GT(total, 100);  // the writers really were writing when the server died
}

TEST(Durability, TwoServersOnOneDataFolderDoItNoHarm) {
  TempDir dir;
  ServerProcess a(dir.path());
  ServerProcess b(dir.path());
  const Account player = SignIn(a.port());
  const std::string login = "/db/user/User_Info/" + player.uid + "/Time_LastLoginTime";
  ASSERT_EQ(Http(a.port(), "PUT", login, "\"first\"", {player.Auth()}).status, 200);
  EventStream on_a(a.port(), login, player.Auth());
  // Takes the report sent on attaching, so that the next one can only come from a later change.
  ASSERT_EQ(on_a.Next(2s), "first");

  std::vector<std::thread> writers;
  std::atomic<int> failures = 0;
  for (const uint16_t port : {a.port(), b.port()})
    writers.emplace_back([&, port] {
      for (int n = 0; n < 100; ++n) {
        // The port's parity picks the node. Should both ports share a parity, both threads write
        // one node, and it still ends at 99 because that is the last value of each.
        const std::string key = "/db/user/User_Info/" + player.uid + "/Dayily_Missions/" +
                                std::to_string(port % 2) + "/Current_Count";
        if (Http(port, "PUT", key, std::to_string(n), {player.Auth()}).status != 200) ++failures;
      }
    });
  for (auto& t : writers) t.join();
  EXPECT_EQ(failures, 0);
  // A sign-in through the other game reaches this one's listener.
  ASSERT_EQ(Http(b.port(), "PUT", login, "\"second\"", {player.Auth()}).status, 200);
  // The write went to b while the stream hangs on a, so a has to notice changes that another
  // process made. The mission writes before it lie outside the watched node and must not have
  // queued a report.
  EXPECT_EQ(on_a.Next(3s), "second");
  const auto record =
      Http(b.port(), "GET", "/db/user/User_Info/" + player.uid, "", {player.Auth()}).Json();
  for (const auto& mission : record["Dayily_Missions"]) EXPECT_EQ(mission["Current_Count"], 99);

  if (!TestStore(dir.path()).empty()) return;  // the database server checks its own files
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() / "morvandel.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
  // A sound file yields a single row with the text "ok"; otherwise the rows describe the problems.
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(db);
}

}  // namespace
}  // namespace server::testing
