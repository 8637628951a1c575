/*
 * Reads the daily mission table from its JSON asset on first use and keeps it for the rest of the
 * run. Load drops unusable bands with a log entry, BandOf turns a roll into a reward band, and
 * SameDay compares clock times by whole day numbers.
 */
#include "economy/missions/Mission_Table.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace missions {

namespace {

constexpr const char* kPath = "tables/Dayily_Missions.json";
constexpr core::TimeSeconds kDay = 24 * 60 * 60;

// Rounds down for negative times too: -1 gives day -1, where plain division would give 0 and merge
// it with the day after.
core::TimeSeconds DayNumber(core::TimeSeconds t) {
  return t >= 0 ? t / kDay : (t - kDay + 1) / kDay;
}

bool Valid(const Band& band) {
  return band.kind >= kGold && band.kind <= kLastKey && band.min <= band.max && band.min >= 0;
}

std::vector<Mission_Row> Load() {
  std::vector<Mission_Row> rows;
  const auto text = engine::Assets::ReadFile(kPath);
  // Parsing without exceptions turns a missing or broken file into a non-object, which the next
  // check rejects.
  const auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!doc.is_object() || !doc.contains("Missions") || !doc["Missions"].is_array()) {
    engine::log::error("the mission table {} is missing or malformed", kPath);
    return rows;
  }
  for (const auto& entry : doc["Missions"]) {
    if (!entry.is_object()) continue;
    Mission_Row row;
    row.goal = entry.value("Goal", 15);
    if (const auto it = entry.find("Bands"); it != entry.end() && it->is_array())
      for (const auto& b : *it) {
        if (!b.is_object()) continue;
        const Band band{b.value("To", 0), b.value("Kind", 0), b.value("Min", 0), b.value("Max", 0)};
        if (Valid(band))
          row.bands.push_back(band);
        else
          engine::log::error("{}: a band up to roll {} is not a reward; it is skipped", kPath,
                             band.to);
      }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

const std::vector<Mission_Row>& MissionTable() {
  static const std::vector<Mission_Row> rows = Load();
  return rows;
}

// The first match in file order wins and Load does not sort, so bands must be listed by rising
// `to`. With bands to 50 and 100, a roll of 50 takes the first and 51 the second.
std::optional<Band> BandOf(const Mission_Row& row, int roll) {
  for (const Band& band : row.bands)
    if (roll <= band.to) return band;
  return std::nullopt;
}

bool SameDay(core::TimeSeconds a, core::TimeSeconds b) {
  return DayNumber(a) == DayNumber(b);
}

}  // namespace missions
