#include "cards/Card_Rules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../data/Profile_Fixture.h"
#include "cards/Card_Ids.h"

namespace {

class CardRulesTest : public ProfileTest {};

TEST_F(CardRulesTest, TheNextLevelAsksWhatTheGradesTablesSayAndTheGaugeReadsIt) {
  // The shipped tables of a normal card: level 1 needs 2 copies and 100 gold, level 14 needs
  // 400 and 15,000; 15 is the highest level.
  const struct {
    int level, copies;
    int needed, price;
    bool at_max, ready;
    const char* text;
    float fill;
  } cases[] = {
      {1, 0, 2, 100, false, false, "0 / 2", 0.0f},
      {1, 1, 2, 100, false, false, "1 / 2", 0.5f},
      {1, 2, 2, 100, false, true, "2 / 2", 1.0f},
      {3, 20, 8, 400, false, true, "20 / 8", 1.0f},  // the gauge stops at full
      {14, 399, 400, 15000, false, false, "399 / 400", 399.0f / 400.0f},
      {15, 999, 0, 0, true, false, "Max", 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const Upgrade_Step step = NextUpgrade(*data, Card_Grade::Card_Normal, c.level);
    EXPECT_EQ(step.at_max, c.at_max);
    EXPECT_EQ(step.copies, c.needed);
    EXPECT_EQ(step.price, c.price);
    const Card_Gauge gauge = GaugeOf(step, c.copies);
    EXPECT_EQ(gauge.text, c.text);
    EXPECT_EQ(gauge.ready, c.ready);
    EXPECT_FLOAT_EQ(gauge.fill, c.fill);
  }
  // Each grade has its own column: a legend's last level asks for 4 copies at the same price.
  const Upgrade_Step legend = NextUpgrade(*data, Card_Grade::Card_Legend, 14);
  EXPECT_EQ(legend.copies, 4);
  EXPECT_EQ(legend.price, 15000);
  // A grade without tables has no next level and no price.
  const Upgrade_Step none = NextUpgrade(*data, Card_Grade::END, 1);
  EXPECT_TRUE(none.at_max);
  EXPECT_FALSE(none.priced);
}

TEST(CardGridTest, OwnedCardsFillRowsOfFourThenTheDividerThenTheCardsNotOwned) {
  // No owned card outside the deck: the divider at -400, the first card not owned at -480.
  EXPECT_FLOAT_EQ(card_grid::LineY(0), -400.0f);
  EXPECT_EQ(card_grid::UnownedSlot(0, card_grid::LineY(0)), glm::vec2(0.0f, -480.0f));
  // Eight owned: rows at 0 and -360, the divider at -760, the unowned rows from -840.
  EXPECT_EQ(card_grid::OwnedSlot(3), glm::vec2(720.0f, 0.0f));
  EXPECT_EQ(card_grid::OwnedSlot(7), glm::vec2(720.0f, -360.0f));
  EXPECT_FLOAT_EQ(card_grid::LineY(8), -760.0f);
  EXPECT_EQ(card_grid::UnownedSlot(5, card_grid::LineY(8)), glm::vec2(240.0f, -1200.0f));
  // A ninth starts a third row.
  EXPECT_FLOAT_EQ(card_grid::LineY(9), -1120.0f);
}

TEST_F(CardRulesTest, CardsKeepTheirThreeNumbersApart) {
  ASSERT_TRUE(data->SetData_Common_TowerInfo(nlohmann::json::array(
      {{{"TowerName", "Rook"}, {"Type", 100}, {"Grade", 1}, {"Develop_Idx", 6}}})));
  EXPECT_EQ(CardOfType(Tower_Type::Tower_7), Card_Index{6});
  EXPECT_EQ(TypeOfCard(Card_Index{6}), Tower_Type::Tower_7);
  EXPECT_FALSE(CardOfType(Tower_Type::Tower_8));  // not in this table
  EXPECT_FALSE(TypeOfCard(Card_Index{7}));
  EXPECT_EQ(RewardType(Card_Index{6}), Product_Type::PRODUCT_CARD_6);
  EXPECT_EQ(CardOfReward(Product_Type::PRODUCT_CARD_0), Card_Index{0});
  EXPECT_FALSE(CardOfReward(Product_Type::PRODUCT_RANDOM_LEGEND));
  EXPECT_FALSE(CardOfReward(static_cast<Product_Type>(14 + 30)));
  EXPECT_FALSE(CardIndex(-1));
  EXPECT_FALSE(CardIndex(30));
}

TEST_F(CardRulesTest, AGrantedLevelUpIsMirroredInMemoryAndOnlyTheGoldStatisticsAreWritten) {
  player->UserCard[6] = {1, 3, 5};
  player->Gold = 1000;
  ASSERT_TRUE(ApplyLevelUp(*player, Card_Index{6}, 4, 400));
  EXPECT_EQ(player->UserCard[6].Level, 4);
  EXPECT_EQ(player->UserCard[6].Count, 1);
  EXPECT_EQ(player->Gold, 600);
  EXPECT_EQ(saves->calls, std::vector<std::string>{"CollectionGold -400"});
  EXPECT_FALSE(ApplyLevelUp(*player, Card_Index{30}, 1, 1));
}

}  // namespace
