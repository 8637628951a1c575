// The magic units 07 to 11 on units built as the game builds them: the streak of 07, the magnet
// of 08, Jay's burst, Veer's neighbour haste and Bolt's rods, with the figures of their rules.
#include <gtest/gtest.h>

#include "battle/board/Bullet.h"
#include "battle/board/Explosion_Magnetic.h"
#include "battle/units/Bolt_Rod.h"
#include "battle/units/Magic_Unique_Fixture.h"
#include "battle/units/Tower_07.h"
#include "battle/units/Tower_08.h"
#include "battle/units/Tower_09.h"
#include "battle/units/Tower_10.h"
#include "battle/units/Tower_11.h"
#include "battle/units/Tower_8_Skill.h"

class MagicUnitsTest : public Magic_Unique_Fixture {};

// Shot n in a row at one monster books the attack plus (n - 1) times the skill share, so the third
// books att + 2 * share. A change of target starts the count again, and returning to the first
// monster does not bring its old streak back.
TEST_F(MagicUnitsTest, RepeatShotsAtOneMonsterStackTheSkillAttackAndAnotherMonsterResetsIt) {
  auto& unit = PlaceAt<Tower_07>(CardOf(7), 5);
  Hit_Monster& first = MakeMonster(Near(unit, 1.2f));
  unit.Start_Shot();
  const float att = unit.Att;
  const float share = Row(CardOf(7)).Att_SkillBase;  // star 1, level 1, power 1
  // Shots come about every fSpeed + 0.1 seconds; the window covers five of them, with 0.05 to
  // spare so that rounding to frames cannot drop the last.
  const std::vector<float> streak = Bookings(first, 5 * (unit.fSpeed + 0.1) + 0.05);
  ASSERT_EQ(streak.size(), 5u);
  for (size_t k = 0; k < streak.size(); ++k)
    EXPECT_FLOAT_EQ(streak[k], att + static_cast<float>(k) * share) << "shot " << k + 1;

  // A nearer monster takes the next shot: the attack alone; back at the first, alone again.
  Hit_Monster& second = MakeMonster(Near(unit, 0.6f));
  const std::vector<float> switched = Bookings(second, unit.fSpeed + 0.15);
  ASSERT_EQ(switched.size(), 1u);
  EXPECT_FLOAT_EQ(switched[0], att);
  // Off screen, the nearer monster is no longer a target, so the unit turns back to the first.
  second.InScreen = false;
  const std::vector<float> back = Bookings(first, unit.fSpeed + 0.15);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_FLOAT_EQ(back[0], att);
}

// The streak is counted when the unit fires, not when a projectile leaves. Three shots at one
// monster leave PowerValue at 2, because the first adds nothing, and Att_Skill at twice the base
// share.
TEST_F(MagicUnitsTest, TheStreakAdvancesEvenWhenNoProjectileIsFreeAndThePanelShowsTheStackedHit) {
  auto& unit = PlaceAt<Tower_07>(CardOf(7), 5);
  Hit_Monster& monster = MakeMonster(Near(unit, 1.2f));
  // Marking every bullet as in use leaves none to launch, so nothing can be booked.
  for (auto& bullet : unit.Bullet_List) bullet->Use = true;
  unit.Start_Shot();
  Run(3 * (unit.fSpeed + 0.1) + 0.05);
  EXPECT_EQ(monster.booked, 0.0f);
  EXPECT_FLOAT_EQ(unit.PowerValue, 2.0f);
  EXPECT_EQ(unit.BeforeTarget.Get(), &monster);
  EXPECT_FLOAT_EQ(unit.Att_Skill, 2.0f * Row(CardOf(7)).Att_SkillBase);
}

// Two damage figures are kept apart here: the shot deals the plain attack when it arrives, and the
// swirl it leaves carries Att_Skill.
TEST_F(MagicUnitsTest, TheMagnetShotStrikesForTheAttackAndItsSwirlPullsWithTheSkillAttack) {
  auto& unit = PlaceAt<Tower_08>(CardOf(8), 5);
  Hit_Monster& monster = MakeMonster(Near(unit, 1.2f));
  int& skills = CountSkills(unit);
  // The target is set by hand because Start_Skill is called directly, without the shot loop that
  // would otherwise choose one.
  unit.Target = &monster;
  unit.Start_Skill();
  EXPECT_EQ(skills, 1);
  EXPECT_EQ(monster.booked, 0.0f) << "the magnet shot books nothing";
  Run(1.0);
  EXPECT_FLOAT_EQ(monster.taken, unit.Att);
  EXPECT_EQ(monster.hits, 1);
  ASSERT_TRUE(unit.Skill_Explosion);
  EXPECT_TRUE(unit.Skill_Explosion->Use);
  EXPECT_FLOAT_EQ(unit.Skill_Explosion->Att, unit.Att_Skill);
  EXPECT_NEAR(unit.Skill_Explosion->object().Position().x, monster.object().Position().x, 1e-4)
      << "the swirl starts at the monster, not where the shot was";
}

