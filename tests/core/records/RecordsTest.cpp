#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/records/TimeText.h"
#include "core/records/UserRecord.h"

namespace core {
namespace {

TEST(TimeText, WritesAndReadsTheOneStoredForm) {
  const auto t = ParseTimeText("03/05/2024 23:59:07");
  ASSERT_TRUE(t);
  EXPECT_EQ(FormatTimeText(*t), "03/05/2024 23:59:07");
  EXPECT_EQ(DayOfMonth(*t), 5);
  EXPECT_EQ(FormatTimeText(*t + 60), "03/06/2024 00:00:07");
  for (const char* bad : {"", "03/05/2024 23:59:07\n", " 03/05/2024 23:59:07", "3/05/2024 23:59:07",
                          "02/30/2024 10:00:00", "03/05/2024 24:00:00", "03-05-2024 10:00:00"})
    EXPECT_FALSE(ParseTimeText(bad)) << bad;
}

TEST(UserRecord, StoredFormRoundTripsAndKeepsItsKeySpellings) {
  UserRecord record;
  record.UserCard = {{0, 1, 1}, {1, 0, 0}};
  record.Dayily_Datas = {Dayily_Data{}};
  record.Dayily_Datas[0].price_Type = 1;
  record.DailyReward_index = 4;
  record.Gold = 77;
  nlohmann::json j = record;
  EXPECT_EQ(j["Dayily_Datas"][0]["PriceType"], 1);
  EXPECT_TRUE(j.contains("DailyReward_index"));  // the whole write's spelling
  // A record written whole reads back the days taken, under the spelling the reader and the
  // web service use.
  EXPECT_EQ(j.get<UserRecord>().DailyReward_index, 4);
  EXPECT_EQ(j["LeagueTimelabData"]["CheckReward"].size(), 20u);
  // The reader takes the web service's "DailyReward_Index" and lists stored as objects.
  j["DailyReward_Index"] = 6;
  j["UserCard"] = {{"1", {{"Level", 3}, {"Count", 2}, {"Grade", 1}}}};
  j["Gold"] = "not a number";
  UserRecord back = j.get<UserRecord>();
  EXPECT_EQ(back.DailyReward_index, 6);
  ASSERT_EQ(back.UserCard.size(), 2u);
  EXPECT_EQ(back.UserCard[1].Level, 3);
  EXPECT_EQ(back.Gold, 0);  // left at its default
}

TEST(UserRecord, EnergyGainsNeverLowerEnergy) {
  struct Case {
    int energy, amount, cap, after;
  };
  for (const Case c : {Case{33, 10, 30, 33}, Case{28, 5, 30, 30}, Case{20, 5, 30, 25},
                       Case{30, 5, 30, 30}, Case{45, 10, 50, 50}, Case{10, -5, 30, 10}})
    EXPECT_EQ(GainEnergy(c.energy, c.amount, c.cap), c.after) << c.energy << "+" << c.amount;
}

}  // namespace
}  // namespace core
