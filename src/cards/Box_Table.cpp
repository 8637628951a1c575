/*
 * Turns the box table's JSON into checked BoxInfo_Data records and derives the texts and odds
 * shown from them. Parse is all or nothing: one bad box or row rejects the whole table, so readers
 * get either twelve boxes or an empty list. Get keeps that outcome for the rest of the run, and
 * CardChances works on a single parsed box.
 */
#include "cards/Box_Table.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

using nlohmann::json;

// A missing key and a value that is not an integer both give the fallback. Passing -1 for required
// fields lets the range checks reject either case.
int IntOf(const json& o, const char* key, int fallback) {
  const auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::optional<BoxInfo_Data> ParseBox(const json& entry, int type) {
  if (!entry.is_object() || !entry.contains("Rows") || !entry["Rows"].is_array()) return {};
  BoxInfo_Data box;
  box.type = static_cast<BOX_TYPE>(type);
  box.box_Name = entry.value("Name", std::string());
  const int price_type = IntOf(entry, "PriceType", -1);
  const int key = IntOf(entry, "Key", -1);
  box.price_Count = IntOf(entry, "Price", -1);
  box.gold_Count = IntOf(entry, "Gold", 0);
  box.dia_Count = IntOf(entry, "Dia", 0);
  if (price_type < 0 || price_type > 4 || key < -1 || key > 7 || box.price_Count < 0 ||
      box.gold_Count < 0 || box.dia_Count < 0)
    return {};
  box.price_TYPE = static_cast<TOKEN_TYPE>(price_type);
  if (key >= 0) box.key_TYPE = static_cast<KEY_TYPE>(key);
  for (const json& r : entry["Rows"]) {
    BoxInfo row;
    row.grade = IntOf(r, "Grade", -1);
    row.Min_Count = IntOf(r, "Min", -1);
    // Without "Max" the row has a fixed number, because the maximum falls back to the minimum.
    row.Max_Count = IntOf(r, "Max", row.Min_Count);
    row.percent = IntOf(r, "Percent", 100);
    if (row.grade < 0 || row.grade > 3 || row.Min_Count < 0 || row.Max_Count < row.Min_Count ||
        row.percent < 0 || row.percent > 100)
      return {};
    row.isRanCount = row.Max_Count != row.Min_Count;
    row.count = row.Max_Count;
    // Card numbers that CardIndex does not know are dropped. If none remain, isSelectTower stays
    // false and the row counts as a draw from its whole grade.
    if (const auto cards = r.find("Cards"); cards != r.end() && cards->is_array()) {
      for (const json& c : *cards)
        if (c.is_number_integer())
          if (const auto card = CardIndex(c.get<int>())) row.tower_TypeList.push_back(*card);
      row.isSelectTower = !row.tower_TypeList.empty();
    }
    box.boxInfoArr.push_back(std::move(row));
  }
  return box;
}

}  // namespace

std::optional<std::vector<BoxInfo_Data>> Box_Table::Parse(std::string_view json_text) {
  // With exceptions turned off, broken JSON comes back as a discarded value, which fails the array
  // test below.
  const json table = json::parse(json_text, nullptr, false);
  if (!table.is_array() || table.size() != size_t(kBoxKinds)) return {};
  std::vector<BoxInfo_Data> boxes;
  for (const json& entry : table) {
    // A box's kind is its position in the list, so reordering the entries changes which box they
    // describe.
    auto box = ParseBox(entry, int(boxes.size()));
    if (!box) return {};
    boxes.push_back(std::move(*box));
  }
  return boxes;
}

const std::vector<BoxInfo_Data>& Box_Table::Get() {
  // Initialised on the first call; a failure is kept as well, so the error is logged once and
  // callers must check the size before indexing.
  static const std::vector<BoxInfo_Data> table = [] {
    const auto text = engine::Assets::ReadFile("tables/Box_Info.json");
    auto boxes = text ? Parse(*text) : std::nullopt;
    if (!boxes) engine::log::error("the box table tables/Box_Info.json is missing or malformed");
    return boxes.value_or(std::vector<BoxInfo_Data>{});
  }();
  return table;
}

std::string Box_Table::CountText(const BoxInfo& row) {
  if (row.isRanCount)
    return "x " + std::to_string(row.Min_Count) + " ~ " + std::to_string(row.Max_Count);
  if (row.percent < 100) return "x 0 ~ " + std::to_string(row.count);
  return "x " + std::to_string(row.count);
}

std::vector<CardProbability> Box_Table::CardChances(const BoxInfo_Data& box) {
  // Expected cards of a row: its chance times its mean count.
  const auto expected = [](const BoxInfo& row) {
    // A row with a 50 percent chance of 2 to 4 cards counts as 0.5 * 6 / 2 = 1.5 cards.
    return float(row.percent) / 100.0f * float(row.Min_Count + row.Max_Count) / 2.0f;
  };
  float total = 0.0f;
  for (const BoxInfo& row : box.boxInfoArr) total += expected(row);
  std::vector<CardProbability> chances;
  if (total <= 0.0f) return chances;
  for (const BoxInfo& row : box.boxInfoArr) {
    if (row.tower_TypeList.empty()) continue;
    // If four named cards share 3 expected cards out of a total of 12, each gets 3 / 4 / 12 * 100
    // = 6.25 percent.
    const float each = expected(row) / float(row.tower_TypeList.size()) / total * 100.0f;
    for (Card_Index card : row.tower_TypeList) {
      // A card named by several rows gets one entry that sums its shares and stays at its first
      // place.
      const auto same = std::find_if(chances.begin(), chances.end(),
                                     [card](const CardProbability& c) { return c.card == card; });
      if (same != chances.end())
        same->Probability += each;
      else
        chances.push_back({card, each});
    }
  }
  return chances;
}
