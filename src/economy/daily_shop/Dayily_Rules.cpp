/*
 * Rolls daily offers from the slot tables and answers what a stored offer is, what it costs and
 * when it is due to change. ParseTables checks the JSON, Tables keeps the result for the run, and
 * Roll uses RowFor to turn one draw into an offer. Stored offers pass through KindOf first, and
 * its result feeds CardGrade, KeyKind and BoxKind, which PriceOf and the shop row build on. The
 * time rules treat an unreadable stored time as due.
 */
#include "economy/daily_shop/Dayily_Rules.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "cards/Box_Table.h"
#include "data/Data_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace dayily_rules {
namespace {

// These bounds rely on the enum running random cards 0 to 3, named cards 4 to 7 and keys 8 to 14
// without gaps. A kind inserted between them would shift the grade and key arithmetic below.
constexpr int kFirstNamed = int(DAYILY_TYPE::DAYILY_NORMAL_APPOINTED);
constexpr int kFirstKey = int(DAYILY_TYPE::DAYILY_KEY_GOLD);
constexpr int kLastKey = int(DAYILY_TYPE::DAYILY_KEY_MACHINE);
// The key kind of each key offer: the soul key (2) is never sold here.
constexpr int kKeyKinds[] = {0, 1, 3, 4, 5, 6, 7};
// Both ends can be rolled. Random::Range leaves out its upper end, hence the + 1 where these are
// used.
constexpr int kRollMin = 1, kRollMax = 99;
constexpr int64_t kSecondsPerHour = 3600;

// All seven fields must be present as JSON integers; 5.0 or "5" counts as missing, and one bad
// field rejects the row.
std::optional<Dayily_ItemType> ReadRow(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  const auto number = [&](const char* key) -> std::optional<int> {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
  };
  const auto type = number("Type"), currency = number("PriceType"), piece = number("Piece_Price");
  const auto count_min = number("Count_Min"), count_max = number("Count_Max");
  const auto range_min = number("Range_Min"), range_max = number("Range_Max");
  if (!type || !currency || !piece || !count_min || !count_max || !range_min || !range_max)
    return std::nullopt;
  // These checks let later code cast to the enums and draw a count without testing again.
  // Range_Min equal to Range_Max is accepted and makes a row that no roll takes.
  if (*type < 0 || *type >= int(DAYILY_TYPE::END) || *currency < 0 || *currency > 1 || *piece < 0 ||
      *count_min < 1 || *count_max < *count_min || *range_min > *range_max)
    return std::nullopt;
  return Dayily_ItemType{
      DAYILY_TYPE(*type), PRICE_TYPE(*currency), *piece, *count_min, *count_max, *range_min,
      *range_max};
}

std::optional<core::TimeSeconds> ParseOrNone(std::string_view text) {
  return core::ParseTimeText(text);
}

}  // namespace

// All or nothing: one bad row rejects all six tables. Parsing runs without exceptions, so broken
// or empty text gives a discarded value that fails the object test. An empty slot list is
// accepted, and Roll then gives no offer for it.
std::optional<std::vector<Dayily_ItemList>> ParseTables(std::string_view json_text) {
  const auto doc = nlohmann::json::parse(json_text, nullptr, false);
  if (!doc.is_object() || !doc.contains("Slots") || !doc["Slots"].is_array() ||
      doc["Slots"].size() != size_t(kDayilySlots))
    return std::nullopt;
  std::vector<Dayily_ItemList> tables;
  for (const auto& slot : doc["Slots"]) {
    if (!slot.is_array()) return std::nullopt;
    Dayily_ItemList& table = tables.emplace_back();
    for (const auto& row : slot) {
      const auto read = ReadRow(row);
      if (!read) return std::nullopt;
      table.push_back(*read);
    }
  }
  return tables;
}

// The first call reads the file and later calls return the same tables. A failure is kept too, so
// it is logged once and the list stays empty until the game restarts.
const std::vector<Dayily_ItemList>& Tables() {
  static const std::vector<Dayily_ItemList> tables = [] {
    const auto text = engine::Assets::ReadFile("tables/DayilyShop.json");
    auto parsed = ParseTables(text.value_or(""));
    if (!parsed) {
      engine::log::error("the daily shop table tables/DayilyShop.json is missing or malformed");
      return std::vector<Dayily_ItemList>{};
    }
    return std::move(*parsed);
  }();
  return tables;
}

DAYILY_TYPE KindOf(const core::Dayily_Data& offer) {
  // A stored offer of an unknown kind or of no quantity is no offer.
  if (offer.DayilyType < 0 || offer.DayilyType > int(DAYILY_TYPE::END) || offer.Count < 1)
    return DAYILY_TYPE::END;
  return DAYILY_TYPE(offer.DayilyType);
}

