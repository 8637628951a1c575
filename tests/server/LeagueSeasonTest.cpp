// The league over HTTP: the ranking rules of rank/write and rank/read, and the season clock
// that the server keeps by itself.
#include <gtest/gtest.h>

#include "ServerHarness.h"
#include "core/records/TimeText.h"
#include "server/Accounts.h"
#include "server/League_Season.h"
#include "server/Store.h"

namespace server::testing {
namespace {

using nlohmann::json;

// Fixture for the league: a running server, one named player and short forms of the ranking calls.
// Tests act as players over HTTP and, through Operate, as a second user of the same store.
class League : public ::testing::Test {
 protected:
  // Opens its own store on the folder while the server keeps running, hands it to fn and closes it
  // on return. Whatever fn changes must therefore reach the server through the shared data, not
  // through memory.
  template <typename Fn>
  auto Operate(Fn&& fn) {
    std::string error;
    auto store = OpenTestStore(dir_.path(), &error);
    EXPECT_TRUE(store) << error;
    return fn(*store);
  }
  json Season() { return Http(port_, "GET", "/db/league/Season", "", {player_.Auth()}).Json(); }
  // The deck field is the same in every call; the refusals for bad decks come from Deck_1 in the
  // player's record.
  int Write(const Account& who, int season, int part, int time) {
    return Post(port_, who, "rank/write",
                "leagueType=" + std::to_string(season) + "&leaguePart=" + std::to_string(part) +
                    "&deck=x&time=" + std::to_string(time))
        .status;
  }
  // Part 0 asks for the overall board, parts 1 to 3 for a single part.
  json Read(const Account& who, int season, int part) {
    return Post(port_, who, "rank/read",
                "leagueType=" + std::to_string(season) + "&leaguePart=" + std::to_string(part))
        .Json();
  }
  // The name is written to the record because the boards show it, and the tests tell players apart
  // by it.
  Account Player(const std::string& name) {
    Account account = SignIn(port_);
    WriteRecord(port_, account, {{"UserName", name}});
    return account;
  }

