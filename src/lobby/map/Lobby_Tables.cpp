/*
 * Turns text tables into lists of whole numbers that can be indexed by row. The ban tables go
 * through SetBenCard into one map per part, which BannedCards and CheckBenCard read by stage; the
 * box tables go into maps keyed by column name. Both kinds take their column order from the header
 * line, through ColumnsInOrder, and their values from IntColumn. The tables must be loaded before
 * a query can find a ban.
 */
#include "lobby/map/Lobby_Tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

// The column names in their header order (a row is a map and keeps no order), without the
// names that the first row lacks.
std::vector<std::string> ColumnsInOrder(const core::Table& table, std::string_view text) {
  std::vector<std::string> names;
  const auto end = text.find_first_of("\r\n");
  for (std::string_view cell : core::SplitTableLine(text.substr(0, end))) names.emplace_back(cell);
  // Names absent from the first row are dropped, so a stray header cell is not taken for a data
  // column. An empty table has no row to compare with and keeps all names.
  if (!table.empty())
    std::erase_if(names, [&](const std::string& n) { return !table.front().contains(n); });
  return names;
}

// Returns exactly one value per row. An unreadable cell becomes -1 instead of being skipped, since
// a skipped row would shift the later stages onto the wrong bans.
std::vector<int> IntColumn(const core::Table& table, std::string_view column,
                           std::string_view file) {
  std::vector<int> values;
  values.reserve(table.size());
  for (const core::TableRow& row : table) {
    const auto value = core::CellInt(row, column);
    if (!value) {
      engine::log::error("table \"{}\" needs a whole number in column \"{}\" of every row", file,
                         column);
      values.push_back(-1);
      continue;
    }
    values.push_back(*value);
  }
  return values;
}

}  // namespace

core::Table* Lobby_Tables::Table(int part) {
  core::Table* tables[] = {&BenCard_1, &BenCard_2, &BenCard_3, &BenCard_4, &BenCard_5};
  return part >= 1 && part <= kParts ? tables[part - 1] : nullptr;
}

std::map<int, std::vector<int>>* Lobby_Tables::Dic(int part) {
  std::map<int, std::vector<int>>* dics[] = {&Dic_BenCard_1, &Dic_BenCard_2, &Dic_BenCard_3,
                                             &Dic_BenCard_4, &Dic_BenCard_5};
  return part >= 1 && part <= kParts ? dics[part - 1] : nullptr;
}

const std::map<int, std::vector<int>>* Lobby_Tables::Dic_BenCard(int part) const {
  // The cast only lets both versions share one lookup; Dic picks an address and changes nothing.
  return const_cast<Lobby_Tables*>(this)->Dic(part);
}

void Lobby_Tables::Load_BenCard() {
  for (int part = 1; part <= kParts; ++part) {
    const std::string name = fmt::format("BenCard_{}", part);
    const auto text = engine::Assets::LoadTextResource(name);
    if (!text) engine::log::error("text table \"{}\" is missing", name);
    // A missing text is loaded as an empty one, which clears whatever the part held before.
    SetBenCard(part, text ? *text : std::string_view{});
  }
}

void Lobby_Tables::SetBenCard(int part, std::string_view text) {
  core::Table* target = Table(part);
  std::map<int, std::vector<int>>* dic = Dic(part);
  if (!target || !dic) return;
  *target = core::ParseTextTable(text);
  dic->clear();
  (*dic)[0];
  (*dic)[1];
  // Keys 0 and 1 already exist with empty lists here, so an early return still leaves a map in
  // which no stage has a ban.
  if (target->empty()) return;
  const std::vector<std::string> names = ColumnsInOrder(*target, text);
  const std::string file = fmt::format("BenCard_{}", part);
  if (names.size() < 2) {
    engine::log::error("table \"{}\" needs two columns", file);
    return;
  }
  (*dic)[0] = IntColumn(*target, names[0], file);
  (*dic)[1] = IntColumn(*target, names[1], file);
}

std::pair<int, int> Lobby_Tables::BannedCards(int part, int stage) const {
  const auto* dic = Dic_BenCard(part);
  // Stage 3 reads row 2, while stages 0 and 1 both read row 0.
  const int row = std::max(stage - 1, 0);
  if (!dic || !dic->contains(0) || !dic->contains(1)) return {-1, -1};
  const auto& first = dic->at(0);
  const auto& second = dic->at(1);
  // Both columns must reach the row, otherwise neither ban is reported.
  if (row >= static_cast<int>(first.size()) || row >= static_cast<int>(second.size()))
    return {-1, -1};
  return {first[row], second[row]};
}

bool Lobby_Tables::CheckBenCard(int part, int stage, int num, int targetCardid) const {
  if (num != 0 && num != 1) return false;
  const auto [first, second] = BannedCards(part, stage);
  const int banned = num == 0 ? first : second;
  // The sign test comes first so that a target of -1 does not match the -1 that stands for no ban.
  return banned >= 0 && banned == targetCardid;
}

void Lobby_Tables::SetBox_Chance() {
  const std::pair<const char*, std::map<std::string, std::vector<int>>*> tables[] = {
      {"NormalBox", &Dic_NormalBox},
      {"GoldBox", &Dic_GoldBox},
      {"DiaBox", &Dic_DiaBox},
      {"SoulBox", &Dic_SoulBox},
      {"LegendBox", &Dic_LegendBox}};
  for (const auto& [name, dic] : tables) {
    const auto text = engine::Assets::LoadTextResource(name);
    if (!text) {
      engine::log::error("text table \"{}\" is missing", name);
      // A missing table is skipped and its map keeps its contents, while the other boxes still
      // load.
      continue;
    }
    Box_Data = core::ParseTextTable(*text);
    for (const std::string& column : ColumnsInOrder(Box_Data, *text))
      (*dic)[column] = IntColumn(Box_Data, column, name);
  }
}