// Kind 2 is grade 2 as it stands; kind 6 is 6 - 4 = 2.
int CardGrade(DAYILY_TYPE kind) {
  const int k = int(kind);
  if (k >= 0 && k < kFirstNamed) return k;
  if (k >= kFirstNamed && k < kFirstKey) return k - kFirstNamed;
  return -1;
}

// The table lookup skips the soul key: DAYILY_KEY_GHOST is 10, 10 - 8 = 2, and entry 2 holds key
// kind 3.
int KeyKind(DAYILY_TYPE kind) {
  const int k = int(kind);
  return k >= kFirstKey && k <= kLastKey ? kKeyKinds[k - kFirstKey] : -1;
}

int BoxKind(DAYILY_TYPE kind) {
  if (kind == DAYILY_TYPE::DAYILY_BOX_LEGEND) return int(BOX_TYPE::Box_Legend);
  if (kind == DAYILY_TYPE::DAYILY_BOX_NORMAL) return int(BOX_TYPE::Box_Support);
  return -1;
}

// The upper bound is exclusive, so with rows 1 to 50 and 50 to 100 a roll of 50 takes the second.
// Where rows overlap, the earlier one wins. The pointer refers into `table` and lasts only as long
// as its rows stay put.
const Dayily_ItemType* RowFor(const Dayily_ItemList& table, int r) {
  for (const Dayily_ItemType& row : table)
    if (row.Range_Min <= r && r < row.Range_Max) return &row;
  return nullptr;
}

// Also returns none when a named card is rolled but no unit of its grade is known.
std::optional<core::Dayily_Data> Roll(const Dayily_ItemList& table, engine::Random& random) {
  const Dayily_ItemType* row = RowFor(table, random.Range(kRollMin, kRollMax + 1));
  if (!row) return std::nullopt;
  core::Dayily_Data offer;
  offer.DayilyType = int(row->Type);
  offer.price_Type = int(row->PriceType);
  // The price is fixed here for the whole quantity: a count of 4 at a Piece_Price of 100 stores
  // 400, and later code must not multiply by the count again.
  offer.Count = random.Range(row->Count_Min, row->Count_Max + 1);
  offer.Preice = offer.Count * row->Piece_Price;
  offer.Buy = false;
  const int k = int(row->Type);
  if (k >= kFirstNamed && k < kFirstKey) {
    // Every unit type of the grade, as the card table lists them.
    std::vector<int> types;
    if (const Data_Manager* data = Data_Manager::inst.Get())
      for (const auto& info : data->TowerInfo_List)
        if (info && int(info->Grade) == CardGrade(row->Type)) types.push_back(int(info->Type));
    // Must come before the draw, which needs at least one entry to pick from.
    if (types.empty()) return std::nullopt;
    offer.Index = types[size_t(random.Range(0, int(types.size())))];
  }
  return offer;
}

// Boxes ignore the offer's stored price and currency and follow the box table, where any token
// other than Token_Dia counts as gold.
Price PriceOf(const core::Dayily_Data& offer) {
  const DAYILY_TYPE kind = KindOf(offer);
  if (const int box = BoxKind(kind); box >= 0) {
    const auto& boxes = Box_Table::Get();
    if (size_t(box) >= boxes.size()) return {PRICE_TYPE::GOLD, 0};
    const BoxInfo_Data& data = boxes[size_t(box)];
    return {data.price_TYPE == TOKEN_TYPE::Token_Dia ? PRICE_TYPE::DIA : PRICE_TYPE::GOLD,
            data.price_Count};
  }
  // A stored price below zero would pay the player for buying.
  const int amount = std::max(offer.Preice, 0);
  // Only key offers honour the stored currency; a value other than DIA reads as gold. Card offers
  // fall through to gold whatever they store.
  if (KeyKind(kind) >= 0)
    return {offer.price_Type == int(PRICE_TYPE::DIA) ? PRICE_TYPE::DIA : PRICE_TYPE::GOLD, amount};
  return {PRICE_TYPE::GOLD, amount};
}

// Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later are different days.
bool NewDay(std::string_view stored_day, core::TimeSeconds now) {
  const auto stored = ParseOrNone(stored_day);
  return !stored || !core::SameDate(*stored, now);
}

// Six hours are 21600 seconds: with the last refresh at 1000 and now at 15000, 7600 are left. Past
// the limit the result is held at 0.
int64_t RefreshLeft(std::string_view last_refresh, core::TimeSeconds now) {
  const auto last = ParseOrNone(last_refresh);
  if (!last) return 0;
  const int64_t left = *last + kRefreshHours * kSecondsPerHour - now;
  return left > 0 ? left : 0;
}

// The comparison is strict: 21600 seconds after the last refresh it is still false, at 21601 true.
bool RefreshReady(std::string_view last_refresh, core::TimeSeconds now) {
  const auto last = ParseOrNone(last_refresh);
  return !last || now - *last > kRefreshHours * kSecondsPerHour;
}

}  // namespace dayily_rules
