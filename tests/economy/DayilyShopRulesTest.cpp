// The daily shop's rules: rolling an offer from a slot's table, the price it is sold for, and
// when the day's offers change.
#include <gtest/gtest.h>

#include <set>

#include "cards/Box_Table.h"
#include "economy/daily_shop/Dayily_Rules.h"
#include "engine/core/Random.h"

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid month/day/year time. The
// unparsable case further down is therefore handed to NewDay as a plain string and not through
// here.
core::TimeSeconds At(const char* text) {
  return *core::ParseTimeText(text);
}

TEST(DayilyShopRules, TheShippedTablesHaveSixSlotsThatCoverEveryRoll) {
  const auto& tables = dayily_rules::Tables();
  // Stops the test on a wrong slot count, since the loop below would pass without checking
  // anything if the tables were empty.
  ASSERT_EQ(tables.size(), 6u);
  for (const auto& table : tables)
    for (int r = 1; r <= 99; ++r) EXPECT_TRUE(dayily_rules::RowFor(table, r)) << r;
}

TEST(DayilyShopRules, ARollTakesTheFirstRowOfItsRangeAndAQuantityInRange) {
  // The last two figures of a row are its roll range, the lower end included and the upper end
  // not. The ranges overlap from 40 to 49, where the earlier row wins, and nothing covers 80 and
  // up.
  const Dayily_ItemList table = {
      {DAYILY_TYPE::DAYILY_KEY_DIA, PRICE_TYPE::DIA, 40, 3, 5, 1, 50},
      {DAYILY_TYPE::DAYILY_KEY_GOLD, PRICE_TYPE::GOLD, 10, 1, 1, 40, 80},
  };
  EXPECT_EQ(dayily_rules::RowFor(table, 45), &table[0]);
  EXPECT_EQ(dayily_rules::RowFor(table, 50), &table[1]);
  EXPECT_EQ(dayily_rules::RowFor(table, 80), nullptr) << "a gap leaves the slot empty";
  // A fixed seed repeats the same rolls on every run, so the checks on counts and gaps below
  // cannot pass or fail by chance.
  engine::Random random(7);
  std::set<int> counts;
  int gaps = 0;
  for (int i = 0; i < 400; ++i) {
    const auto offer = dayily_rules::Roll(table, random);
    if (!offer) {
      ++gaps;
      continue;
    }
    if (offer->DayilyType == int(DAYILY_TYPE::DAYILY_KEY_DIA)) {
      counts.insert(offer->Count);
      // The offer stores the price of the whole lot: 4 keys at 40 each give 160.
      EXPECT_EQ(offer->Preice, offer->Count * 40);
    }
    EXPECT_FALSE(offer->Buy);
  }
  // Set equality shows that both ends of the 3 to 5 range can be rolled and that nothing outside
  // it is.
  EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
  EXPECT_GT(gaps, 0);
}

TEST(DayilyShopRules, ThePriceShownIsThePriceTheSellingPopupCharges) {
  core::Dayily_Data keys{int(DAYILY_TYPE::DAYILY_KEY_DIA), int(PRICE_TYPE::DIA), 0, 2, 80, false};
  EXPECT_EQ(dayily_rules::PriceOf(keys).currency, PRICE_TYPE::DIA);
  // The stored 80 already covers both keys, so it is not multiplied by the count again.
  EXPECT_EQ(dayily_rules::PriceOf(keys).amount, 80);
  core::Dayily_Data cards{
      int(DAYILY_TYPE::DAYILY_MAGIC_RANDOM), int(PRICE_TYPE::DIA), 0, 3, 0, false};
  EXPECT_EQ(dayily_rules::PriceOf(cards).currency, PRICE_TYPE::GOLD) << "cards sell for gold";
  EXPECT_EQ(dayily_rules::PriceOf(cards).amount, 0);
  // A box costs what the box table (and so the service) charges, not the offer's own figure.
  const auto& boxes = Box_Table::Get();
  // Guards the read of row 9 below, which would run past the end of a shorter table.
  ASSERT_GT(boxes.size(), 9u);
  core::Dayily_Data box{int(DAYILY_TYPE::DAYILY_BOX_LEGEND), 0, 0, 1, 0, false};
  EXPECT_EQ(dayily_rules::PriceOf(box).amount, boxes[9].price_Count);
  // A damaged stored offer sells nothing and never pays the buyer.
  core::Dayily_Data negative{int(DAYILY_TYPE::DAYILY_KEY_GOLD), 0, 0, 2, -500, false};
  EXPECT_EQ(dayily_rules::PriceOf(negative).amount, 0);
  core::Dayily_Data none{int(DAYILY_TYPE::DAYILY_KEY_GOLD), 0, 0, 0, 100, false};
  // A count of zero voids the offer even though its type and price are valid.
  EXPECT_EQ(dayily_rules::KindOf(none), DAYILY_TYPE::END);
  core::Dayily_Data unknown{42, 0, 0, 1, 100, false};
  EXPECT_EQ(dayily_rules::KindOf(unknown), DAYILY_TYPE::END);
}

// The calendar date decides, not the time elapsed: one second over midnight is a new day, while
// almost 24 hours inside one date is not. A stored time that cannot be parsed counts as a new day.
TEST(DayilyShopRules, OffersChangeOnEveryNewDateAndOnlyThen) {
  const struct {
    const char* stored;
    const char* now;
    bool new_day;
  } cases[] = {
      {"03/05/2026 00:00:00", "03/05/2026 23:59:59", false},
      {"03/05/2026 11:59:59", "03/05/2026 12:00:01", false},  // noon
      {"03/05/2026 23:59:59", "03/06/2026 00:00:00", true},   // midnight
      {"01/31/2026 22:00:00", "02/01/2026 01:00:00", true},   // a month's end
      {"12/31/2026 23:59:00", "01/01/2027 00:00:30", true},   // a year's end
      {"03/05/2026 10:00:00", "04/05/2026 10:00:00", true},   // same day of another month
      {"03/05/2026 10:00:00", "03/05/2027 10:00:00", true},   // same date a year later
      {"garbage", "03/05/2026 10:00:00", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dayily_rules::NewDay(c.stored, At(c.now)), c.new_day) << c.now;
}

TEST(DayilyShopRules, TheAdvertRefreshWaitsSixHours) {
  const char* last = "03/05/2026 10:00:00";
  // Exactly six hours is still too early; the refresh opens one second later.
  EXPECT_FALSE(dayily_rules::RefreshReady(last, At("03/05/2026 16:00:00")));
  EXPECT_EQ(dayily_rules::RefreshLeft(last, At("03/05/2026 10:00:01")), 6 * 3600 - 1);
  EXPECT_TRUE(dayily_rules::RefreshReady(last, At("03/05/2026 16:00:01")));
  // With no refresh recorded yet there is nothing to wait for.
  EXPECT_TRUE(dayily_rules::RefreshReady(core::kUnsetTime, At("03/05/2026 10:00:00")));
}

}  // namespace
