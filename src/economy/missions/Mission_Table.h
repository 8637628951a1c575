#pragma once
// The daily missions' table (assets/tables/Dayily_Missions.json): the waves each of the four
// missions needs and the bands of its daily reward roll.

#include <optional>
#include <vector>

#include "core/records/TimeText.h"

namespace missions {

// Reward kinds of a mission, as stored in Dayily_Mission::Reward_Index.
constexpr int kGold = 1;
constexpr int kDia = 2;
constexpr int kFirstCards = 3;  // 3 to 6: cards of grade kind - 3
constexpr int kLastCards = 6;
constexpr int kFirstKey = 7;  // 7 to 14: one key of kind kind - 7
constexpr int kLastKey = 14;

struct Band {
  int to = 100;  // the highest roll (1 to 100) of the band
  int kind = kGold;
  int min = 0, max = 0;
};
struct Mission_Row {
  int goal = 15;
  std::vector<Band> bands;
};

// The four rows, read once; empty when the table is missing or unusable.
const std::vector<Mission_Row>& MissionTable();
// The band of `roll` in `row`, or nothing when the row has none for it.
std::optional<Band> BandOf(const Mission_Row& row, int roll);

// Whether two times of the server clock fall on the same calendar day (year included, so the
// same day a year later is a new day).
bool SameDay(core::TimeSeconds a, core::TimeSeconds b);

}  // namespace missions
