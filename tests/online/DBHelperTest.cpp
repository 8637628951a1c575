/*
 * Drives the DBHelper facade and the profile's own methods against a real server, then compares
 * three things: the profile in memory, the stored record and the callbacks that ran. A test
 * changes the profile through player or helper, ticks until db has no pending requests, and reads
 * the stored values back with the session's token. SetUp has to store a signed-in guest's record
 * first, since the tests change fields of it. Stopping and starting the server inside a test
 * produces the offline cases.
 */
#include "online/DBHelper.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "core/ServerTime.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineTestWorld.h"
#include "online/ServerConnectHelper.h"
#include "platform/HttpClient.h"

namespace {

using nlohmann::json;

// A signed-in guest whose default record is stored, with the facade registered as the
// profile's saves, all talking to the real server.
class DBHelperTest : public OnlineTestWorld {
 protected:
  // The receivers are static and so outlive a test. They are emptied before any component exists,
  // so nothing set by an earlier test can be called from this world.
  DBHelperTest() {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
    engine::Object& managers = world.CreateObject("Managers");
    managers.AddComponent<Data_Manager>();
    player = &managers.AddComponent<Player_Manager>();
    db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
    helper = &world.CreateObject("DBHelper").AddComponent<DBHelper>();
    Frame();
  }
  ~DBHelperTest() override {
    Firebase_Manager::receivers = {};
    DBHelper::receivers = {};
  }

  // Sign-in comes first because the record is stored under the user id it yields. "Ada" is set
  // before the save, so the stored record starts with a known name that the rename test can
  // change.
  void SetUp() override {
    auto signin = db->Signin_Anonymity();
    ASSERT_TRUE(TickUntil([&] { return signin->Done(); }));
    ASSERT_TRUE(signin->Completed());
    player->SetDefaultInfo();
    player->UserName = "Ada";
    auto record = db->SaveUserData();
    ASSERT_TRUE(TickUntil([&] { return record->Done(); }));
    ASSERT_TRUE(record->Completed());
  }

  // True once nothing is pending, which says nothing about success: a refused write also ends and
  // counts as settled. Tests that need a success check the stored value or a callback.
  bool Settled(double seconds = 5) {
    return TickUntil([&] { return db->PendingRequests() == 0; }, seconds);
  }
  // The session file is flushed before it is read, so the token in it is the one in use now and
  // not one from an earlier write.
  std::string Token() {
    EXPECT_TRUE(db->FlushSessionFile());
    std::ifstream in(Firebase_Manager::SessionFile());
    return json::parse(in)["token"];
  }
  // The stored value at `path` under the player's record, read past the game's client.
  json Stored(const std::string& path) {
    return OnlineTestWorld::Stored(db->UserId(), Token(), path);
  }
  // Sends a web service request the game's way and hands back the answer.
  platform::HttpResponse Web(platform::HttpRequest request) {
    // The request ends in a callback during ticking, so the answer is copied out there and the
    // ticking stops once done is set.
    platform::HttpResponse answer;
    bool done = false;
    ServerConnectHelper::Send(std::move(request), [&](const platform::HttpResponse& r) {
      answer = r;
      done = true;
    });
    EXPECT_TRUE(TickUntil([&] { return done; }));
    return answer;
  }

