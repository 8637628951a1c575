/*
 * Drives the server's HTTP database from outside: whole writes, multi-path updates, access rules,
 * conditional writes, parallel counters and a restart. The fixture gives each test its own data
 * folder, a server started inside the test process and one signed-in player, so a test sees the
 * seeded data plus what it writes itself. Requests go through the real port, and results are
 * judged by status code and by reading the node back. The concurrency test rests on a read, tag
 * and retry loop that any client could run.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ServerHarness.h"

namespace server::testing {
namespace {

using nlohmann::json;

class Database : public ::testing::Test {
 protected:
  // The members depend on each other in this order: the server opens the folder, the port comes
  // from the server, the sign-in needs the port and the path needs the uid. Destruction runs
  // backwards, so the server is gone before its folder is.
  TempDir dir_;
  std::unique_ptr<Server> server_ = StartInProcess(dir_.path());
  uint16_t port_ = server_->Port();
  Account player_ = SignIn(port_);
  std::string own_ = "/db/user/User_Info/" + player_.uid;
};

TEST_F(Database, ApiRootAndClockAnswerWithoutSignIn) {
  EXPECT_EQ(Http(port_, "GET", "/api/v1/").status, 200);
  const auto time = Http(port_, "GET", "/api/v1/time");
  EXPECT_EQ(time.status, 200);
  // Ten characters of date, one space and eight of time make 19.
  EXPECT_EQ(time.body.size(), 19u) << time.body;  // MM/dd/yyyy HH:mm:ss
  EXPECT_EQ(Http(port_, "GET", "/db/version/version_android").Json(), "1.0.13");
  EXPECT_EQ(Http(port_, "GET", "/db/state/State").Json()["Status"], 1);
}

TEST_F(Database, FirstStartSeedsTheSharedInstances) {
  const auto cards = Http(port_, "GET", "/db/tower/Common/Tower_Info", "", {player_.Auth()}).Json();
  ASSERT_TRUE(cards.is_array());
  EXPECT_EQ(cards.size(), 30u);
  const auto stages = Http(port_, "GET", "/db/stagerank/Stage", "", {player_.Auth()}).Json();
  ASSERT_TRUE(stages.is_array());
  EXPECT_EQ(stages.size(), 5u);
  // Index 4 is the last of the five stages; its fifteen ranks have the indexes 0 to 14.
  EXPECT_EQ(stages[4]["Rank"].size(), 15u);
  const auto league = Http(port_, "GET", "/db/league/", "", {player_.Auth()}).Json();
  EXPECT_TRUE(league["Season"].is_object());
  EXPECT_FALSE(league["Leaguedata"].empty());
  const auto common = Http(port_, "GET", "/db/common/", "", {player_.Auth()}).Json();
  EXPECT_TRUE(common["DailyReward"]["Reward"].is_array());
  EXPECT_TRUE(common["Notice"].is_object());
}

TEST_F(Database, WholeWritesPartialUpdatesAndReadsAgree) {
  ASSERT_EQ(Http(port_, "PUT", own_, R"({"Gold":5,"Deck_1":[0,1,2,3,4],"BoxKey":{"Key_Dia":2}})",
                 {player_.Auth()})
                .status,
            200);
  // One update, many absolute paths, a trailing slash and list entries by index.
  const json update = {{"/User_Info/" + player_.uid + "/Gold", 7},
                       {"/User_Info/" + player_.uid + "/Deck_1/2", 105},
                       {"/User_Info/" + player_.uid + "/Total_Star/", 3}};
  // The paths inside the update start below the instance named in the URL, so /User_Info/... here
  // is the node that own_ reaches as /db/user/User_Info/...
  ASSERT_EQ(Http(port_, "PATCH", "/db/user/", update.dump(), {player_.Auth()}).status, 200);
  const auto record = Http(port_, "GET", own_, "", {player_.Auth()}).Json();
  EXPECT_EQ(record["Gold"], 7);
  // Only entry 2 changed, from 2 to 105; the list stays a list of five and does not turn into an
  // object with the key "2".
  EXPECT_EQ(record["Deck_1"], json({0, 1, 105, 3, 4}));
  EXPECT_EQ(record["Total_Star"], 3);
  // BoxKey was not named in the update, so it must survive: a PATCH merges path by path where the
  // first PUT set the whole record.
  EXPECT_EQ(record["BoxKey"]["Key_Dia"], 2);
  // A PUT of null removes the node; reading it answers null.
  ASSERT_EQ(Http(port_, "PUT", own_ + "/BoxKey", "null", {player_.Auth()}).status, 200);
  EXPECT_TRUE(Http(port_, "GET", own_ + "/BoxKey", "", {player_.Auth()}).Json().is_null());
}

TEST_F(Database, ANodeIsNotConfusedWithSiblingsThatShareItsName) {
  // "Gold x" and "Gold-x" sort between "Gold" and "Gold/..." in the store.
  ASSERT_EQ(Http(port_, "PUT", own_, R"({"Gold":{"a":1},"Gold x":2,"Gold-x":3})", {player_.Auth()})
                .status,
            200);
  // A space (0x20) and a hyphen (0x2D) sort before the slash (0x2F), so reading everything from
  // "Gold" up to the end of "Gold/" would sweep both siblings into the answer.
  EXPECT_EQ(Http(port_, "GET", own_ + "/Gold", "", {player_.Auth()}).Json(), json({{"a", 1}}));
  // Removal has to draw the same line as reading, or deleting Gold would take its two neighbours
  // along.
  ASSERT_EQ(Http(port_, "PUT", own_ + "/Gold", "null", {player_.Auth()}).status, 200);
  EXPECT_EQ(Http(port_, "GET", own_, "", {player_.Auth()}).Json(),
            json({{"Gold x", 2}, {"Gold-x", 3}}));
}

TEST_F(Database, AnUpdateWithOneRefusedPathWritesNothing) {
  const Account other = SignIn(port_);
  ASSERT_EQ(Http(port_, "PUT", own_, R"({"Gold":5})", {player_.Auth()}).status, 200);
  // The first path alone would be allowed, since it is the player's own record; the second belongs
  // to someone else and must sink the whole update.
  const json update = {{"/User_Info/" + player_.uid + "/Gold", 999},
                       {"/User_Info/" + other.uid + "/Gold", 999}};
  EXPECT_EQ(Http(port_, "PATCH", "/db/user/", update.dump(), {player_.Auth()}).status, 403);
  // Still 5, not 999: the permitted half was not applied before the refusal.
  EXPECT_EQ(Http(port_, "GET", own_ + "/Gold", "", {player_.Auth()}).Json(), 5);
}

TEST_F(Database, AccessRules) {
  const Account other = SignIn(port_);
  const std::string theirs = "/db/user/User_Info/" + other.uid;
  struct Case {
    const char* what;
    std::string method, target, body;
    std::vector<std::string> headers;
    int status;
  };
  // A missing or unusable token answers 401, while a valid player without the right to the node
  // gets 403. The counter rows are narrower than they look: a PUT of 1 to the same Clear node is
  // accepted in the restart test, so here it is the jump to 50, the PATCH route and the unknown
  // stage 7 that are refused.
  const std::vector<Case> cases = {
      {"read another's record", "GET", theirs, "", {player_.Auth()}, 403},
      {"write another's record", "PUT", theirs + "/Gold", "1", {player_.Auth()}, 403},
      {"read the user instance root", "GET", "/db/user/", "", {player_.Auth()}, 403},
      {"read a record signed out", "GET", own_, "", {}, 401},
      {"write signed out", "PUT", own_ + "/Gold", "1", {}, 401},
      {"a token that is not one", "GET", own_, "", {"Authorization: Bearer nonsense"}, 401},
      {"write the card table",
       "PUT",
       "/db/tower/Common/Tower_Info/0/Att_Base",
       "999",
       {player_.Auth()},
       403},
      {"write the version", "PUT", "/db/version/version_android", "\"0.1\"", {player_.Auth()}, 403},
      {"read the card table signed out", "GET", "/db/tower/Common", "", {}, 401},
      {"a counter set to anything",
       "PUT",
       "/db/stagerank/Stage/0/Rank/0/Clear",
       "50",
       {player_.Auth()},
       403},
      {"a counter by update",
       "PATCH",
       "/db/stagerank/",
       R"({"/Stage/0/Rank/0/Clear":1})",
       {player_.Auth()},
       403},
      {"a stage that does not exist",
       "PUT",
       "/db/stagerank/Stage/7/Rank/0/Clear",
       "1",
       {player_.Auth()},
       403},
  };
  // The cases share one server and one pair of accounts; the text in what names the failing row.
  for (const auto& c : cases)
    EXPECT_EQ(Http(port_, c.method, c.target, c.body, c.headers).status, c.status) << c.what;
}

TEST_F(Database, ConditionalWriteIsRefusedWhenTheValueMoved) {
  ASSERT_EQ(Http(port_, "PUT", own_ + "/Gold", "10", {player_.Auth()}).status, 200);
  const auto read = Http(port_, "GET", own_ + "/Gold", "", {player_.Auth()});
  // The tag stands for the value 10 and goes stale with the next write of 11.
  const std::string etag = read.headers.at("etag");
  ASSERT_EQ(Http(port_, "PUT", own_ + "/Gold", "11", {player_.Auth()}).status, 200);
  const auto stale =
      Http(port_, "PUT", own_ + "/Gold", "20", {player_.Auth(), "If-Match: " + etag});
  EXPECT_EQ(stale.status, 412);
  EXPECT_EQ(stale.Json(), 11);  // the refusal carries the current value and its tag
  // The tag from the refusal is enough to try again without another GET.
  const auto fresh = Http(port_, "PUT", own_ + "/Gold", "20",
                          {player_.Auth(), "If-Match: " + stale.headers.at("etag")});
  EXPECT_EQ(fresh.status, 200);
  EXPECT_EQ(Http(port_, "GET", own_ + "/Gold", "", {player_.Auth()}).Json(), 20);
}

// The transaction loop a client runs: read with tag, write one more if unchanged, else retry.
int IncrementCounter(uint16_t port, const Account& account, const std::string& path) {
  // The bound keeps a counter that never accepts the write from hanging the test.
  for (int attempt = 0; attempt < 200; ++attempt) {
    const auto read = Http(port, "GET", path, "", {account.Auth()});
    // A counter nobody has written may read as null and then counts as 0, so the first write is 1.
    const int value = read.Json().is_number_integer() ? read.Json().get<int>() : 0;
    const auto write = Http(port, "PUT", path, std::to_string(value + 1),
                            {account.Auth(), "If-Match: " + read.headers.at("etag")});
    // The result is the number of lost races before success, so 0 or more means the increment was
    // stored exactly once.
    if (write.status == 200) return attempt;
    // Only 412 means that another writer came first; any other status would not improve by
    // retrying.
    if (write.status != 412) return -1;
  }
  return -1;
}

TEST_F(Database, ConcurrentStageCounterIncrementsAllCount) {
  const std::string counter = "/db/stagerank/Stage/2/Rank/14/Challenge";
  std::vector<std::thread> devices;
  std::vector<Account> accounts;
  // All accounts exist before the first thread starts, because the threads read this vector by
  // reference while they run.
  for (int i = 0; i < 6; ++i) accounts.push_back(SignIn(port_));
  for (int i = 0; i < 6; ++i)
    devices.emplace_back([&, i] {
      for (int n = 0; n < 5; ++n) EXPECT_GE(IncrementCounter(port_, accounts[i], counter), 0);
    });
  for (auto& d : devices) d.join();
  // Six devices with five increments each make 30; a lost update would leave less.
  EXPECT_EQ(Http(port_, "GET", counter, "", {player_.Auth()}).Json(), 30);
}

TEST_F(Database, DataSurvivesARestartAndIsNotSeededAgain) {
  ASSERT_EQ(Http(port_, "PUT", own_ + "/Gold", "77", {player_.Auth()}).status, 200);
  ASSERT_EQ(Http(port_, "PUT", "/db/stagerank/Stage/0/Rank/0/Clear", "1", {player_.Auth()}).status,
            200);
  // The old server must be gone before the new one opens the folder. Assigning alone would start
  // the new one first and destroy the old one afterwards.
  server_.reset();
  server_ = StartInProcess(dir_.path());
  // The new server may listen on another port, so the old number cannot be reused.
  port_ = server_->Port();
  // The token dates from before the restart, so this also shows that the sign-in itself was kept.
  EXPECT_EQ(Http(port_, "GET", own_ + "/Gold", "", {player_.Auth()}).Json(), 77);
  // This node lies in an instance that the first start seeds, so seeding again over it would lose
  // the 1.
  EXPECT_EQ(Http(port_, "GET", "/db/stagerank/Stage/0/Rank/0/Clear", "", {player_.Auth()}).Json(),
            1);
}

}  // namespace
}  // namespace server::testing
