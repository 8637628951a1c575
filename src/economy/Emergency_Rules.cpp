/*
 * Pure calculations on a time, a roll and the star table, with no state kept between calls.
 * FrontierStage turns the stars into one stage index, and LowestStage takes that index to set how
 * far back a target may lie. Rarer reward grades allow fewer old stages.
 */
#include "economy/Emergency_Rules.h"

#include <algorithm>

namespace emergency {

namespace {
constexpr core::TimeSeconds kDay = 24 * 60 * 60;
constexpr core::TimeSeconds kHalf = kDay / 2;
constexpr int kStagesPerPart = 10;  // the stages a call may target in each part

int StarsAt(const std::vector<std::vector<int>>& stars, int part, int stage) {
  if (part < 0 || part >= static_cast<int>(stars.size())) return 0;
  const auto& row = stars[static_cast<size_t>(part)];
  return stage >= 0 && stage < static_cast<int>(row.size()) ? row[static_cast<size_t>(stage)] : 0;
}
}  // namespace

int HalfDay(core::TimeSeconds now) {
  // The % operator keeps the sign of a negative time, so kDay is added and the remainder taken
  // again: -1 becomes 86399, in the second half.
  const core::TimeSeconds into_day = ((now % kDay) + kDay) % kDay;
  return into_day < kHalf ? 1 : 2;
}

int SecondsToNextHalf(core::TimeSeconds now) {
  const core::TimeSeconds into_half = ((now % kHalf) + kHalf) % kHalf;
  // Runs from 43200 exactly on a boundary down to 1, never 0.
  return static_cast<int>(kHalf - into_half);
}

Card_Grade RewardGrade(float r) {
  if (r <= 2.0f) return Card_Grade::Card_Legend;
  if (r <= 20.0f) return Card_Grade::Card_Unique;
  if (r <= 50.0f) return Card_Grade::Card_Magic;
  return Card_Grade::Card_Normal;
}

CountRange RewardCountRange(Card_Grade grade) {
  switch (grade) {
    case Card_Grade::Card_Normal:
      return {70, 90};
    case Card_Grade::Card_Magic:
      return {30, 60};
    case Card_Grade::Card_Unique:
      return {5, 10};
    default:
      return {1, 1};
  }
}

int FrontierStage(const std::vector<std::vector<int>>& stars) {
  int part = 0;
  for (int p = static_cast<int>(stars.size()) - 1; p >= 0; --p)
    if (StarsAt(stars, p, kStagesPerPart - 1) > 0) {
      part = p;
      break;
    }
  int stage = 0;
  if (StarsAt(stars, part, 0) > 0) {
    for (int s = kStagesPerPart - 1; s >= 0; --s)
      if (StarsAt(stars, part, s) > 0) {
        // The stage after the highest starred one: a highest star on index 3 gives 4, while one on
        // index 9 stays at 9.
        stage = std::min(s + 1, kStagesPerPart - 1);
        break;
      }
  }
  return part * kStagesPerPart + stage;
}

int LowestStage(Card_Grade grade, int frontier) {
  switch (grade) {
    case Card_Grade::Card_Magic:
      // A frontier of 14 gives 4; a frontier of 3 would give -7 and is raised to 0.
      return std::max(frontier - 10, 0);
    case Card_Grade::Card_Unique:
      return std::max(frontier - 5, 0);
    case Card_Grade::Card_Legend:
      return frontier;
    default:
      return 0;
  }
}

}  // namespace emergency
