#pragma once
// The rules of the emergency call that need no scene: which half of the server day a time is
// in, the reward grade and size a roll gives, and which stage a roll may target.

#include <vector>

#include "core/records/TimeText.h"
#include "core/records/Tower_Info.h"

namespace emergency {

// 1 for 00:00 to 11:59 of the server day, 2 for 12:00 to 23:59.
int HalfDay(core::TimeSeconds now);
// Seconds left until the next 00:00 or 12:00.
int SecondsToNextHalf(core::TimeSeconds now);

// The grade of a roll r in [0, 100]: 2 % legend, 18 % unique, 30 % magic, the rest normal.
Card_Grade RewardGrade(float r);
// The range of reward cards for a grade (both ends included).
struct CountRange {
  int low = 1, high = 1;
};
CountRange RewardCountRange(Card_Grade grade);

// Stages are counted as part index × 10 + stage index (both from 0; stages 1 to 10 only).
// `stars` holds each part's stars by stage, part 1 first.
int FrontierStage(const std::vector<std::vector<int>>& stars);
// The lowest stage index a call of `grade` may target, given the frontier.
int LowestStage(Card_Grade grade, int frontier);

}  // namespace emergency
