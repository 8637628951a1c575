/*
 * Checks the request builders, the signed sending and the reply readers of the helper for the game
 * service. Form tests compare URL and body as text and send nothing. The signing test passes built
 * requests through Exchange to the loopback server, where the uid in the form and the signed-in
 * account have to agree. Reader tests hand JSON text straight to the static readers and look at
 * what is kept, dropped or refused.
 */
#include "online/ServerConnectHelper.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/assets/Assets.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineTestWorld.h"

namespace {

class ServerConnectHelperTest : public OnlineTestWorld {
 protected:
  // The forms take their playerId from this player, so a test sets the uid, by hand or by signing
  // in, before it builds a request.
  ServerConnectHelperTest() {
    player = &world.CreateObject("Player_Manager").AddComponent<Player_Manager>();
    db = &world.CreateObject("Firebase_Manager").AddComponent<Firebase_Manager>();
  }
  // Turns the callback-style Send into a plain call by running frames until the reply is in. The
  // callback writes to locals, so the wait has to happen before returning. After five seconds
  // without a reply the test fails and the default response comes back.
  platform::HttpResponse Exchange(platform::HttpRequest request) {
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
};

TEST_F(ServerConnectHelperTest, FormsCarryTheirFieldsInOrderAndOneHelperServesTheScene) {
  // The slash makes escaping visible: u/1 has to arrive as u%2F1.
  player->SetUid("u/1");
  ServerConnectHelper& helper = ServerConnectHelper::inst(world);
  EXPECT_EQ(&ServerConnectHelper::inst(world), &helper);
  const std::string db_field = "database=" + platform::UrlEscape(Firebase_Manager::DB_User);
  EXPECT_EQ(helper.WebRequest_CARD(12).body, db_field + "&playerId=u%2F1&cardType=12");
  EXPECT_EQ(helper.WebRequest_RANKREAD(3, 0).body, "playerId=u%2F1&leagueType=3&leaguePart=0");
  EXPECT_EQ(helper.WebRequest_MAIL_READ().body, "playerId=u%2F1");
  const auto box = helper.WebRequest_BOX(5, 2, 1);
  EXPECT_EQ(box.method, "POST");
  EXPECT_EQ(box.url, server.Base() + "api/v1/purchases/box");
  // The version the service knows the build by, not the desktop build's own number.
  EXPECT_NE(box.body.find("&gameId=1&version=" +
                          platform::UrlEscape(Data_Manager::GetServerAppVersion()) + "&"),
            std::string::npos);
  EXPECT_NE(box.body.find("&boxId=5&tokenType=2&tokenAmount=1"), std::string::npos);
}

TEST_F(ServerConnectHelperTest, RankWriteCarriesTheSelectedDeckAsTheRankingsShowIt) {
  auto& data = world.CreateObject("Data_Manager").AddComponent<Data_Manager>();
  const auto table = engine::Assets::ReadFile("tables/Tower_Info.json");
  ASSERT_TRUE(table);
  ASSERT_TRUE(data.SetData_Common_TowerInfo(nlohmann::json::parse(*table)));
  player->SetUid("u1");
  player->SetDefaultInfo();
  // The selection counts from zero, so 1 picks Deck_2.
  player->SelectDeck = 1;
  player->Deck_2 = {0, 1, 2, 3, 4};
  // Only card 2 is raised, so a 7 in the third entry alone shows that each level is looked up by
  // card.
  player->UserCard[2].Level = 7;
  // Compared byte for byte: numbers are quoted and a space stands before each closing brace.
  const std::string expected =
      "[{\"index\":\"0\",\"level\":\"1\" },{\"index\":\"1\",\"level\":\"1\" },"
      "{\"index\":\"2\",\"level\":\"7\" },{\"index\":\"3\",\"level\":\"1\" },"
      "{\"index\":\"4\",\"level\":\"1\" }]";
  EXPECT_EQ(ServerConnectHelper::RankDeckText(), expected);
  const auto write = ServerConnectHelper::inst(world).WebRequest_RANKWIRTE(2, 1, 61234);
  EXPECT_EQ(write.url, server.Base() + "api/v1/rank/write");
  EXPECT_NE(write.body.find("&leagueType=2&leaguePart=1&deck=" + platform::UrlEscape(expected) +
                            "&time=61234"),
            std::string::npos);
}

TEST_F(ServerConnectHelperTest, RequestsAreSignedAndRefusedForAnotherPlayer) {
  auto& helper = ServerConnectHelper::inst(world);
  // Not signed in: the service refuses.
  EXPECT_EQ(Exchange(helper.WebRequest_MAIL_READ()).status, 401);

  auto op = db->Signin_Anonymity();
  ASSERT_TRUE(TickUntil([&] { return op->Done(); }));
  const auto mine = Exchange(helper.WebRequest_MAIL_READ());
  EXPECT_TRUE(mine.Ok()) << mine.status << mine.body;
  const std::string uid = player->UserID.Uid;
  // Only the uid in the form changes while the sign-in stays, so the service answers 403 for a
  // mismatch rather than 401 for a missing sign-in.
  player->SetUid("someone-else");
  EXPECT_EQ(Exchange(helper.WebRequest_MAIL_READ()).status, 403);
  player->SetUid(uid);
}

TEST_F(ServerConnectHelperTest, ReplyReadersTakeWellFormedRepliesAndRefuseTheRest) {
  // The fraction is cut, 150.9 to 150, and the entry whose type is text is dropped without losing
  // the rest.
  const auto grant = ServerConnectHelper::ReadRewardGrant(
      R"({"result":[{"type":0,"count":150.9},{"type":"x","count":1}],"index":4})");
  ASSERT_TRUE(grant);
  ASSERT_EQ(grant->result.size(), 1u);
  EXPECT_EQ(grant->result[0].amount, 150);
  EXPECT_EQ(grant->index, 4);
  // An empty result list is a valid grant, and a missing index is no error.
  const auto empty = ServerConnectHelper::ReadRewardGrant(R"({"result":[]})");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->result.empty());

