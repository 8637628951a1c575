#include <gtest/gtest.h>

#include "server/Server.h"
#include "server/ServerHarness.h"

namespace server::testing {
namespace {

using nlohmann::json;

std::string Buy(const std::string& product, const std::string& receipt) {
  return "productId=" + product + "&receipt=" + receipt;
}

// A dia pack bought through the stand-in store is stored by the service, once per receipt, and
// its first purchase is doubled.
TEST(StorePurchase, GrantsADiaPackOncePerReceiptAndDoublesTheFirst) {
  TempDir dir;
  auto running = StartInProcess(dir.path(), true);
  const uint16_t port = running->Port();
  const Account player = SignIn(port);
  WriteRecord(port, player, {{"Dia", 10}, {"PurchaseDia", {0, 0, 0, 0, 0, 0}}});

  // The reply names the record the game held when the goods were stored, and the pack's count.
  const auto first =
      Post(port, player, "purchases/store", Buy("dia_3", "standin-a1") + "&recordLoad=read-1");
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(first.Json(), json::parse(R"({"result":[{"Type":1,"Count":2400}],"PurchaseDia":1,
                                          "recordLoad":"read-1"})"));
  // The same receipt again (an answer lost on the way, from a game that has read the record
  // since) replays the reply and grants nothing.
  const auto again =
      Post(port, player, "purchases/store", Buy("dia_3", "standin-a1") + "&recordLoad=read-2");
  ASSERT_EQ(again.status, 200) << again.body;
  EXPECT_EQ(again.Json()["result"], first.Json()["result"]);
  EXPECT_EQ(again.Json()["recordLoad"], "read-1");
  EXPECT_EQ(again.Json()["replayed"], true);
  EXPECT_FALSE(first.Json().contains("replayed"));
  auto record = ReadRecord(port, player);
  EXPECT_EQ(record["Dia"], 2410);
  EXPECT_EQ(record["PurchaseDia"][2], 1);

  const auto second = Post(port, player, "purchases/store", Buy("dia_3", "standin-a2"));
  ASSERT_EQ(second.status, 200) << second.body;
  EXPECT_EQ(second.Json()["result"][0]["Count"], 1200);
  EXPECT_EQ(second.Json()["PurchaseDia"], 2);
  record = ReadRecord(port, player);
  EXPECT_EQ(record["Dia"], 3610);
  EXPECT_EQ(record["PurchaseDia"][2], 2);

  // Someone else's receipt, or the receipt of another product, is refused.
  const Account other = SignIn(port);
  WriteRecord(port, other);
  EXPECT_EQ(Post(port, other, "purchases/store", Buy("dia_3", "standin-a1")).status, 409);
  EXPECT_EQ(Post(port, player, "purchases/store", Buy("dia_1", "standin-a1")).status, 409);
  EXPECT_EQ(Post(port, player, "purchases/store", Buy("dia_9", "standin-a3")).status, 404);
  EXPECT_EQ(Post(port, player, "purchases/store", Buy("dia_1", "forged")).status, 400);
  EXPECT_EQ(Post(port, player, "purchases/store", "productId=dia_1").status, 400);
  EXPECT_EQ(ReadRecord(port, player)["Dia"], 3610);
}

// A package grants its table's items once per receipt, marks the offer that sold it and the
// starter or beginner flag; a pass sets its flags, the VIP pass filling the energy to 50.
TEST(StorePurchase, PackagesAndPassesStoreTheirGoodsAndFlagsOncePerReceipt) {
  TempDir dir;
  auto running = StartInProcess(dir.path(), true);
  const uint16_t port = running->Port();
  const Account player = SignIn(port);
  WriteRecord(port, player,
              {{"Gold", 100},
               {"Dia", 10},
               {"Energy", 12},
               {"BoxKey", {{"Key_Gold", 1}}},
               {"individual_Package", {{"Buy", false}, {"pack", 27}}},
               {"special_Package", {{"Buy", false}, {"pack", 27}}}});

  const auto starter =
      Post(port, player, "purchases/store", Buy("starter_pack", "standin-p1") + "&offer=1");
  ASSERT_EQ(starter.status, 200) << starter.body;
  EXPECT_EQ(starter.Json(), json::parse(R"({"result":[{"Type":0,"Count":10000},
      {"Type":1,"Count":500},{"Type":2,"Count":2},{"Type":3,"Count":1}]})"));
  EXPECT_EQ(
      Post(port, player, "purchases/store", Buy("starter_pack", "standin-p1")).Json()["result"],
      starter.Json()["result"]);
  auto record = ReadRecord(port, player);
  EXPECT_EQ(record["Gold"], 10100);
  EXPECT_EQ(record["Dia"], 510);
  EXPECT_EQ(record["BoxKey"]["Key_Gold"], 3);
  EXPECT_EQ(record["BoxKey"]["Key_Dia"], 1);
  EXPECT_EQ(record["Starter_Buy"], true);
  // The offer named holds the package, so it alone is marked.
  EXPECT_EQ(record["special_Package"]["Buy"], true);
  EXPECT_EQ(record["individual_Package"]["Buy"], false);

  ASSERT_EQ(
      Post(port, player, "purchases/store", Buy("beginner_kessrins_pack2", "standin-p2")).status,
      200);
  record = ReadRecord(port, player);
  EXPECT_EQ(record["Beginner_Buy"], true);
  EXPECT_EQ(record["individual_Package"]["Buy"], false);  // no offer held that package

  const auto vip = Post(port, player, "purchases/store", Buy("kessrin_pass", "standin-p3"));
  ASSERT_EQ(vip.status, 200) << vip.body;
  EXPECT_EQ(vip.Json(), json::parse(R"({"result":[{"Type":1000,"Count":1}]})"));
  record = ReadRecord(port, player);
  EXPECT_EQ(record["VIP"], true);
  EXPECT_EQ(record["Energy"], 50);

  const auto all = Post(port, player, "purchases/store", Buy("all_pass", "standin-p4"));
  ASSERT_EQ(all.status, 200) << all.body;
  EXPECT_EQ(all.Json()["result"].size(), 2u);
  EXPECT_EQ(ReadRecord(port, player)["VVIP"], true);
}

TEST(StorePurchase, AStandAloneServerRefusesStandinReceiptsUnlessItsSettingSays) {
  TempDir dir;
  auto running = StartInProcess(dir.path(), false);
  const Account player = SignIn(running->Port());
  WriteRecord(running->Port(), player, {{"Dia", 10}});
  EXPECT_EQ(Post(running->Port(), player, "purchases/store", Buy("dia_1", "standin-b1")).status,
            403);
  EXPECT_EQ(ReadRecord(running->Port(), player)["Dia"], 10);
}

}  // namespace
}  // namespace server::testing