// The skill event does not depend on a hit: it is raised even when there is no target, and the
// skill bullet then stays inactive.
TEST_F(MagicUnitsTest, AMagnetSkillWithoutItsTargetRaisesTheEventAndFiresNothing) {
  auto& unit = PlaceAt<Tower_08>(CardOf(8), 5);
  int& skills = CountSkills(unit);
  unit.Target.Reset();
  unit.Start_Skill();
  EXPECT_EQ(skills, 1);
  EXPECT_FALSE(unit.Skill_Bullet->ActiveSelf());
}

TEST_F(MagicUnitsTest, JaysBurstDividesTheIntervalForThreeSecondsAndItsShotsDoNotFillTheGauge) {
  // The card row is changed before the unit is placed, so whatever the unit takes from it on
  // arrival already has the new figures: a divisor of 2 and a gauge of two shots.
  Row(CardOf(9)).Ability_Base = 2.0f;
  Row(CardOf(9)).SkillCount = 2;
  auto& unit = PlaceAt<Tower_09>(CardOf(9), 5);
  MakeMonster(Near(unit, 1.2f));
  const float interval = unit.fSpeed;
  // The gauge starts full at 2 of 2, so the skill comes after one interval and the ready time,
  // without waiting for shots to fill it.
  unit.SkillActCount = 2;
  unit.Start_Shot();
  Run(interval + 0.15 + Tower_Template::kSkillReadySeconds);
  EXPECT_TRUE(unit.bSkillTime);
  EXPECT_FLOAT_EQ(unit.fSpeed, interval / 2.0f);
  Run(2.0);
  EXPECT_EQ(unit.SkillActCount, 0) << "burst shots leave the gauge where the skill put it";
  // Together with the 2.0 seconds above this passes the three-second burst, so the normal interval
  // must be back.
  Run(1.2);
  EXPECT_FALSE(unit.bSkillTime);
  EXPECT_FLOAT_EQ(unit.fSpeed, interval);
  Run(2 * (interval + 0.1));
  EXPECT_GT(unit.SkillActCount, 0) << "counting resumes after the burst";
}

// Refreshing the panel, the ability and the speed outside a burst must not apply the divisor of 2.
// The gauge lock does not stop the counting either: two intervals give a count of 2.
TEST_F(MagicUnitsTest, JayCountsUnderAGaugeLockAndOpeningThePanelNeverSpeedsItUp) {
  Row(CardOf(9)).Ability_Base = 2.0f;
  auto& unit = PlaceAt<Tower_09>(CardOf(9), 5);
  MakeMonster(Near(unit, 1.2f));
  const float interval = unit.fSpeed;
  unit.bSelect = true;
  unit.SetInfoPanel();
  unit.SetSkillAbility();
  unit.SetSpeed();
  EXPECT_FLOAT_EQ(unit.fSpeed, interval);
  unit.bLockSkill = true;
  unit.Start_Shot();
  Run(2 * (interval + 0.1) + 0.05);
  EXPECT_EQ(unit.SkillActCount, 2);
}

// An ability of 0.2 becomes 20 percent and multiplies the neighbour's interval by 1 - 0.2 = 0.8.
// Rows are four tiles wide, so the neighbours of tile 5 are 1, 6, 9 and 4, while 0 and 10 touch it
// only at a corner. Tile 0, in a corner itself, has just 1 and 4.
TEST_F(MagicUnitsTest, VeersSkillHastensItsOrthogonalNeighboursForFiveSeconds) {
  Row(CardOf(10)).Ability_Base = 0.2f;
  struct Case {
    int veer;
    std::vector<int> neighbours;  // units that must be buffed
    std::vector<int> others;      // units that must not be
  };
  for (const Case& c : {Case{5, {1, 6, 9, 4}, {0, 10}}, Case{0, {1, 4}, {5}}}) {
    auto& veer = PlaceAt<Tower_10>(CardOf(10), c.veer);
    std::vector<Tower*> buffed, unbuffed;
    for (int tile : c.neighbours) buffed.push_back(&Place(Tower_Type::Tower_1, 1, tile));
    for (int tile : c.others) unbuffed.push_back(&Place(Tower_Type::Tower_1, 1, tile));
    Run(0.1);
    veer.Start_Skill();
    EXPECT_FLOAT_EQ(veer.Ability_Skill, 20.0f);
    for (Tower* unit : buffed) EXPECT_FLOAT_EQ(unit->Buff_Speed_Value, 0.8f) << c.veer;
    for (Tower* unit : unbuffed) EXPECT_FLOAT_EQ(unit->Buff_Speed_Value, 1.0f) << c.veer;
    EXPECT_FLOAT_EQ(veer.Buff_Speed_Value, 1.0f) << "never itself";
    Run(Tower_10::kBuffSeconds + 0.1);
    for (Tower* unit : buffed) EXPECT_FLOAT_EQ(unit->Buff_Speed_Value, 1.0f) << c.veer;
    // The units are cleared and a frame is run, because the next case uses some of the same tiles
    // again.
    units->Init();
    Frame();
  }
}