  TempDir dir_;
  std::unique_ptr<Server> server_ = StartInProcess(dir_.path());
  uint16_t port_ = server_->Port();
  // Must stay below port_, since Player already uses the port during construction.
  Account player_ = Player("Ada");
};

TEST_F(League, AFreshFolderRunsASeasonThatEndsAtTheSeasonLength) {
  const json season = Season();
  EXPECT_EQ(season["State"], 1);
  EXPECT_EQ(season["Index"], 0);
  const auto end = core::ParseTimeText(season["Time"].get<std::string>());
  ASSERT_TRUE(end);
  // A season lasts 14 days, or 1,209,600 seconds; the minute of slack covers the time between
  // server start and this check.
  EXPECT_NEAR(double(*end - UnixNow()), 14.0 * 24 * 3600, 60.0);
}

TEST_F(League, AloneThePlayerSeesOneEntryAndAWriteShowsAtOnce) {
  EXPECT_EQ(Read(player_, 0, 1)["rankers"].size(), 0u);
  // Rank 0 means that the reader has no place on the board.
  EXPECT_EQ(Read(player_, 0, 1)["myRank"]["rank"], 0);
  ASSERT_EQ(Write(player_, 0, 1, 61000), 200);
  // With a time on one part only, the overall sum equals that time, so both boards must show the
  // same 61000.
  for (int part : {0, 1}) {
    const json board = Read(player_, 0, part);
    ASSERT_EQ(board["rankers"].size(), 1u) << part;
    EXPECT_EQ(board["rankers"][0]["name"], "Ada");
    EXPECT_EQ(board["myRank"]["rank"], 1);
    EXPECT_EQ(board["myRank"]["time"], 61000);
  }
}

TEST_F(League, EqualTimesRankTheEarlierFirstAndTheOverallSumsTheBests) {
  const Account bo = Player("Bo"), cy = Player("Cy");
  // The order of these writes matters: Bo reaches 50000 before Ada and so stays ahead of her.
  // Longer times rank higher, which puts Cy's 40000 last.
  ASSERT_EQ(Write(bo, 0, 1, 50000), 200);
  ASSERT_EQ(Write(player_, 0, 1, 50000), 200);
  ASSERT_EQ(Write(cy, 0, 1, 40000), 200);
  const json part = Read(player_, 0, 1);
  ASSERT_EQ(part["rankers"].size(), 3u);
  EXPECT_EQ(part["rankers"][0]["name"], "Bo");
  EXPECT_EQ(part["rankers"][1]["name"], "Ada");
  EXPECT_EQ(part["myRank"]["rank"], 2);
  // Cy's two parts sum to 90 s and pass both; Ada's worse second try changes nothing.
  ASSERT_EQ(Write(cy, 0, 2, 50000), 200);
  // 10000 is below Ada's best of 50000, so her best and her overall sum both stay.
  ASSERT_EQ(Write(player_, 0, 1, 10000), 200);
  const json overall = Read(player_, 0, 0);
  ASSERT_EQ(overall["rankers"].size(), 3u);
  EXPECT_EQ(overall["rankers"][0]["name"], "Cy");
  // Cy's bests of 40000 and 50000 add up to 90000, ahead of the 50000 that Bo and Ada have from
  // one part each.
  EXPECT_EQ(overall["rankers"][0]["time"], 90000);
  EXPECT_EQ(overall["rankers"][1]["name"], "Bo");
  EXPECT_EQ(overall["myRank"]["time"], 50000);
}

TEST_F(League, BadWritesAreRefusedAndChangeNothing) {
  struct Case {
    const char* what;
    int season, part, time;
  };
  // The running season is 0 and its parts are 1 to 3. A day has 86,400,000 milliseconds, so
  // 90,000,000 is too long.
  for (const Case& c : {Case{"another season", 1, 1, 5000}, Case{"part 0", 0, 0, 5000},
                        Case{"part 4", 0, 4, 5000}, Case{"no time", 0, 1, 0},
                        Case{"a negative time", 0, 1, -5}, Case{"over a day", 0, 1, 90000000}})
    EXPECT_GE(Write(player_, c.season, c.part, c.time), 400) << c.what;
  // A deck of four cards, or one naming a card the player does not own.
  for (const json& deck : {json{0, 1, 2, 3}, json{0, 1, 2, 3, 300}}) {
    // Saving such a deck is allowed; it is the later rank/write that answers 409.
    ASSERT_EQ(Http(port_, "PUT", "/db/user/User_Info/" + player_.uid + "/Deck_1", deck.dump(),
                   {player_.Auth()})
                  .status,
              200);
    EXPECT_EQ(Write(player_, 0, 1, 5000), 409) << deck;
  }
  EXPECT_EQ(Read(player_, 0, 1)["rankers"].size(), 0u);
}

TEST_F(League, AnEndedSeasonPaysItsRankRewardsOnceAndTheNextOneRuns) {
  const Account bo = Player("Bo");
  // The two players score on different parts, so only the overall board orders them: Bo first with
  // 90000, Ada second with 30000.
  ASSERT_EQ(Write(bo, 0, 1, 90000), 200);
  ASSERT_EQ(Write(player_, 0, 2, 30000), 200);
  // Ends the season by command, although its 14 days have hardly begun.
  const Outcome ended = Operate([](Store& s) { return EndSeasonNow(s, UnixNow(), {}); });
  ASSERT_EQ(ended.status, 200) << ended.body;
  const json season = Season();
  EXPECT_EQ(season["Index"], 1);
  EXPECT_EQ(season["State"], 1);
  // This number is one above the season's Index, which is now 1.
  EXPECT_EQ(Http(port_, "GET", "/db/league/Leaguedata/0/Season", "", {player_.Auth()}).Json(), 2);
  // The new season has a description (the last one again) and an empty board.
  EXPECT_EQ(Http(port_, "GET", "/db/league/League_Data/1/MaxPart", "", {player_.Auth()}).Json(), 3);
  EXPECT_EQ(Read(player_, 1, 0)["rankers"].size(), 0u);
  EXPECT_EQ(Write(player_, 0, 1, 99000), 409);  // the old season takes no more times
  EXPECT_EQ(Write(player_, 1, 1, 99000), 200);
  // The seed pays place 1 1000 dia and places 2 to 10 500 dia.
  const json bo_mail = Post(port_, bo, "mail/list", "").Json()["result"];
  ASSERT_EQ(bo_mail.size(), 1u);
  EXPECT_EQ(bo_mail[0]["Type"], 1);
  EXPECT_EQ(bo_mail[0]["Amount"], 1000);
  const json own_mail = Post(port_, player_, "mail/list", "").Json()["result"];
  ASSERT_EQ(own_mail.size(), 1u);
  // Ada leads part 2 but is second overall, and the mail pays the overall place.
  EXPECT_EQ(own_mail[0]["Amount"], 500);
  // Looking again, from another process too, sends nothing more.
  Operate([](Store& s) { return AdvanceSeason(s, UnixNow(), {}); });
  EXPECT_EQ(Post(port_, bo, "mail/list", "").Json()["result"].size(), 1u);
}

TEST_F(League, AFolderOffForMonthsCatchesUpInOneStep) {
  const int64_t length = 14 * 24 * 3600;
  // The end is moved 100 days back, so seven full seasons would have passed since then.
  const int64_t long_ago = UnixNow() - 100 * 24 * 3600;
  Operate([&](Store& s) {
    return s.Run([&](Txn& txn) {
      txn.Put(Instance::League, {"Season", "Time"}, core::FormatTimeText(long_ago));
      return Outcome{};
    });
  });
  Operate([](Store& s) { return AdvanceSeason(s, UnixNow(), {}); });
  const json season = Season();
  // One step for the whole gap: Index goes from 0 to 1, not to 8.
  EXPECT_EQ(season["Index"], 1);
  EXPECT_EQ(season["State"], 1);
  const auto end = core::ParseTimeText(season["Time"].get<std::string>());
  ASSERT_TRUE(end);
  EXPECT_GT(*end, UnixNow());
  EXPECT_LE(*end, UnixNow() + length);
  // The new end is the old one plus whole seasons. Seven of them reach only 98 days, so it takes
  // eight, or 112 days, which puts the end about 12 days ahead.
  EXPECT_EQ((*end - long_ago) % length, 0);  // still on the season's beat
}

TEST_F(League, AStopBetweenTheTallyAndTheStateFinishesOnTheNextLook) {
  // The next season was set up but its state not yet written.
  Operate([&](Store& s) {
    return s.Run([&](Txn& txn) {
      // Only the state is set to 2; the season's end still lies in the future, as it would once
      // the next season was set up.
      txn.Put(Instance::League, {"Season", "State"}, 2);
      return Outcome{};
    });
  });
  EXPECT_EQ(Operate([](Store& s) { return AdvanceSeason(s, UnixNow(), {}); }), SeasonStep::Rolled);
  // Finishing must not count the season a second time, so Index stays at 0 and only the state
  // returns to 1.
  EXPECT_EQ(Season()["Index"], 0);
  EXPECT_EQ(Season()["State"], 1);
}

}  // namespace
}  // namespace server::testing