  Player_Manager* player;
  Firebase_Manager* db;
  DBHelper* helper;
};

TEST_F(DBHelperTest, ProfileOperationsLandInTheStoredRecord) {
  auto& time = world.CreateObject("ServerTime").AddComponent<ServerTime>();
  // Start values are taken before any change, because the expectations below are offsets from the
  // default profile and not fixed numbers.
  const int gold = player->Gold, soul = player->SoulPiece, energy = player->Energy;
  // The type now in slot 3 is the one EditDeck replaces, so Tower_30 is expected at /Deck_2/3.
  const int deck_slot_type = player->Deck_2[3];
  player->AddGold(120);
  player->AddGold(-20);
  player->AddDia(-3);
  player->AddSoulPiece(7);
  player->AddEnergy_Nolimit(-5);
  player->AddPurchaseCount();
  player->SetTutorialClear();
  player->EditDeck(static_cast<Tower_Type>(deck_slot_type), Tower_Type::Tower_30, 1);
  player->InitLeagueTimeLab();
  helper->SaveStageState(1, 4, 3);
  time.SaveDayilyTime();
  ASSERT_TRUE(Settled());

  // Gains and spending are counted apart while the balance takes both: +120 and -20 leave gold +
  // 100, with 120 counted as got and 20 as used. Spending is stored as a positive count, so
  // AddDia(-3) gives 3.
  const struct {
    const char* path;
    json value;
  } expected[] = {
      {"/Gold", gold + 100},
      {"/Collection/Current_Get_Gold", 120},
      {"/Collection/Total_Use_Gold", 20},
      {"/Collection/Current_Use_Dia", 3},
      {"/SoulPiece", soul + 7},
      {"/Energy", std::max(0, energy - 5)},
      {"/purchaseCount", 1},
      {"/Tutorial", true},
      {"/Deck_2/3", static_cast<int>(Tower_Type::Tower_30)},
      {"/SelectDeck", 0},  // the deck choice has a save of its own
      {"/LeagueTimelabData/MapIndex", -1},
      {"/Stage_Star/1/Stars/4", 3},
      {"/Total_Star", player->Total_Star},
      {"/Time_DayilyShop", player->Time_DayilyShop},
  };
  // EXPECT goes on after a mismatch, so one run names the path of each wrong field.
  for (const auto& field : expected) EXPECT_EQ(Stored(field.path), field.value) << field.path;
  EXPECT_EQ(player->Total_Star, player->GetCurrentStar());
  // The table compares the stored shop time with the one in memory, which would also match if
  // neither had been set. This rules that case out.
  EXPECT_NE(player->Time_DayilyShop, core::kUnsetTime);
}

TEST_F(DBHelperTest, SavesArriveInOrderAlsoWhenTheConnectionComesBack) {
  // Set in memory only. The two key saves below start from this 3.
  player->BoxKey.Key_Soul = 3;
  // The test does not wait for these five before the server stops, so they may still be under way
  // when the connection goes.
  for (int i = 0; i < 5; ++i) player->AddGold(10);
  int granted = 0;
  server.Stop();
  player->AddGold(-7);
  helper->SaveAddBoxKey(static_cast<int>(KEY_TYPE::Key_Soul), -5, [&] { ++granted; });
  helper->SaveAddBoxKey(static_cast<int>(KEY_TYPE::Key_Soul), 4, [&] { ++granted; });
  // Kept for resending counts as handed over: the flows go on while offline.
  ASSERT_TRUE(TickUntil([&] { return granted == 2; }));
  // The floor at zero applies between the two changes: 3 - 5 gives 0, then + 4 gives 4. A plain
  // sum would give 2.
  EXPECT_EQ(player->BoxKey.Key_Soul, 4);

  server.Start();
  ASSERT_TRUE(Settled(20));
  // Five gains of 10 and one spend of 7 leave 43 above the start. The stored total has to match
  // memory although the writes straddle the outage.
  EXPECT_EQ(Stored("/Gold"), player->Gold);
  EXPECT_EQ(Stored("/Collection/Total_Get_Gold"), 50);
  EXPECT_EQ(Stored("/Collection/Total_Use_Gold"), 7);
  EXPECT_EQ(Stored("/BoxKey/Key_Soul"), 4);  // 3 - 5 stops at 0, then 0 + 4
}

// The rank entry has to exist before the rename, or the list read at the end would have nothing to
// show. It is written for league type 0 and part 1, the same pair that WebRequest_RANKREAD asks
// for.
TEST_F(DBHelperTest, ARenamesWriteLandsBeforeItsRankRequest) {
  auto& web = ServerConnectHelper::inst(world);
  platform::HttpRequest rank_write{"POST",
                                   web.API_URL_PROVIDE_RANKWRITE,
                                   {{"Content-Type", "application/x-www-form-urlencoded"}},
                                   platform::FormEncode({{"playerId", db->UserId()},
                                                         {"leagueType", "0"},
                                                         {"leaguePart", "1"},
                                                         {"deck", "x"},
                                                         {"time", "900"}})};
  ASSERT_TRUE(Web(rank_write).Ok());

  // Offline, the write is kept; the rename follows it once the server is back.
  server.Stop();
  player->SetUserName("Bo");
  // The condition is never true, so this just ticks for 0.3 seconds. It gives the rename's write
  // time to fail and be kept before the server returns.
  TickUntil([] { return false; }, 0.3);
  server.Start();
  ASSERT_TRUE(Settled(20));
  EXPECT_EQ(Stored("/UserName"), "Bo");
  EXPECT_EQ(Stored("/ChangeUserName"), true);
  const auto ranks = Web(web.WebRequest_RANKREAD(0, 1));
  ASSERT_TRUE(ranks.Ok()) << ranks.status;
  const json list = json::parse(ranks.body);
  // Exactly one entry means the rename changed the player's entry and added no second one. It also
  // makes the index below valid.
  ASSERT_EQ(list["rankers"].size(), 1u) << list;
  // The rank write carried no name and the record began as "Ada", so "Bo" can come only from the
  // rename.
  EXPECT_EQ(list["rankers"][0]["name"], "Bo");
}

TEST_F(DBHelperTest, ASeasonResetIsStoredWithTheFirstClaim) {
  // The stored league save is of season 6 with every reward taken.
  player->LeagueTimelabData.Season = 6;
  // All three start as taken, so each false seen later proves that the reset reached that flag.
  player->LeagueTimelabData.SeasonReward = {true, true, true};
  helper->Save_LeagueTimelabInfo();
  ASSERT_TRUE(Settled());

  // Season 7 runs: the loader resets the rewards in memory only.
  player->SetUserInfo(player->ToStoredRecord(), 7);
  // The record says season 6 and the running season is 7, so the rewards were reset and the flag
  // marks that the server does not know it yet.
  ASSERT_TRUE(player->SeasonResetUnsaved);
  // With the reset still unsaved, this claim has to store the season and the whole list. Writing
  // flag 2 alone would leave season 6 with three taken rewards, and the next load would reset the
  // list and reopen the claim.
  helper->SaveSeasonReward(2, true);
  ASSERT_TRUE(Settled());
  EXPECT_FALSE(player->SeasonResetUnsaved);
  EXPECT_EQ(Stored("/LeagueTimelabData/Season"), 7);
  EXPECT_EQ(Stored("/LeagueTimelabData/SeasonReward"), json::parse("[false,false,true]"));
  EXPECT_EQ(player->LeagueTimelabData.SeasonReward, (std::vector<bool>{false, false, true}));

  // A restart in the same season loads the claim and reopens nothing.
  auto load = db->LoadUserInfoData();
  ASSERT_TRUE(TickUntil([&] { return load->Done(); }));
  // Stored and running season are both 7 now, so no reset happens and the claim at index 2 stays.
  player->SetUserInfo(player->ToStoredRecord(), 7);
  EXPECT_FALSE(player->SeasonResetUnsaved);
  EXPECT_EQ(player->LeagueTimelabData.SeasonReward, (std::vector<bool>{false, false, true}));

  // Later claims write their own flag only.
  helper->SaveSeasonReward(0, true);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Stored("/LeagueTimelabData/SeasonReward"), json::parse("[true,false,true]"));
}

