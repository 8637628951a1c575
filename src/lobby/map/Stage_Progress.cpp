/*
 * Turns stored star lists into lock states, battle modes and part totals, keeping no state of its
 * own. Stage and part numbers count from 1 while the vectors count from 0. StarsOf answers 0 for a
 * stage outside its list, so the lock rules can ask about a stage without checking the length
 * first.
 */
#include "lobby/map/Stage_Progress.h"

#include <algorithm>
#include <numeric>

namespace stage_progress {

int StarsOf(const std::vector<int>& stars, int stage) {
  if (stage < 1 || stage > static_cast<int>(stars.size())) return 0;
  return stars[stage - 1];
}

IconState NormalStage(const std::vector<int>& stars, int stage) {
  if (StarsOf(stars, stage) != 0) return IconState::kCleared;
  // With stars {3, 0}, stage 2 is open because stage 1 holds 3, and stage 3 is locked because
  // stage 2 holds 0.
  if (stage == 1 || StarsOf(stars, stage - 1) >= 1) return IconState::kOpen;
  return IconState::kLocked;
}

IconState SpecialStage(const std::vector<int>& stars, int stage) {
  if (StarsOf(stars, kNormalStages) < 1) return IconState::kLocked;
  return StarsOf(stars, stage) != 0 ? IconState::kCleared : IconState::kOpen;
}

IconState StageState(const std::vector<int>& stars, int stage) {
  return stage > kNormalStages ? SpecialStage(stars, stage) : NormalStage(stars, stage);
}

PartLock PartState(const std::vector<core::StageStar>& stars, int part) {
  if (part <= 1 || part > 5) return PartLock::kOpen;
  // Part 3 depends on part 2, stored at index 1, so it needs at least two records.
  if (part - 2 >= static_cast<int>(stars.size())) return PartLock::kUnknown;
  return StarsOf(stars[part - 2].Stars, kNormalStages) >= 1 ? PartLock::kOpen : PartLock::kLocked;
}

std::optional<GAMEMODE> ModeOfStage(int stage) {
  if (stage >= 1 && stage <= kNormalStages) return GAMEMODE::Mode_Normal;
  // Stage 11 gives Mode_Normal + 1 and stage 15 gives Mode_Normal + 5, so the special modes must
  // keep following Mode_Normal in stage order.
  if (stage > kNormalStages && stage <= kStages)
    return static_cast<GAMEMODE>(static_cast<int>(GAMEMODE::Mode_Normal) + stage - kNormalStages);
  return std::nullopt;
}

std::optional<int> PartStars(const std::vector<core::StageStar>& stars, int part) {
  if (part < 1 || part - 1 >= static_cast<int>(stars.size())) return std::nullopt;
  const auto& list = stars[part - 1].Stars;
  return std::clamp(std::accumulate(list.begin(), list.end(), 0), 0, kMaxPartStars);
}

}  // namespace stage_progress