  // Without myRank the whole reply is refused.
  EXPECT_FALSE(ServerConnectHelper::ReadRankReply(R"({"rankers":[]})"));
  const auto ranks = ServerConnectHelper::ReadRankReply(
      R"({"rankers":[{"rank":1,"name":"A","deck":[{"index":3,"level":7}],"time":9000}],
          "myRank":{"rank":0,"name":"B","deck":[],"time":0}})");
  ASSERT_TRUE(ranks);
  EXPECT_EQ(ranks->rankers.at(0).deck.at(0).level, 7);
}

TEST_F(ServerConnectHelperTest, RankRepliesAreBoundedAndTheirNamesClippedToANicknamesLength) {
  // Names as a hostile or older server may send them, and what a row gets to show.
  const std::string smile = "\xf0\x9f\x98\x80", syllable = "\xea\xb0\x80";
  std::string syllables;
  for (int i = 0; i < 11; ++i) syllables += syllable;
  // The limit is ten UTF-16 units, not bytes: the smile takes two and leaves room for eight
  // letters, while ten of the eleven three-byte syllables fit.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"Ada", "Ada"},
      {std::string(10'000, 'x'), std::string(10, 'x')},
      {smile + "abcdefghij", smile + "abcdefgh"},  // outside the first plane: two units
      {syllables, syllables.substr(0, 10 * syllable.size())}};
  nlohmann::json reply = {{"rankers", nlohmann::json::array()},
                          {"myRank", {{"rank", 0}, {"name", std::string(5'000, 'm')}}}};
  for (const auto& [sent, shown] : names) reply["rankers"].push_back({{"rank", 1}, {"name", sent}});
  // With the four names above this makes 154 rows, of which the first 100 are kept in order.
  for (int i = 0; i < 150; ++i) reply["rankers"].push_back({{"rank", i + 5}, {"name", "n"}});
  const auto ranks = ServerConnectHelper::ReadRankReply(reply.dump());
  ASSERT_TRUE(ranks);
  EXPECT_EQ(ranks->rankers.size(), 100u);
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(ranks->rankers[i].name, names[i].second) << i;
  EXPECT_EQ(ranks->myRank.name, std::string(10, 'm'));

  // A reply far larger than any board is not even parsed.
  reply["rankers"][0]["name"] = std::string(1 << 20, 'x');
  EXPECT_FALSE(ServerConnectHelper::ReadRankReply(reply.dump()));
}

TEST_F(ServerConnectHelperTest, NumbersBeyondTheIntRangeAreMalformed) {
  // 4294967296 is 2^32 and would wrap to type 0 if merely narrowed. Both oversized entries are
  // dropped, leaving the count of 7, and the oversized index stays unset.
  const auto grant = ServerConnectHelper::ReadRewardGrant(
      R"({"result":[{"type":0,"count":1.25e10},{"type":4294967296,"count":1},{"type":2,"count":7}],
          "index":9223372036854775807})");
  ASSERT_TRUE(grant);
  ASSERT_EQ(grant->result.size(), 1u);
  EXPECT_EQ(grant->result[0].amount, 7);
  EXPECT_FALSE(grant->index);

  // The rank is one above the largest int and falls back to its default, while the time is exactly
  // the smallest int and is kept.
  const auto ranks = ServerConnectHelper::ReadRankReply(
      R"({"rankers":[],"myRank":{"rank":2147483648,"name":"B","deck":[],"time":-2147483648}})");
  ASSERT_TRUE(ranks);
  EXPECT_EQ(ranks->myRank.rank, Rank_Data{}.rank);
  EXPECT_EQ(ranks->myRank.time, -2147483648);
}

}  // namespace