// The two buffs replace each other and do not multiply: 0.9 gives way to 0.8, not 0.72, and
// returns when the timed one ends. The lasting buff therefore has to be remembered while the haste
// runs.
TEST_F(MagicUnitsTest, WhenVeersHasteEndsALastingSpeedBuffHoldsAgain) {
  Row(CardOf(10)).Ability_Base = 0.2f;
  auto& veer = PlaceAt<Tower_10>(CardOf(10), 5);
  Tower& neighbour = Place(Tower_Type::Tower_1, 1, 6);
  Run(0.1);
  // A negative duration means the buff has no end of its own; it outlives the five seconds and
  // goes only with Buff_Off.
  neighbour.Buff_Speed_On(-1.0f, 10.0f);  // a fan's lasting buff
  const float lasting = neighbour.fSpeed;
  veer.Start_Skill();
  EXPECT_FLOAT_EQ(neighbour.Buff_Speed_Value, 0.8f);
  Run(Tower_10::kBuffSeconds + 0.1);
  EXPECT_FLOAT_EQ(neighbour.Buff_Speed_Value, 0.9f);
  EXPECT_FLOAT_EQ(neighbour.fSpeed, lasting);
  neighbour.Buff_Off();
  EXPECT_FLOAT_EQ(neighbour.Buff_Speed_Value, 1.0f);
}

// Each skill plants one rod on the next orthogonal side that has neither a unit nor a rod. With
// units on 1 and 9, Bolt on 5 gets rods on 6 and 4; with all four sides taken it gets none.
TEST_F(MagicUnitsTest, BoltPlantsRodsOnTheFirstFreeSideInTheOrderAboveRightBelowLeft) {
  struct Case {
    int bolt;
    std::vector<int> taken;  // tiles holding units
    std::vector<int> rods;   // tiles of the rods planted by successive skills
  };
  for (const Case& c : {Case{5, {}, {1, 6, 9, 4}}, Case{0, {}, {1, 4}}, Case{5, {1, 9}, {6, 4}},
                        Case{5, {1, 6, 9, 4}, {}}}) {
    auto& bolt = PlaceAt<Tower_11>(CardOf(11), c.bolt);
    for (int tile : c.taken) Place(Tower_Type::Tower_1, 1, tile);
    Run(0.1);
    // Four skills are as many as there are sides, so in the cases with fewer free sides the extra
    // calls must plant nothing.
    for (int n = 0; n < 4; ++n) bolt.Start_Skill();
    std::vector<int> planted;
    for (auto& rod : bolt.Rod_List)
      if (rod->Use) planted.push_back(rod->TileIdx);
    std::sort(planted.begin(), planted.end());
    std::vector<int> expected = c.rods;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(planted, expected) << "bolt on " << c.bolt;
    for (int tile : c.rods) EXPECT_TRUE(board->GetCheckBoltRod(0, tile)) << tile;
    for (auto& rod : bolt.Rod_List) {
      if (!rod->Use) continue;
      EXPECT_FLOAT_EQ(rod->Range, Tower_11::kRodRange);
      EXPECT_FLOAT_EQ(rod->Att, bolt.Att_Skill);
      EXPECT_NEAR(rod->object().Position().x, board->GetTilePos(0, rod->TileIdx).x, 1e-4);
    }
    // Removing Bolt must also release the tiles its rods held on the board, or later checks would
    // still find rods there.
    units->Init();
    Frame();
    for (int tile : c.rods) EXPECT_FALSE(board->GetCheckBoltRod(0, tile)) << "gone with Bolt";
  }
}

// The two skills plant on tile 1, above, and then tile 6, to the right. A unit landing on 1
// removes that rod and its mark on the board; moving Bolt to tile 10 removes the rest, since rods
// belong to the tile Bolt stood on.
TEST_F(MagicUnitsTest, ARodGoesWhenAUnitLandsOnItsTileAndAllGoWhenBoltChangesTile) {
  auto& bolt = PlaceAt<Tower_11>(CardOf(11), 5);
  bolt.Start_Skill();
  bolt.Start_Skill();
  ASSERT_TRUE(bolt.Rod_List[0]->Use);
  ASSERT_TRUE(bolt.Rod_List[1]->Use);
  Place(Tower_Type::Tower_1, 1, 1);
  EXPECT_FALSE(bolt.Rod_List[0]->Use);
  EXPECT_FALSE(board->GetCheckBoltRod(0, 1));
  EXPECT_TRUE(bolt.Rod_List[1]->Use) << "only the rod on that tile";
  bolt.ChangePos(0, 10);
  for (auto& rod : bolt.Rod_List) EXPECT_FALSE(rod->Use);
  EXPECT_FALSE(board->GetCheckBoltRod(0, 6));
}

