/*
 * Runs a real server in the test's process and checks over HTTP that prices, stock, sign-in and
 * one-time grants are settled by the server and not by the request. A test writes a starting
 * record for its player, posts a form to an endpoint, then compares both the reply and the record
 * read back, because a refusal has to leave the record as it was. Mail comes in by another path:
 * an operator command opens the same folder beside the running server. The tests on races and on
 * request ids check that taps sent together, or sent again, pay or grant once.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

#include "ServerHarness.h"
#include "core/records/TimeText.h"
#include "server/Accounts.h"
#include "server/Operator.h"
#include "server/Store.h"

namespace server::testing {
namespace {

using nlohmann::json;

class WebService : public ::testing::Test {
 protected:
  // Runs an operator command on the folder while the server runs.
  template <typename Fn>
  Outcome Operate(Fn&& fn) {
    // The second store lives only for this call, so the command works on the folder while the
    // server has it in use, and its handle is gone before the next request is posted.
    std::string error;
    auto store = OpenTestStore(dir_.path(), &error);
    EXPECT_TRUE(store) << error;
    return fn(*store);
  }
  std::string SendMailTo(const Account& to, int type, int amount) {
    MailDraft mail;
    mail.to = to.uid;
    // The codes used below are 0 for gold, 12 for random unique cards and 20000 for energy; amount
    // is the number of units of that kind.
    mail.type = type;
    mail.amount = amount;
    mail.text_en = "gift";
    EXPECT_EQ(Operate([&](Store& s) { return SendMail(s, mail); }).status, 200);
    // The uid is read back through the recipient's own list, so the account must be signed in. The
    // new mail is taken to be the last entry, which lets a test send several to one player.
    const auto list = Post(port_, to, "mail/list", "").Json();
    return list["result"].back()["uid"];
  }

  // The order of these members is the start-up order: the server needs the folder, the port is
  // asked of the running server, and the sign-in needs the port. Destruction goes the other way,
  // so the server is gone before its folder object.
  TempDir dir_;
  std::unique_ptr<Server> server_ = StartInProcess(dir_.path());
  uint16_t port_ = server_->Port();
  Account player_ = SignIn(port_);
};

TEST_F(WebService, EveryEndpointWantsTheSignInOfThePlayerItNames) {
  WriteRecord(port_, player_);
  const Account other = SignIn(port_);
  for (const char* endpoint : {"upgrade/card", "purchases/box", "rank/write", "rank/read",
                               "mail/list", "mail/getItem", "reward/daily", "rank/updateName"}) {
    // One form serves all the endpoints in the list. It names player_ throughout, so the sign-in
    // is the only thing that differs between the two requests.
    const std::string form = "playerId=" + player_.uid + "&cardType=0&boxId=0&tokenType=1";
    // No sign-in at all is 401; a valid sign-in that belongs to somebody else is 403.
    EXPECT_EQ(Http(port_, "POST", std::string("/api/v1/") + endpoint, form).status, 401)
        << endpoint;
    EXPECT_EQ(Http(port_, "POST", std::string("/api/v1/") + endpoint, form, {other.Auth()}).status,
              403)
        << endpoint;
  }
  // Upgrades spend gold and the daily reward pays it, so an untouched 1000 shows that neither got
  // past the refusals.
  EXPECT_EQ(ReadRecord(port_, player_)["Gold"], 1000);
}

TEST_F(WebService, BoxPaysTheServersPriceWhateverTheRequestSays) {
  WriteRecord(port_, player_);
  // The dia box costs 300 dia in the box table; the request claims it costs 0.
  const auto reply = Post(port_, player_, "purchases/box",
                          "gameId=1&version=1.0&boxId=1&tokenType=1&tokenAmount=0");
  ASSERT_EQ(reply.status, 200) << reply.body;
  const auto box = reply.Json();
  EXPECT_EQ(box["boxType"], 1);
  const auto record = ReadRecord(port_, player_);
  // The box may hand out dia itself, so its own gift is added back: with a gift of 0 the record
  // must show 200.
  EXPECT_EQ(record["Dia"], 500 - 300 + box["diamond"].get<int>());
  // Every card of the reply is in the stored record, on top of what was held.
  int granted = 0;
  for (const auto& card : box["cards"]) {
    const int index = card["Index"];
    // The starting record holds one copy of each of the cards 0 to 5 and none of the later ones.
    const int before = index <= 5 ? 1 : 0;
    EXPECT_GE(record["UserCard"][index]["Count"].get<int>(), before + card["Count"].get<int>());
    // Level 0 stands for a card that is not held, so a card dealt for the first time has to be
    // raised above it.
    EXPECT_GT(record["UserCard"][index]["Level"].get<int>(), 0);
    granted += card["Count"].get<int>();
  }
  EXPECT_GE(granted, 12);  // the dia box holds 10 to 15 normal and 2 to 4 magic cards
}

TEST_F(WebService, BoxReplyNamesAtMostTenCardsAndKeepsEveryCopyAndGrade) {
  // The dia box draws 10-15 normal, 2-4 magic and sometimes one unique card: up to twelve
  // different cards, which must fold into ten entries without losing a copy or the unique.
  constexpr int kBoxes = 25;
  WriteRecord(port_, player_, {{"Dia", 300 * kBoxes}});
  // This is the baseline for one box. It moves on to the newest record at the end of each round,
  // so every box is compared with the state just before it.
  json record = ReadRecord(port_, player_);
  for (int i = 0; i < kBoxes; ++i) {
    const auto reply = Post(port_, player_, "purchases/box", "boxId=1&tokenType=1&tokenAmount=300");
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto cards = reply.Json()["cards"];
    EXPECT_LE(cards.size(), 10u);
    std::array<int, 3> by_grade{};
    const json after = ReadRecord(port_, player_);
    for (const auto& card : cards) {
      const int index = card["Index"];
      // Cards 0 to 5 are normal, 6 to 10 magic and the rest unique. Copies are summed rather than
      // entries: card 7 with a Count of 3 adds 3 to the magic total.
      by_grade[index <= 5 ? 0 : index <= 10 ? 1 : 2] += card["Count"].get<int>();
      // Exact equality also catches a card listed twice. With 1 copy held and two entries of 2 and
      // 1, the record has 4, but the first entry accounts for only 3.
      EXPECT_EQ(after["UserCard"][index]["Count"].get<int>(),
                record["UserCard"][index]["Count"].get<int>() + card["Count"].get<int>());
    }
    EXPECT_GE(by_grade[0], 10);
    EXPECT_LE(by_grade[0], 15);
    EXPECT_GE(by_grade[1], 2);
    EXPECT_LE(by_grade[1], 4);
    EXPECT_LE(by_grade[2], 1);
    record = after;
  }
  // The 25 boxes cost 7500 dia, exactly what was written, so one box charged twice would have made
  // a later purchase fail.
  EXPECT_EQ(record["Dia"], 0);
}

TEST_F(WebService, RefusedPurchasesChangeNothing) {
  // 100 dia is below the 300 that box 1 costs, which the first case relies on.
  WriteRecord(port_, player_, {{"Dia", 100}});
  const json before = ReadRecord(port_, player_);
  struct Case {
    const char* what;
    std::string fields;
    int status;
  };
  // tokenType picks the payment: 0 is gold, 1 is dia and 2 is a key. A payment that does not fit
  // the box or cannot be covered is 400, a missing key is 409, and an unknown box is 404. The id
  // "one" must not be read as 0, since box 0 exists.
  const std::vector<Case> cases = {
      {"too little dia", "boxId=1&tokenType=1&tokenAmount=300", 400},
      {"the wrong payment kind", "boxId=1&tokenType=0&tokenAmount=300", 400},
      {"a key that is not held", "boxId=1&tokenType=2&tokenAmount=1", 409},
      {"a key for a box sold for its price only", "boxId=9&tokenType=2&tokenAmount=1", 400},
      {"no such box", "boxId=12&tokenType=1&tokenAmount=1", 404},
      {"not a number", "boxId=one&tokenType=1&tokenAmount=1", 404},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Post(port_, player_, "purchases/box", c.fields).status, c.status) << c.what;
  // The cases run one after another on the same record, and the whole record is compared, so a
  // change to any field by any of them shows here.
  EXPECT_EQ(ReadRecord(port_, player_), before);
}

TEST_F(WebService, ConcurrentPurchasesPayOnce) {
  // Gold for one support box (1000) and not for two.
  WriteRecord(port_, player_, {{"Gold", 1500}});
  // The eight threads count into these together, so they have to be atomic. Any status other than
  // 200 counts as refused.
  std::atomic<int> bought = 0, refused = 0;
  std::vector<std::thread> taps;
  for (int i = 0; i < 8; ++i)
    taps.emplace_back([&] {
      const int status =
          Post(port_, player_, "purchases/box", "boxId=8&tokenType=0&tokenAmount=1000").status;
      (status == 200 ? bought : refused)++;
    });
  // The counters and the record are final only after every thread has ended.
  for (auto& t : taps) t.join();
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(refused, 7);
  EXPECT_EQ(ReadRecord(port_, player_)["Gold"], 500);
}

TEST_F(WebService, ARequestIdGrantsOnceAndAnswersARepeatWithTheSameReply) {
  // Gold for one support box (1000) and one level-up of card 3 (100), not for two of either.
  WriteRecord(port_, player_, {{"Gold", 1600}});
  // Five copies cover the 2 that the level-up takes, even if the box deals no copy of card 3.
  ASSERT_EQ(Http(port_, "PUT", "/db/user/User_Info/" + player_.uid + "/UserCard/3/Count", "5",
                 {player_.Auth()})
                .status,
            200);
  const std::string box = "boxId=8&tokenType=0&tokenAmount=1000&requestId=b1";
  const auto first = Post(port_, player_, "purchases/box", box);
  ASSERT_EQ(first.status, 200) << first.body;
  // A repeat (an answer lost, a second press) is the same reply, marked, and charges nothing.
  const auto again = Post(port_, player_, "purchases/box", box);
  ASSERT_EQ(again.status, 200) << again.body;
  EXPECT_FALSE(first.Json().contains("replayed"));
  EXPECT_EQ(again.Json()["replayed"], true);
  json replayed = again.Json();
  // The marker is the one difference allowed; with it removed, the two replies must match in full.
  replayed.erase("replayed");
  EXPECT_EQ(replayed, first.Json());
  EXPECT_EQ(ReadRecord(port_, player_)["Gold"], 600);

  // The box may have dealt copies of card 3 too.
  const int copies = ReadRecord(port_, player_)["UserCard"][3]["Count"];
  const auto level = Post(port_, player_, "upgrade/card", "cardType=3&requestId=c1");
  ASSERT_EQ(level.status, 200) << level.body;
  // The repeat answers with level 2 again. A second level-up would have to say 3.
  EXPECT_EQ(Post(port_, player_, "upgrade/card", "cardType=3&requestId=c1").Json()["level"], 2);
  auto record = ReadRecord(port_, player_);
  EXPECT_EQ(record["UserCard"][3]["Level"], 2);
  // If the box dealt no copy of card 3, this goes from 5 to 3.
  EXPECT_EQ(record["UserCard"][3]["Count"], copies - 2);
  EXPECT_EQ(record["Gold"], 500);

  // An id is the player's own and its endpoint's; a refused request keeps no reply, and a new
  // id is a new purchase (of the support box offered again by a refresh of the daily shop).
  const json refreshed = {{"Time_DayilyShop_Refresh", core::FormatTimeText(UnixNow())}};
  // The support box was already bought above. The new refresh time puts it on offer again, so that
  // the refusal of b2 below comes from the gold.
  ASSERT_EQ(
      Http(port_, "PATCH", "/db/user/User_Info/" + player_.uid, refreshed.dump(), {player_.Auth()})
          .status,
      200);
  const Account other = SignIn(port_);
  WriteRecord(port_, other, {{"Gold", 5000}});
  // The other player has gold enough for the box, but b1 was used by player_: the id is refused,
  // and the stored reply is not given to a stranger.
  EXPECT_EQ(Post(port_, other, "purchases/box", box).status, 409);
  EXPECT_EQ(Post(port_, player_, "upgrade/card", "cardType=3&requestId=b1").status, 409);
  // 500 gold does not cover the price of 1000. This refusal must not be remembered as the answer
  // to b2.
  EXPECT_EQ(Post(port_, player_, "purchases/box", "boxId=8&tokenType=0&requestId=b2").status, 400);
  EXPECT_EQ(Post(port_, player_, "purchases/box", "boxId=8&tokenType=0&requestId=").status, 400);
  EXPECT_EQ(ReadRecord(port_, player_)["Gold"], 500);
  EXPECT_EQ(ReadRecord(port_, other)["Gold"], 5000);
  WriteRecord(port_, player_,
              {{"Gold", 1000}, {"Time_DayilyShop_Refresh", refreshed["Time_DayilyShop_Refresh"]}});
  // The same id now succeeds, so the earlier 400 was not kept. The 1000 gold pays the price
  // exactly and leaves 0.
  EXPECT_EQ(Post(port_, player_, "purchases/box", "boxId=8&tokenType=0&requestId=b2").status, 200);
  EXPECT_EQ(ReadRecord(port_, player_)["Gold"], 0);
}

TEST_F(WebService, KeyOpensItsBoxAndIsUsedUp) {
  WriteRecord(port_, player_);
  ASSERT_EQ(Post(port_, player_, "purchases/box", "boxId=0&tokenType=2&tokenAmount=1").status, 200);
  const auto record = ReadRecord(port_, player_);
  // The starting record holds one gold key. Paying with it leaves the dia alone, and the second
  // try finds no key.
  EXPECT_EQ(record["BoxKey"]["Key_Gold"], 0);
  EXPECT_EQ(record["Dia"], 500);
  EXPECT_EQ(record["Gold"], 1000 + 500);  // the gold box's bonus
  EXPECT_EQ(Post(port_, player_, "purchases/box", "boxId=0&tokenType=2&tokenAmount=1").status, 409);
}

TEST_F(WebService, CardLevelUpTakesCopiesAndGoldFromTheTables) {
  // Card 3 at level 1 with 3 copies: the next level needs 2 copies and 100 gold.
  WriteRecord(port_, player_, {{"Gold", 150}});
  ASSERT_EQ(Http(port_, "PUT", "/db/user/User_Info/" + player_.uid + "/UserCard/3/Count", "3",
                 {player_.Auth()})
                .status,
            200);
  // The level-up takes 2 of the 3 copies and 100 of the 150 gold, which leaves 1 and 50.
  ASSERT_EQ(Post(port_, player_, "upgrade/card", "cardType=3").status, 200);
  auto card = ReadRecord(port_, player_)["UserCard"][3];
  EXPECT_EQ(card["Level"], 2);
  EXPECT_EQ(card["Count"], 1);
  EXPECT_EQ(ReadRecord(port_, player_)["Gold"], 50);
  // Level 2 needs 4 copies: refused with nothing changed; no gold at all is a 400.
  EXPECT_EQ(Post(port_, player_, "upgrade/card", "cardType=3").status, 409);
  // Nine copies are more than the 4 that level 2 needs, so what stops the next try is the 50 gold
  // left, and the status changes from 409 to 400.
  ASSERT_EQ(Http(port_, "PUT", "/db/user/User_Info/" + player_.uid + "/UserCard/3/Count", "9",
                 {player_.Auth()})
                .status,
            200);
  EXPECT_EQ(Post(port_, player_, "upgrade/card", "cardType=3").status, 400);
  EXPECT_EQ(Post(port_, player_, "upgrade/card", "cardType=20").status, 409);  // not owned
  // Card 20 is known but not held, hence the 409 above; 30 is no card at all.
  EXPECT_EQ(Post(port_, player_, "upgrade/card", "cardType=30").status, 404);
  EXPECT_EQ(ReadRecord(port_, player_)["UserCard"][3]["Level"], 2);
}

TEST_F(WebService, MailIsListedClaimedOnceAndGranted) {
  WriteRecord(port_, player_);
  const std::string gold_mail = SendMailTo(player_, 0, 250);
  const auto list = Post(port_, player_, "mail/list", "").Json();
  ASSERT_EQ(list["result"].size(), 1u);
  EXPECT_EQ(list["result"][0]["Amount"], 250);
  // The time is text in the form "01/15/2000 10:00:00": 10 characters of date, a space and 8 of
  // time.
  EXPECT_EQ(list["result"][0]["Expire_Time"].get<std::string>().size(), 19u);
  std::atomic<int> claimed = 0;
  std::vector<std::thread> taps;
  for (int i = 0; i < 6; ++i)
    taps.emplace_back([&] {
      // All six threads claim the same mail, so one may win and the others must find it gone.
      const auto reply = Post(port_, player_, "mail/getItem", "mailUid=" + gold_mail);
      if (reply.status == 200) {
        EXPECT_EQ(reply.Json()["result"], json::parse(R"([{"type":0,"count":250}])"));
        ++claimed;
      }
    });
  for (auto& t : taps) t.join();
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(ReadRecord(port_, player_)["Gold"], 1250);
  EXPECT_TRUE(Post(port_, player_, "mail/list", "").Json()["result"].empty());
  // Another player cannot claim it with their own sign-in either.
  const Account other = SignIn(port_);
  WriteRecord(port_, other);
  const std::string theirs = SendMailTo(other, 1, 5);
  // Somebody else's mail gives the same 404 as one that does not exist.
  EXPECT_EQ(Post(port_, player_, "mail/getItem", "mailUid=" + theirs).status, 404);
}

TEST_F(WebService, GrantedRandomCardsComeBackAsTheCardsStored) {
  WriteRecord(port_, player_);
  const auto reply = Post(port_, player_, "mail/getItem", "mailUid=" + SendMailTo(player_, 12, 3));
  ASSERT_EQ(reply.status, 200);
  const auto result = reply.Json()["result"];
  ASSERT_EQ(result.size(), 3u);
  const auto record = ReadRecord(port_, player_);
  for (const auto& entry : result) {
    // The reply names a card as 14 plus its index, so type 25 is card 11 and type 29 is card 15.
    const int index = entry["type"].get<int>() - 14;
    EXPECT_GE(index, 11);  // unique cards are 11 to 15
    EXPECT_LE(index, 15);
    // A unique card enters the record at level 5, not at level 1.
    EXPECT_EQ(record["UserCard"][index]["Level"], 5);
  }
}

TEST_F(WebService, AnEnergyGainNeverLowersEnergy) {
  struct Case {
    int energy;
    bool vip;
    int gain;
    int after;
  };
  // Without VIP a gain stops at 30, so 25 + 10 gives 30, while 33 is already above that and stays.
  // With VIP the limit is higher: 25 + 10 gives the full 35, and 50 is not pulled down.
  for (const Case c : {Case{33, false, 10, 33}, Case{25, false, 10, 30}, Case{25, true, 10, 35},
                       Case{50, true, 10, 50}}) {
    // A new account for each case keeps the energy and mail of one case out of the next.
    const Account account = SignIn(port_);
    WriteRecord(port_, account, {{"Energy", c.energy}, {"VIP", c.vip}});
    ASSERT_EQ(Post(port_, account, "mail/getItem", "mailUid=" + SendMailTo(account, 20000, c.gain))
                  .status,
              200);
    EXPECT_EQ(ReadRecord(port_, account)["Energy"], c.after) << c.energy << " + " << c.gain;
  }
}

TEST_F(WebService, DailyRewardOncePerDayAndItsIndex) {
  // A last reward on another day of the month than today.
  const int today = core::DayOfMonth(UnixNow());
  // The stored day of the month must differ from today's whenever the test runs, so the 16th
  // stands in on the 15th.
  WriteRecord(port_, player_,
              {{"DailyReward_Time", today == 15 ? "01/16/2000 10:00:00" : "01/15/2000 10:00:00"}});
  const auto reply = Post(port_, player_, "reward/daily", "");
  ASSERT_EQ(reply.status, 200) << reply.body;
  EXPECT_EQ(reply.Json()["index"], 1);
  EXPECT_EQ(reply.Json()["result"], json::parse(R"([{"type":0,"count":1000}])"));
  const auto record = ReadRecord(port_, player_);
  EXPECT_EQ(record["Gold"], 2000);
  EXPECT_EQ(record["DailyReward_Index"], 1);
  EXPECT_EQ(record["DailyReward_Type"], 1);
  // The reply carries the very time that was stored, so the client can keep the same text as the
  // record.
  EXPECT_EQ(record["DailyReward_Time"], reply.Json()["time"]);
  EXPECT_EQ(Post(port_, player_, "reward/daily", "").status, 409);
  EXPECT_EQ(ReadRecord(port_, player_)["Gold"], 2000);
}

TEST_F(WebService, AMailClaimOrLoginRewardSentAgainWithItsIdIsAnsweredAgainAndGrantsOnce) {
  const int today = core::DayOfMonth(UnixNow());
  WriteRecord(port_, player_,
              {{"DailyReward_Time", today == 15 ? "01/16/2000 10:00:00" : "01/15/2000 10:00:00"}});
  const std::string mail = "mailUid=" + SendMailTo(player_, 0, 250) + "&requestId=m1";
  struct Case {
    const char* endpoint;
    std::string form;
  };
  // The login reward's first day is 1000 gold; the mail brings 250.
  for (const Case& c : {Case{"mail/getItem", mail}, Case{"reward/daily", "requestId=d1"}}) {
    const auto first = Post(port_, player_, c.endpoint, c.form);
    ASSERT_EQ(first.status, 200) << c.endpoint << first.body;
    // Without the id this second request would be refused, as the mail is claimed and today's
    // reward taken; with it, the first reply comes back.
    const auto again = Post(port_, player_, c.endpoint, c.form);
    ASSERT_EQ(again.status, 200) << c.endpoint << again.body;
    EXPECT_FALSE(first.Json().contains("replayed"));
    json replayed = again.Json();
    EXPECT_EQ(replayed["replayed"], true) << c.endpoint;
    replayed.erase("replayed");
    EXPECT_EQ(replayed, first.Json()) << c.endpoint;
  }
  EXPECT_EQ(ReadRecord(port_, player_)["Gold"], 1000 + 250 + 1000);
  EXPECT_EQ(ReadRecord(port_, player_)["DailyReward_Index"], 1);
  // Without the id, or with a fresh one, the claim that was made is refused as before; an id
  // of the other endpoint is no replay, and a malformed id is refused.
  EXPECT_EQ(Post(port_, player_, "reward/daily", "").status, 409);
  EXPECT_EQ(Post(port_, player_, "reward/daily", "requestId=d2").status, 409);
  // m1 was answered by the mail endpoint. Here it brings back no mail reply, and the request is
  // refused like any second claim of the day.
  EXPECT_EQ(Post(port_, player_, "reward/daily", "requestId=m1").status, 409);
  // Cutting at the '&' drops the requestId and keeps the mailUid.
  EXPECT_EQ(Post(port_, player_, "mail/getItem", mail.substr(0, mail.find('&'))).status, 404);
  // The id is the last field, so the added letter turns it into m1x, which has not been used.
  EXPECT_EQ(Post(port_, player_, "mail/getItem", mail + "x").status, 404);
  // The empty id is refused before the day's claim is looked at; otherwise this would be 409.
  EXPECT_EQ(Post(port_, player_, "reward/daily", "requestId=").status, 400);
  EXPECT_EQ(ReadRecord(port_, player_)["Gold"], 2250);
}

TEST_F(WebService, RankingsTakeTheStoredDeckAndName) {
  WriteRecord(port_, player_, {{"UserName", "Ada"}});
  const Account other = SignIn(port_);
  WriteRecord(port_, other, {{"UserName", "Bo"}});
  // The deck sent is only "x". The five cards checked below come from the stored record instead.
  ASSERT_EQ(
      Post(port_, player_, "rank/write", "leagueType=0&leaguePart=1&deck=x&time=700000").status,
      200);
  ASSERT_EQ(Post(port_, player_, "rank/write", "leagueType=0&leaguePart=1&deck=x&time=100").status,
            200);  // a worse run keeps the best
  // A longer time ranks higher, so this run in part 2 comes ahead of the 700000 in part 1.
  ASSERT_EQ(Post(port_, other, "rank/write", "leagueType=0&leaguePart=2&deck=x&time=900000").status,
            200);
  const auto part1 = Post(port_, player_, "rank/read", "leagueType=0&leaguePart=1").Json();
  ASSERT_EQ(part1["rankers"].size(), 1u);
  EXPECT_EQ(part1["myRank"]["rank"], 1);
  EXPECT_EQ(part1["myRank"]["time"], 700000);
  EXPECT_EQ(part1["myRank"]["deck"].size(), 5u);
  EXPECT_EQ(part1["myRank"]["deck"][0], json::parse(R"({"index":0,"level":1})"));
  // Part 0 ranks the runs of all parts together: 900000 first, then 700000.
  const auto overall = Post(port_, player_, "rank/read", "leagueType=0&leaguePart=0").Json();
  ASSERT_EQ(overall["rankers"].size(), 2u);
  EXPECT_EQ(overall["rankers"][0]["name"], "Bo");
  EXPECT_EQ(overall["myRank"]["rank"], 2);
  const auto none = Post(port_, player_, "rank/read", "leagueType=0&leaguePart=3").Json();
  // A player with no run in that part gets rank 0, still with the stored name.
  EXPECT_EQ(none["myRank"]["rank"], 0);
  EXPECT_EQ(none["myRank"]["name"], "Ada");
  // A new name reaches the rankings.
  ASSERT_EQ(Http(port_, "PUT", "/db/user/User_Info/" + player_.uid + "/UserName", "\"Cy\"",
                 {player_.Auth()})
                .status,
            200);
  // The form carries no name: the endpoint takes the one just stored in the record and copies it
  // to the ranking entries.
  ASSERT_EQ(Post(port_, player_, "rank/updateName", "").status, 200);
  EXPECT_EQ(
      Post(port_, player_, "rank/read", "leagueType=0&leaguePart=1").Json()["rankers"][0]["name"],
      "Cy");
}

}  // namespace
}  // namespace server::testing
