// Boxes the service grants only when the game offered them: the supply box for a watched
// advert, once per advert, and the daily shop's legend and support boxes once per roll.

#include <gtest/gtest.h>

#include "ServerHarness.h"
#include "core/records/TimeText.h"
#include "server/Accounts.h"

namespace server::testing {
namespace {

using nlohmann::json;

int CardCount(const json& record) {
  int count = 0;
  for (const auto& card : record["UserCard"]) count += card["Count"].get<int>();
  return count;
}

constexpr const char* kSupplyBox = "boxId=10&tokenType=0&tokenAmount=0";

TEST(BoxOffers, TheSupplyBoxComesOncePerWatchedAdvertAndNeverWithoutOne) {
  TempDir dir;
  auto running = StartInProcess(dir.path(), true);
  const uint16_t port = running->Port();
  const Account player = SignIn(port);
  WriteRecord(port, player);
  const int cards_before = CardCount(ReadRecord(port, player));

  // 860 posts: the bare request, and one watched advert's reward sent over and over.
  const std::string advert = "standin-ad-0123456789abcdef0123456789abcdef";
  int granted = 0;
  for (int i = 0; i < 860; ++i) {
    const std::string fields =
        std::string(kSupplyBox) + (i % 2 ? "&adReward=" + advert : std::string());
    const auto reply = Post(port, player, "purchases/box", fields);
    if (reply.status == 200) ++granted;
    EXPECT_EQ(reply.status, i % 2 == 0 ? 400 : (i == 1 ? 200 : 409)) << i << ' ' << reply.body;
  }
  EXPECT_EQ(granted, 1);
  const auto record = ReadRecord(port, player);
  EXPECT_EQ(record["Gold"], 1000 + 100);  // the supply box's bonus, once
  EXPECT_LE(CardCount(record) - cards_before, 3);

  // A reward this server cannot check opens nothing; a fresh advert opens one more.
  EXPECT_EQ(Post(port, player, "purchases/box", std::string(kSupplyBox) + "&adReward=net-1").status,
            400);
  EXPECT_EQ(Post(port, player, "purchases/box",
                 std::string(kSupplyBox) + "&adReward=standin-ad-ffffffffffffffffffffffffffffffff")
                .status,
            200);
  // Another player cannot spend this player's advert.
  const Account other = SignIn(port);
  WriteRecord(port, other);
  EXPECT_EQ(
      Post(port, other, "purchases/box", std::string(kSupplyBox) + "&adReward=" + advert).status,
      409);
}

TEST(BoxOffers, StandinAdvertsAreTakenOnlyWhereStandinReceiptsAre) {
  TempDir dir;
  auto running = StartInProcess(dir.path(), false);
  const Account player = SignIn(running->Port());
  WriteRecord(running->Port(), player);
  EXPECT_EQ(Post(running->Port(), player, "purchases/box",
                 std::string(kSupplyBox) + "&adReward=standin-ad-0123456789abcdef0123456789abcdef")
                .status,
            403);
  EXPECT_EQ(ReadRecord(running->Port(), player)["Gold"], 1000);
}

// The server's clock at 20:00 of today, so that the day holds refreshes six hours apart.
class DailyShopBoxes : public ::testing::Test {
 protected:
  DailyShopBoxes() {
    const int64_t real = UnixNow();
    day_ = real - real % (24 * 3600);
    SetClockShift(day_ + 20 * 3600 - real);
  }
  ~DailyShopBoxes() override { SetClockShift(0); }

  int Buy(int box) {
    const std::string token = box == 9 ? "1" : "0";  // legend for dia, support for gold
    return Post(port_, player_, "purchases/box",
                "boxId=" + std::to_string(box) + "&tokenType=" + token + "&tokenAmount=0")
        .status;
  }
  void Refreshed(int64_t at) {
    const json patch = {{"Time_DayilyShop_Refresh", core::FormatTimeText(at)}};
    ASSERT_EQ(
        Http(port_, "PATCH", "/db/user/User_Info/" + player_.uid, patch.dump(), {player_.Auth()})
            .status,
        200);
  }

  int64_t day_ = 0;
  TempDir dir_;
  std::unique_ptr<Server> server_ = StartInProcess(dir_.path(), true);
  uint16_t port_ = server_->Port();
  Account player_ = SignIn(port_);
};

TEST_F(DailyShopBoxes, EachBoxOncePerRollOfTheOffers) {
  WriteRecord(port_, player_, {{"Gold", 10000}, {"Dia", 10000}});
  EXPECT_EQ(Buy(9), 200);
  EXPECT_EQ(Buy(9), 409);  // a second legend box on one day
  EXPECT_EQ(Buy(8), 200);  // the support box is an offer of its own
  EXPECT_EQ(Buy(8), 409);
  const auto record = ReadRecord(port_, player_);
  EXPECT_EQ(record["Dia"], 10000 - 1500);
  EXPECT_EQ(record["Gold"], 10000 - 1000);

  // An advert refresh rolls new offers: one more of each.
  Refreshed(day_ + 3600);
  EXPECT_EQ(Buy(9), 200);
  EXPECT_EQ(Buy(9), 409);
  // Refreshes sooner than six hours after it, or ahead of the clock, roll nothing new.
  Refreshed(day_ + 3 * 3600);
  EXPECT_EQ(Buy(9), 409);
  Refreshed(day_ + 23 * 3600);
  EXPECT_EQ(Buy(9), 409);
  Refreshed(day_ + 7 * 3600 + 1);
  EXPECT_EQ(Buy(9), 200);
}

TEST_F(DailyShopBoxes, ARefusedPurchaseLeavesTheOfferOpen) {
  WriteRecord(port_, player_, {{"Dia", 100}});
  EXPECT_EQ(Buy(9), 400);  // too little dia
  const json patch = {{"Dia", 2000}};
  ASSERT_EQ(
      Http(port_, "PATCH", "/db/user/User_Info/" + player_.uid, patch.dump(), {player_.Auth()})
          .status,
      200);
  EXPECT_EQ(Buy(9), 200);
}

}  // namespace
}  // namespace server::testing
