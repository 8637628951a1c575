/*
 * Checks the rules that turn star records into lock states for stages and parts, with plain
 * vectors and no world. Each test builds the stars a player holds and asks for the state of single
 * stages or parts. Stages and parts are numbered from 1 in the calls, while the vectors count from
 * 0. The last test covers short records and numbers outside the range.
 */
#include "lobby/map/Stage_Progress.h"

#include <gtest/gtest.h>

namespace {

using namespace stage_progress;

// Builds a full record from {stage, stars} pairs; stages not named hold 0. {{10, 1}} sets index 9.
std::vector<int> Stars(std::initializer_list<std::pair<int, int>> set) {
  std::vector<int> stars(kStages, 0);
  for (auto [stage, count] : set) stars[stage - 1] = count;
  return stars;
}

TEST(Stage_ProgressTest, ANewPlayerHasStageOneOfPartOneOpenAndNothingElse) {
  const std::vector<core::StageStar> parts(5, core::StageStar{Stars({})});
  EXPECT_EQ(StageState(parts[0].Stars, 1), IconState::kOpen);
  for (int stage = 2; stage <= kStages; ++stage)
    EXPECT_EQ(StageState(parts[0].Stars, stage), IconState::kLocked) << stage;
  EXPECT_EQ(PartState(parts, 1), PartLock::kOpen);
  for (int part = 2; part <= 5; ++part) EXPECT_EQ(PartState(parts, part), PartLock::kLocked);
}

TEST(Stage_ProgressTest, EachStarOpensTheNextStageAndStageTenOpensTheRest) {
  // Stage 4 stays locked because stage 3 is merely open, while the stars on stage 5 count for
  // themselves and open 6.
  const auto stars = Stars({{1, 3}, {2, 1}, {5, 2}});
  EXPECT_EQ(NormalStage(stars, 2), IconState::kCleared);
  EXPECT_EQ(NormalStage(stars, 3), IconState::kOpen);
  EXPECT_EQ(NormalStage(stars, 4), IconState::kLocked);
  EXPECT_EQ(NormalStage(stars, 5), IconState::kCleared);  // stars count whatever came before
  EXPECT_EQ(NormalStage(stars, 6), IconState::kOpen);

  std::vector<core::StageStar> parts(5, core::StageStar{Stars({})});
  parts[0].Stars = Stars({{10, 1}, {12, 1}});
  for (int stage = 11; stage <= kStages; ++stage)
    EXPECT_EQ(SpecialStage(parts[0].Stars, stage),
              stage == 12 ? IconState::kCleared : IconState::kOpen);
  EXPECT_EQ(PartState(parts, 2), PartLock::kOpen);
  EXPECT_EQ(PartState(parts, 3), PartLock::kLocked);
  // A special stage's star without stage 10 does not open it.
  EXPECT_EQ(SpecialStage(Stars({{13, 1}}), 13), IconState::kLocked);
}

TEST(Stage_ProgressTest, MissingRecordsAndOutOfRangeNumbersAreHandled) {
  const std::vector<core::StageStar> one_part(1, core::StageStar{Stars({{10, 1}})});
  // Part 2 depends on part 1's record, which exists, so it is open although its own record is
  // missing. Part 3 depends on part 2's, so its state is unknown.
  EXPECT_EQ(PartState(one_part, 2), PartLock::kOpen);
  EXPECT_EQ(PartState(one_part, 3), PartLock::kUnknown);
  EXPECT_EQ(PartStars(one_part, 2), std::nullopt);
  EXPECT_EQ(NormalStage({}, 1), IconState::kOpen);

  // Fifteen stages of 3 stars add up to 45, more than a part can give; the total is cut to the
  // maximum.
  const std::vector<core::StageStar> too_many(1, core::StageStar{std::vector<int>(15, 3)});
  EXPECT_EQ(PartStars(too_many, 1), kMaxPartStars);

  EXPECT_EQ(ModeOfStage(1), GAMEMODE::Mode_Normal);
  EXPECT_EQ(ModeOfStage(10), GAMEMODE::Mode_Normal);
  EXPECT_EQ(ModeOfStage(11), GAMEMODE::Mode_Special_1);
  EXPECT_EQ(ModeOfStage(15), GAMEMODE::Mode_Special_5);
  EXPECT_EQ(ModeOfStage(0), std::nullopt);
  EXPECT_EQ(ModeOfStage(16), std::nullopt);
}

}  // namespace