TEST_F(DBHelperTest, ARefusedWriteRunsNoCallbackAndEndsFaulted) {
  int callbacks = 0;
  const int gold_keys = player->BoxKey.Key_Gold;
  // Kept so that the real id can be put back for the last part of the test.
  const std::string own = player->UserID.Uid;
  player->UserID.Uid = "someone-else";  // the server refuses writes to another record
  helper->SaveAddBoxKey(0, 2, [&] { ++callbacks; });
  helper->SaveLeagueTimelabPlayState(true, [&] { ++callbacks; });
  helper->SaveLeagueTimelabCurrentTime(4200, [&] { ++callbacks; });
  ASSERT_TRUE(Settled());
  // Ticks a little longer, so that a callback arriving late would still be counted.
  TickUntil([] { return false; }, 0.2);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(db->status, FirebaseStatus::FAULTED);
  // The profile in memory keeps the changes.
  EXPECT_EQ(player->BoxKey.Key_Gold, gold_keys + 2);
  EXPECT_EQ(player->LeagueTimelabData.CurrentTime, 4200);

  player->UserID.Uid = own;
  // The fault does not stick: with the right id back, the next save completes and runs its
  // callback. 4300 differs from the refused 4200, so the stored value can only be from this save.
  helper->SaveLeagueTimelabCurrentTime(4300, [&] { ++callbacks; });
  ASSERT_TRUE(TickUntil([&] { return callbacks == 1; }));
  EXPECT_EQ(db->status, FirebaseStatus::COMPLETED);
  EXPECT_EQ(Stored("/LeagueTimelabData/CurrentTime"), 4300);
}

