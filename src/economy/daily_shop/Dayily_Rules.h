#pragma once
// The daily shop's offers as plain records and rules: the offer kinds, each slot's roll table
// (assets/tables/DayilyShop.json), how an offer is rolled, what it costs and when the day's
// offers are due to change.

#include <optional>
#include <string_view>
#include <vector>

#include "core/records/TimeText.h"
#include "core/records/UserRecord.h"
#include "economy/Shop_Types.h"

namespace engine {
class Random;
}

// Offer kinds; the spellings are stored names.
enum class DAYILY_TYPE : int {
  DAYILY_NORMAL_RANDOM = 0,  // random cards of a grade: the grade is the kind (0 to 3)
  DAYILY_MAGIC_RANDOM = 1,
  DAYILY_QNIUE_RANDOM = 2,
  DAYILY_LEGEND_RANDOM = 3,
  DAYILY_NORMAL_APPOINTED = 4,  // copies of one named card of a grade (kind − 4)
  DAYILY_MAGIC_APPOINTED = 5,
  DAYILY_UNIQUE_APPOINTED = 6,
  DAYILY_LEGEND_APPOINTED = 7,
  DAYILY_KEY_GOLD = 8,  // box keys: gold, dia, then the five family keys
  DAYILY_KEY_DIA = 9,
  DAYILY_KEY_GHOST = 10,
  DAYILY_KEY_HUMAN = 11,
  DAYILY_KEY_ANIMAL = 12,
  DAYILY_KEY_FAIRY = 13,
  DAYILY_KEY_MACHINE = 14,
  DAYILY_BOX_LEGEND = 15,  // one legend box
  DAYILY_BOX_NORMAL = 16,  // one support box
  END = 17,                // no offer
};

// One row of a slot's roll table: taken for rolls r with Range_Min <= r < Range_Max (r 1 to 99).
struct Dayily_ItemType {
  DAYILY_TYPE Type = DAYILY_TYPE::END;
  PRICE_TYPE PriceType = PRICE_TYPE::GOLD;
  int Piece_Price = 0;
  int Count_Min = 1, Count_Max = 1;
  int Range_Min = 0, Range_Max = 0;
};
using Dayily_ItemList = std::vector<Dayily_ItemType>;

constexpr int kDayilySlots = 6;

namespace dayily_rules {

// Six tables, or nothing when the text is not six lists of well-formed rows.
std::optional<std::vector<Dayily_ItemList>> ParseTables(std::string_view json_text);
// The game's tables from the assets folder, read once; empty when missing or malformed.
const std::vector<Dayily_ItemList>& Tables();

// END for a stored kind outside the list or a quantity below one.
DAYILY_TYPE KindOf(const core::Dayily_Data& offer);
// The grade of a random or named card offer (0 to 3); -1 for other kinds.
int CardGrade(DAYILY_TYPE kind);
// The key kind of a key offer; -1 for other kinds.
int KeyKind(DAYILY_TYPE kind);
// The box kind of a box offer; -1 for other kinds.
int BoxKind(DAYILY_TYPE kind);

// The table row a roll of `r` takes, or none when the table leaves a gap there.
const Dayily_ItemType* RowFor(const Dayily_ItemList& table, int r);
// A fresh offer from `table`: a roll of 1 to 99 picks the row, then the quantity, and a named
// card offer draws its unit type among the grade's. None when the roll falls in a gap.
std::optional<core::Dayily_Data> Roll(const Dayily_ItemList& table, engine::Random& random);

// What buying `offer` costs, as the popup that sells it charges it: card offers in gold at the
// offer's price, key offers at the offer's price in its currency, boxes at the box table's own
// price and currency. Never below zero.
struct Price {
  PRICE_TYPE currency = PRICE_TYPE::GOLD;
  int amount = 0;  // 0: free
};
Price PriceOf(const core::Dayily_Data& offer);

// New offers are due when the stored day of the offers is another date than now (an unreadable
// stored day counts as another).
bool NewDay(std::string_view stored_day, core::TimeSeconds now);
// The advert refresh is free again once more than six hours passed since the last one.
constexpr int kRefreshHours = 6;
bool RefreshReady(std::string_view last_refresh, core::TimeSeconds now);
// Seconds until the advert refresh is free again (0 once it is).
int64_t RefreshLeft(std::string_view last_refresh, core::TimeSeconds now);

}  // namespace dayily_rules
