// The league on a stand-alone server process: three players see one order on every board,
// and the season's end sends each of them the mail of their place exactly once, even when the
// server was killed in the middle of the tally and started again, twice.
#include <gtest/gtest.h>

#include "ServerHarness.h"
#include "core/records/TimeText.h"
#include "server/Accounts.h"
#include "server/Store.h"

namespace server::testing {
namespace {

using nlohmann::json;

Account Player(uint16_t port, const std::string& name) {
  Account account = SignIn(port);
  WriteRecord(port, account, {{"UserName", name}});
  return account;
}

int Write(uint16_t port, const Account& who, int part, int time) {
  return Post(port, who, "rank/write",
              "leagueType=0&leaguePart=" + std::to_string(part) +
                  "&deck=x&time=" + std::to_string(time))
      .status;
}

json Read(uint16_t port, const Account& who, int part) {
  return Post(port, who, "rank/read", "leagueType=0&leaguePart=" + std::to_string(part)).Json();
}

std::vector<std::string> Names(const json& board) {
  std::vector<std::string> names;
  for (const json& entry : board["rankers"]) names.push_back(entry["name"]);
  return names;
}

json Mail(uint16_t port, const Account& who) {
  return Post(port, who, "mail/list", "").Json()["result"];
}

TEST(LeagueStandalone, ThreePlayersSeeOneOrderAndTheSeasonPaysEachOnceThroughAKilledTally) {
  TempDir dir;
  auto server = std::make_unique<ServerProcess>(dir.path());
  uint16_t port = server->port();
  const Account ada = Player(port, "Ada"), bo = Player(port, "Bo"), cy = Player(port, "Cy");
  ASSERT_EQ(Write(port, ada, 1, 90'000), 200);
  ASSERT_EQ(Write(port, bo, 1, 120'000), 200);
  ASSERT_EQ(Write(port, bo, 2, 30'000), 200);
  ASSERT_EQ(Write(port, cy, 3, 150'000), 200);  // Bo's equal total came first
  const std::vector<std::string> overall = {"Bo", "Cy", "Ada"};
  const std::vector<std::string> part1 = {"Bo", "Ada"};
  const std::vector<int> places = {3, 1, 2};  // Ada, Bo, Cy
  const Account* players[] = {&ada, &bo, &cy};
  for (int i = 0; i < 3; ++i) {
    const json board = Read(port, *players[i], 0);
    EXPECT_EQ(Names(board), overall) << i;
    EXPECT_EQ(board["myRank"]["rank"], places[size_t(i)]) << i;
    EXPECT_EQ(Names(Read(port, *players[i], 1)), part1) << i;
  }
  EXPECT_EQ(Read(port, cy, 1)["myRank"]["rank"], 0);  // Cy has no time on part 1

  // The server dies right after the season's end moved it to the tally; nothing was sent yet.
  server->Kill();
  server.reset();
  {
    std::string error;
    auto store = OpenTestStore(dir.path(), &error);
    ASSERT_TRUE(store) << error;
    store->Run([](Txn& txn) {
      txn.Put(Instance::League, {"Season", "Time"}, core::FormatTimeText(UnixNow() - 60));
      txn.Put(Instance::League, {"Season", "State"}, 2);
      return Outcome{};
    });
  }
  // Started again, it finishes the tally; killed at once and started once more, it sends
  // nothing twice.
  server = std::make_unique<ServerProcess>(dir.path());
  server->Kill();
  server = std::make_unique<ServerProcess>(dir.path());
  port = server->port();
  const json season = Http(port, "GET", "/db/league/Season", "", {ada.Auth()}).Json();
  EXPECT_EQ(season["Index"], 1);
  EXPECT_EQ(season["State"], 1);
  // The seed pays place 1 1000 dia and places 2 to 10 500 dia.
  const int paid[] = {500, 1000, 500};  // Ada, Bo, Cy
  for (int i = 0; i < 3; ++i) {
    const json mail = Mail(port, *players[i]);
    ASSERT_EQ(mail.size(), 1u) << i;
    EXPECT_EQ(mail[0]["Type"], 1) << i;
    EXPECT_EQ(mail[0]["Amount"], paid[i]) << i;
  }
  // The new season's board starts empty; the old one keeps its times.
  EXPECT_EQ(Post(port, ada, "rank/read", "leagueType=1&leaguePart=0").Json()["rankers"].size(), 0u);
  EXPECT_EQ(Names(Read(port, ada, 0)), overall);
}

}  // namespace
}  // namespace server::testing