TEST_F(MagicUnitsTest, AStarRaisesTheDamageOfPlantedRodsAndTheRodsPauseWithTheUnit) {
  auto& bolt = PlaceAt<Tower_11>(CardOf(11), 5);
  bolt.Start_Skill();
  Bolt_Rod& rod = *bolt.Rod_List[0];
  const float planted = rod.Att;
  // The rod is already planted, so its damage must be brought up to the new Att_Skill without
  // planting it again.
  bolt.TowerStarUpTower(2);
  EXPECT_GT(rod.Att, planted);
  EXPECT_FLOAT_EQ(rod.Att, bolt.Att_Skill);
  Run(1.0);  // the star-up restarts the shots, and the rods with them

  // The monster stands half a unit from the rod on tile 1, within its reach. It appears only now,
  // and the shots stop before another frame runs, so no earlier strike can count.
  Hit_Monster& monster = MakeMonster(board->GetTilePos(0, 1) + glm::vec3(0.5f, 0.0f, 0.0f));
  bolt.Stop_Shot();
  Run(1.5);
  EXPECT_EQ(monster.taken, 0.0f) << "no strikes while the unit's shots are stopped";
  bolt.Start_Shot();
  // The window is short enough for a single strike, which is why the damage equals rod.Att
  // exactly.
  Run(0.3);
  EXPECT_FLOAT_EQ(monster.taken, rod.Att);
}

// A stun silences the rods for its whole length, whatever restarts the unit's shots meanwhile
// (a wave start, a drop back on its tile); its countdown sets them striking again.
TEST_F(MagicUnitsTest, TheRodsStayQuietThroughTheUnitsStun) {
  auto& bolt = PlaceAt<Tower_11>(CardOf(11), 5);
  bolt.Start_Skill();
  Bolt_Rod& rod = *bolt.Rod_List[0];
  Run(1.0);
  Hit_Monster& monster = MakeMonster(board->GetTilePos(0, 1) + glm::vec3(0.5f, 0.0f, 0.0f));
  bolt.StunTower(2.0f);
  // Restarting the shots during the stun must not wake the rods early.
  bolt.Start_Shot();
  // This stops 0.2 seconds short of the stun's end. The next 0.6 seconds carry on to 2.4, past the
  // end but with time for just one strike.
  Run(1.8);
  EXPECT_EQ(monster.taken, 0.0f) << "a rod struck while its unit was stunned";
  Run(0.6);
  EXPECT_FLOAT_EQ(monster.taken, rod.Att);
}

// A shot has to recognise its target by the object itself, not by its name. The two kinds also
// differ in booking: the skill bullet of card 8 books nothing at launch, while the ordinary bullet
// of card 9 books its 25 at once.
TEST_F(MagicUnitsTest, SkillShotsStrikeOnlyTheirOwnTargetWhateverTheOthersAreNamed) {
  struct Case {
    int card;
    bool books;  // the damage is booked at launch
  };
  for (const Case& c : {Case{CardOf(8), false}, Case{CardOf(9), true}}) {
    auto& unit = PlaceAt<Tower_Template>(c.card, 5);
    Bullet* shot = c.card == CardOf(8) ? unit.Skill_Bullet->GetComponent<Bullet>()
                                       : unit.Bullet_List.front().Get();
    ASSERT_NE(shot, nullptr);
    // A stranger of the same name stands between the unit and the target.
    Hit_Monster& stranger = MakeMonster(Near(unit, 0.9f), true, "Monster");
    Hit_Monster& target = MakeMonster(Near(unit, 1.8f), true, "Monster");
    // The bullet is switched on and aimed by hand, so the test chooses the target and the damage
    // itself.
    shot->object().SetActive(true);
    shot->SetTarget(unit.object().Position(), target, 25.0f);
    EXPECT_EQ(target.booked, c.books ? 25.0f : 0.0f) << c.card;
    Run(1.5);
    EXPECT_EQ(stranger.taken, 0.0f) << c.card;
    EXPECT_FLOAT_EQ(target.taken, 25.0f) << c.card;
    EXPECT_FALSE(shot->Use);
    units->Init();
    // Clearing the units does not remove the monsters, so both are taken off screen to keep them
    // from being targets in the next case.
    stranger.InScreen = target.InScreen = false;
    Frame();
  }
}
