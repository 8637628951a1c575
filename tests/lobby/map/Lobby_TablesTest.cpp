#include "lobby/map/Lobby_Tables.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

#include "engine/assets/Assets.h"

namespace {

TEST(Lobby_TablesTest, BannedCardsAreFoundByPartStageAndSlot) {
  Lobby_Tables tables;
  tables.SetBenCard(2, "First,Second\n101,202\n\"\\104\\\",305\n,,\n7,8,9\n");
  // The line of commas only is skipped; the quoted, backslashed cell reads as 104; the line with
  // an extra cell keeps its first two.
  EXPECT_EQ(tables.Dic_BenCard_2.at(0), (std::vector<int>{101, 104, 7}));
  EXPECT_EQ(tables.Dic_BenCard_2.at(1), (std::vector<int>{202, 305, 8}));

  EXPECT_TRUE(tables.CheckBenCard(2, 1, 0, 101));
  EXPECT_TRUE(tables.CheckBenCard(2, 1, 1, 202));
  EXPECT_FALSE(tables.CheckBenCard(2, 1, 1, 101));  // the other slot
  EXPECT_TRUE(tables.CheckBenCard(2, 0, 0, 101));   // stage 0 reads as stage 1
  EXPECT_TRUE(tables.CheckBenCard(2, 3, 1, 8));
  EXPECT_FALSE(tables.CheckBenCard(2, 4, 0, 7));  // past the table
  EXPECT_FALSE(tables.CheckBenCard(2, 1, 2, 101));
  for (int part : {0, 1, 6}) EXPECT_FALSE(tables.CheckBenCard(part, 1, 0, 101)) << part;
  EXPECT_EQ(tables.BannedCards(2, 2), (std::pair{104, 305}));
  EXPECT_EQ(tables.BannedCards(6, 1), (std::pair{-1, -1}));
}

TEST(Lobby_TablesTest, ColumnsAreTakenInTheHeadersOrderNotByName) {
  Lobby_Tables tables;
  tables.SetBenCard(1, "Zed,Alpha\n300,301\n");
  EXPECT_TRUE(tables.CheckBenCard(1, 1, 0, 300));
  EXPECT_TRUE(tables.CheckBenCard(1, 1, 1, 301));

  tables.SetBenCard(1, "Zed,Alpha\n");  // header only: no stage to ask about
  EXPECT_TRUE(tables.Dic_BenCard_1.at(0).empty());
  EXPECT_FALSE(tables.CheckBenCard(1, 1, 0, 300));
}

// What we ship: every stage of every part bans two different cards that exist, and never one
// of the five cards that a new player owns, so a legal deck always exists.
TEST(Lobby_TablesTest, ShippedBansLeaveTheStarterDeckLegalInEveryStage) {
  const auto cards = nlohmann::json::parse(*engine::Assets::ReadFile("tables/Tower_Info.json"));
  std::set<int> types;
  for (const auto& card : cards) types.insert(card.at("Type").get<int>());
  const std::set<int> starters = {0, 1, 2, 3, 4};

  Lobby_Tables tables;
  tables.Load_BenCard();
  for (int part = 1; part <= Lobby_Tables::kParts; ++part) {
    ASSERT_EQ(tables.Dic_BenCard(part)->at(0).size(), 15u) << part;
    for (int stage = 1; stage <= 15; ++stage) {
      const auto [first, second] = tables.BannedCards(part, stage);
      SCOPED_TRACE(testing::Message() << part << "-" << stage);
      EXPECT_NE(first, second);
      EXPECT_TRUE(types.contains(first) && types.contains(second));
      EXPECT_FALSE(starters.contains(first) || starters.contains(second));
    }
  }
}

TEST(Lobby_TablesTest, BoxChanceTablesKeepEachColumnUnderItsName) {
  Lobby_Tables tables;
  tables.SetBox_Chance();
  for (const auto* dic : {&tables.Dic_NormalBox, &tables.Dic_GoldBox, &tables.Dic_DiaBox,
                          &tables.Dic_SoulBox, &tables.Dic_LegendBox}) {
    ASSERT_EQ(dic->size(), 4u);
    int total = 0;
    for (const auto& [grade, chances] : *dic) total += chances.at(0);
    EXPECT_EQ(total, 100);  // the chances of a box add up to the whole
  }
  EXPECT_EQ(tables.Dic_LegendBox.at("Legend"), std::vector<int>{100});
}

}  // namespace