TEST_F(DBHelperTest, AGrantOfSeveralRewardsCallsBackOnceEveryWriteHasEnded) {
  const int gold = player->Gold, keys = player->BoxKey.Key_Gold;
  int calls = 0;
  // Starts at a value other than zero, so the check below passes only if the callback has filled
  // it in.
  size_t pending_at_call = 99;
  using P = Product_Type;
  // The two lists pair up by position. The gold key appears twice, with 2 and 3, and both must
  // count: keys + 5 in memory and in the record.
  helper->SaveVariousProduct({P::PRODUCT_GOLDKEY, P::PRODUCT_GOLDKEY, P::PRODUCT_CARD_3,
                              P::PRODUCT_GOLD, P::PRODUCT_FIARYKEY},
                             {2, 3, 1, 50, 1}, [&] {
                               ++calls;
                               pending_at_call = db->PendingRequests();
                             });
  ASSERT_TRUE(TickUntil([&] { return calls == 1; }));
  // Zero pending requests inside the callback shows that it ran after the last write had ended,
  // not when the last one was sent.
  EXPECT_EQ(pending_at_call, 0u);
  EXPECT_EQ(player->BoxKey.Key_Gold, keys + 5);
  EXPECT_EQ(Stored("/BoxKey/Key_Gold"), keys + 5);
  EXPECT_EQ(Stored("/BoxKey/Key_Fairy"), 1);
  EXPECT_EQ(Stored("/Gold"), gold + 50);
  EXPECT_EQ(Stored("/Collection/Total_Get_Gold"), 50);
}

TEST_F(DBHelperTest, TheConnectivityCheckAnswersThroughItsCallbacks) {
  int up = 0, down = 0;
  helper->CheckInternetState([&] { ++up; }, [&] { ++down; }, false);
  // Waiting on the sum ends with either answer, so a wrong callback shows up in the next check and
  // not as a timeout.
  ASSERT_TRUE(TickUntil([&] { return up + down == 1; }));
  EXPECT_EQ(up, 1);
  server.Stop();
  helper->CheckInternetState([&] { ++up; }, [&] { ++down; }, false);
  ASSERT_TRUE(TickUntil([&] { return up + down == 2; }));
  // The sum is 2 here, so one down also means that up stayed at 1.
  EXPECT_EQ(down, 1);
}

}  // namespace
