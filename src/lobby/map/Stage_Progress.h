#pragma once
// The rules of story progress that the stage map, the part list and the stage information
// popup share: which stages and parts are open, and what a stage number means for the battle.
// Plain functions on the stored stars, so they need no scene.

#include <optional>
#include <vector>

#include "core/Battle_Types.h"
#include "core/records/UserRecord.h"

namespace stage_progress {

constexpr int kStages = 15;
constexpr int kNormalStages = 10;  // stages 1 to 10 earn up to 3 stars, 11 to 15 one
constexpr int kMaxPartStars = 35;
constexpr int kEntryEnergy = 5;

enum class IconState { kLocked, kOpen, kCleared };

// Stars of stage `stage` (from 1) in `stars`; 0 when the list is too short.
int StarsOf(const std::vector<int>& stars, int stage);

// Stage 1 is open; stage n (2 to 10) opens once stage n - 1 holds a star; a stage with stars is
// cleared whatever its predecessor holds.
IconState NormalStage(const std::vector<int>& stars, int stage);
// Stages 11 to 15 open together once stage 10 holds a star.
IconState SpecialStage(const std::vector<int>& stars, int stage);
// Either of the two by the stage number.
IconState StageState(const std::vector<int>& stars, int stage);

// Part 1 is open; part p opens once stage 10 of part p - 1 holds a star. Unknown when part
// p - 1 has no star record: a caller then keeps what it showed.
enum class PartLock { kOpen, kLocked, kUnknown };
PartLock PartState(const std::vector<core::StageStar>& stars, int part);

// The battle mode of a stage: normal for 1 to 10, the special modes for 11 to 15; none outside.
std::optional<GAMEMODE> ModeOfStage(int stage);

// A part's stars, at most 35; none when the profile holds no record for the part.
std::optional<int> PartStars(const std::vector<core::StageStar>& stars, int part);

}  // namespace stage_progress
