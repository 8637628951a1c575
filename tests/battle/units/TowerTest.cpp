#include <gtest/gtest.h>

#include "battle/units/Units_Fixture.h"

namespace {

using TowerTest = Units_Fixture;

TEST_F(TowerTest, FiguresFollowStarTileAndBattleBuffs) {
  hub->Buff_1_Range = 0.5f;
  hub->Buff_4_Speed = 0.8f;
  hub->Buff_3_OddAtt = 1.5f;
  hub->Deck_Power[0] = 3;
  Tower& unit = Place(kDeck[0], 3, 0);
  EXPECT_FLOAT_EQ(unit.fRange, 2.0f + 0.5f + 0.3f);
  EXPECT_FLOAT_EQ(unit.fSpeed, 1.0f * 0.85f);
  EXPECT_FLOAT_EQ(unit.Att, (10 * 3 + 4 * 2 + 0) * 1.5f);
  // A unit keeps its own copy of its tile's buff until it re-reads it.
  board->Zone(0)->SetBuffTile(0);
  EXPECT_FLOAT_EQ(unit.fSpeed, 0.85f);
  units->AllSetTileType();
  EXPECT_FLOAT_EQ(unit.fSpeed, 0.8f * 0.85f);
  board->Zone(0)->SetRangeBuffTile(0);
  unit.SetTileType();
  EXPECT_FLOAT_EQ(unit.fRange, 2.0f + 0.5f + 0.3f + 1.0f);
  unit.RangeCut_On(1.0f);
  EXPECT_FLOAT_EQ(unit.fRange, 2.0f);
  Run(1.1);
  EXPECT_FALSE(unit.bRangeCut);
  EXPECT_FLOAT_EQ(unit.fRange, 3.8f);
}

TEST_F(TowerTest, WeakerBuffIsRefusedAndEqualOneRestartsTheTimer) {
  Tower& unit = Place(kDeck[0], 1, 0);
  unit.Buff_Power_On(1.0f, 20.0f);
  unit.Buff_Power_On(5.0f, 10.0f);
  EXPECT_FLOAT_EQ(unit.Buff_Power_Value, 0.2f);
  Run(0.5);
  unit.Buff_Power_On(1.0f, 20.0f);  // restarts: a full second from now
  Run(0.8);
  EXPECT_TRUE(unit.bBuff_Power);
  Run(0.4);
  EXPECT_FALSE(unit.bBuff_Power);
  EXPECT_FLOAT_EQ(unit.Buff_Power_Value, 0.0f);

  unit.Buff_Speed_On(1.0f, 30.0f);
  EXPECT_FLOAT_EQ(unit.fSpeed, 0.7f);
  unit.Buff_Speed_On(1.0f, 10.0f);  // a smaller cut of the interval is weaker
  EXPECT_FLOAT_EQ(unit.Buff_Speed_Value, 0.7f);
  Run(1.1);
  EXPECT_FLOAT_EQ(unit.fSpeed, 1.0f);
}

TEST_F(TowerTest, LastingBuffEndsOnlyByBuffOffOrItsReplacement) {
  Tower& unit = Place(kDeck[0], 1, 0);
  unit.Buff_Range_On(-1.0f, 1.0f);
  Run(3.0);
  EXPECT_TRUE(unit.bBuff_Range);
  EXPECT_FLOAT_EQ(unit.fRange, 3.0f);
  unit.Buff_Off();
  EXPECT_FALSE(unit.bBuff_Range);
  EXPECT_FLOAT_EQ(unit.fRange, 2.0f);

  unit.Buff_Range_On(-1.0f, 1.0f);
  unit.Buff_Range_On(0.5f, 1.0f);  // as strong: replaces it, and ends on its own timer
  Run(0.6);
  EXPECT_FALSE(unit.bBuff_Range);

  // The forced interval is not a neighbour buff: Buff_Off leaves it.
  unit.Fixed_Speed(1.0f, 3.0f);
  unit.Buff_Off();
  EXPECT_FLOAT_EQ(unit.fSpeed, 3.0f);
  Run(1.1);
  EXPECT_FLOAT_EQ(unit.fSpeed, 1.0f);
}

TEST_F(TowerTest, SkillCountStopsAtTheTruncatedLimit) {
  hub->Buff_8_SkillCut = 1.5f;
  Tower& unit = Place(kDeck[0], 1, 0);
  unit.SkillActCount = 8;
  unit.Decrease_SkillCount(5);
  EXPECT_EQ(unit.SkillActCount, 8);
  unit.SkillActCount = 2;
  unit.Decrease_SkillCount(3);
  EXPECT_EQ(unit.SkillActCount, 5);
  // Cuts beyond the skill count put the limit below zero: the count stays at zero, where the
  // unit fires its skill at once.
  hub->Buff_8_SkillCut = static_cast<float>(unit.SkillMaxCount) + 2.5f;
  unit.Decrease_SkillCount(1);
  EXPECT_EQ(unit.SkillActCount, 0);
}

TEST_F(TowerTest, StarRaisesStopAtFive) {
  Tower& unit = Place(kDeck[0], 4, 0);
  const float range = unit.fRange;
  unit.LevelUp_Value(3);
  EXPECT_EQ(unit.TowerStar, 5);
  EXPECT_FLOAT_EQ(unit.fRange, range);  // a gift of stars does not recompute figures
  unit.LevelUpTower();
  EXPECT_EQ(unit.TowerStar, 5);
  unit.TowerStarUpTower(5);
  EXPECT_FLOAT_EQ(unit.fRange, 2.0f + 1.0f);
}

TEST_F(TowerTest, SelectionShowsTheRangeRingAtTheRange) {
  Tower& unit = Place(kDeck[0], 1, 0);
  unit.SelectOn();
  EXPECT_TRUE(unit.Range->ActiveSelf());
  EXPECT_FLOAT_EQ(unit.Range_Out->LocalScale().x, unit.fRange * 0.5f);
  unit.SelectOff();
  EXPECT_FALSE(unit.Range->ActiveSelf());
}

}  // namespace
