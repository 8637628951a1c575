/*
 * Checks how the player profile is filled from a stored JSON record and written back to one.
 * SetUserInfo takes the record and the current season number, or no season, and fills in, pads,
 * cuts or clamps whatever the record lacks or holds wrongly; ToStoredRecord gives the reverse
 * direction. The fixture has already called SetDefaultInfo before a test body runs, so each test
 * starts from a new account. Expected values therefore show which fields the load really replaced.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/ServerTime.h"
#include "tests/data/Profile_Fixture.h"

namespace {

using nlohmann::json;
using PlayerManagerTest = ProfileTest;

// Loading an empty record is not the same as making a new account. Here Starter_Buy comes out
// true, FirstSignin false and six cards are owned, while SetDefaultInfo gives false, true and
// five. The season passed in, 4, is taken over because the record has none.
TEST_F(PlayerManagerTest, EmptyRecordLoadsWithItsDefaults) {
  player->SetUserInfo(json::object(), 4);
  EXPECT_EQ(player->Energy, 30);
  EXPECT_EQ(player->SelectPart, 1);
  EXPECT_EQ(player->GetPossession_CardCount(), 6);
  EXPECT_EQ(player->Deck_2, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(player->Starter_Buy);
  EXPECT_FALSE(player->FirstSignin);
  EXPECT_EQ(player->LeagueTimelabData.Season, 4);
  EXPECT_EQ(player->Time_DayilyShop, "01/01/2000 10:00:00");
  EXPECT_FALSE(player->Time_FirstStart.empty());
  EXPECT_EQ(player->Dayily_Datas.size(), 6u);
  EXPECT_EQ(player->Dayily_Missions[2].Goal_Count, 50);
}

// An account's creation time is the server's, like every stored time, not the device's.
TEST_F(PlayerManagerTest, TheFirstStartIsStampedWithTheServersClock) {
  auto& server_clock = world->CreateObject("ServerTime").AddComponent<ServerTime>();
  server_clock.defaultTime = "04/04/2031 10:00:00";
  // The offset is the world's present real time, so no time has passed on this clock and it reads
  // exactly defaultTime. The world is not ticked before the checks, which keeps the text equal to
  // the second.
  server_clock.timeOffSet = float(world->time().real_seconds);
  player->SetDefaultInfo();
  EXPECT_EQ(player->Time_FirstStart, "04/04/2031 10:00:00");
  player->SetUserInfo(json::object(), 0);  // a record stored without one
  EXPECT_EQ(player->Time_FirstStart, "04/04/2031 10:00:00");
}

TEST_F(PlayerManagerTest, NewAccountRecordRoundTrips) {
  player->UserName = "Kess";
  player->SetDefaultInfo();
  player->Gold = 120;
  player->purchaseCount = 3;
  const json stored = player->ToStoredRecord();
  // A new account belongs to no season yet, so its record carries -1. The load below passes -1 as
  // well; any other number would replace the stored season and break the final comparison.
  EXPECT_EQ(stored["LeagueTimelabData"]["Season"], -1);
  EXPECT_EQ(stored["FirstSignin"], true);
  EXPECT_EQ(stored["Starter_Buy"], false);
  EXPECT_EQ(stored["UserCard"].size(), 30u);
  // Cards 0 to 4 start at level 1 and the rest at 0, which is where the count of five owned cards
  // below comes from.
  EXPECT_EQ(stored["UserCard"][4]["Level"], 1);
  EXPECT_EQ(stored["UserCard"][5]["Level"], 0);

  // Cleared first, so that the values checked afterwards can only have come from the record.
  player->Gold = 0;
  player->purchaseCount = 0;
  player->SetUserInfo(stored, -1);
  EXPECT_EQ(player->Gold, 120);
  EXPECT_EQ(player->purchaseCount, 3);  // loaded, so the first-purchase event fires once
  EXPECT_EQ(player->UserName, "Kess");
  EXPECT_EQ(player->GetPossession_CardCount(), 5);
  EXPECT_EQ(player->ToStoredRecord(), stored);
}

TEST_F(PlayerManagerTest, ShortAndDamagedListsComeOutAtTheirSizes) {
  player->SetUserInfo(json::parse(R"({
    "Stage_Star": [{"Stars": [3, 2, 1, 0, 0, 0, 0, 0, 0, 0]}, {"Stars": []}, {}],
    "Dayily_Missions": [{"Index": 0, "Current_Count": 40, "Goal_Count": 30}, "x"],
    "Dayily_Datas": [{"PriceType": 1, "DayilyType": 3}],
    "UserCard": [{"Level": 2, "Count": 1, "Grade": 0}],
    "AchiveData": [{"SA": [{"SN": true}]}],
    "PurchaseDia": [1, 2, 3, 4, 5, 6, 7, 8],
    "Gold": "lots", "Energy": 12.9
  })"),
                      1);
  EXPECT_TRUE(player->NewStageState);
  ASSERT_EQ(player->Stage_Star.size(), 5u);
  // Each part is padded to 15 stars, whether its list was short, empty or absent. Part 0 keeps its
  // own 3 + 2 + 1 = 6.
  for (const auto& part : player->Stage_Star) EXPECT_EQ(part.Stars.size(), 15u);
  EXPECT_EQ(player->GetPartStar(0), 6);
  ASSERT_EQ(player->Dayily_Missions.size(), 4u);
  // A count of 40 against a goal of 30 is cut to 30 and the mission is marked clear.
  EXPECT_TRUE(player->Dayily_Missions[0].Clear);
  EXPECT_EQ(player->Dayily_Missions[0].Current_Count, 30);
  EXPECT_EQ(player->Dayily_Missions[1].Goal_Count, 30);  // damaged entry: default mission 1
  EXPECT_EQ(player->Dayily_Datas[0].price_Type, 1);
  EXPECT_EQ(player->Dayily_Datas[5].DayilyType, 17);
  ASSERT_EQ(player->UserCard.size(), 30u);
  // Only card 0 was in the record; the others are filled from defaults, which have a grade but
  // level 0, meaning not owned.
  EXPECT_EQ(player->UserCard[29].Grade, 3);
  EXPECT_EQ(player->UserCard[29].Level, 0);
  EXPECT_TRUE(player->AchiveData[0].SA[0].SN);
  EXPECT_EQ(player->AchiveData[4].SA.size(), 7u);
  EXPECT_EQ(player->PurchaseDia.size(), 6u);
  // Text in a number's place reads as 0, and 12.9 loses its fraction to become 12.
  EXPECT_EQ(player->Gold, 0);
  EXPECT_EQ(player->Energy, 12);
}

TEST_F(PlayerManagerTest, NewSeasonReopensRewardsOnceAndMarksTheResetUnsaved) {
  const json stored = json::parse(R"({"LeagueTimelabData": {"Season": 2, "MapIndex": 1,
      "SeasonReward": [true, true, false], "CheckReward": [true]}})");
  // The record says season 2 and the caller 3, so SeasonReward is closed again, while CheckReward
  // and MapIndex survive. CheckReward grows from one entry to 20 with its first still true.
  player->SetUserInfo(stored, 3);
  const auto& league = player->LeagueTimelabData;
  EXPECT_EQ(league.Season, 3);
  EXPECT_EQ(league.SeasonReward, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(league.CheckReward[0]);
  EXPECT_EQ(league.CheckReward.size(), 20u);
  EXPECT_EQ(league.MapIndex, 1);
  EXPECT_TRUE(player->SeasonResetUnsaved);

  player->SetUserInfo(stored, 2);  // the same season: nothing to store
  EXPECT_TRUE(player->LeagueTimelabData.SeasonReward[0]);
  EXPECT_FALSE(player->SeasonResetUnsaved);
  player->SetUserInfo(stored, std::nullopt);  // no season list: the save keeps its own
  EXPECT_EQ(player->LeagueTimelabData.Season, 2);
}

TEST_F(PlayerManagerTest, VipCapFollowsResetAndLoad) {
  player->SetUserInfo(json::parse(R"({"VIP": true, "Energy": 45})"), 0);
  // The cap lives in the data hub, not in the profile, so loading a VIP record changes shared
  // state that later energy rules read.
  EXPECT_EQ(data->MAX_ENERGY_COUNT, 50);
  player->VIP = false;
  EXPECT_EQ(data->MAX_ENERGY_COUNT, 50);  // until the next SetMaxEnergyCount
  player->SetDefaultInfo();
  EXPECT_EQ(data->MAX_ENERGY_COUNT, 30);
}

}  // namespace
