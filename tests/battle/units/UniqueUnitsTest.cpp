// The unique units 12 to 16 on units built as the game builds them: Chen's group mode, Lulu's
// volley, Roccon's mines, Lava's fuel and Gear's chains, with the figures of their rules.
#include <gtest/gtest.h>

#include "battle/board/Bullet.h"
#include "battle/board/Explosion_Splash.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/units/Magic_Unique_Fixture.h"
#include "battle/units/Roccon_Mine.h"
#include "battle/units/Roccon_MineShot.h"
#include "battle/units/Tower_12.h"
#include "battle/units/Tower_13.h"
#include "battle/units/Tower_14.h"
#include "battle/units/Tower_15.h"
#include "battle/units/Tower_16.h"
#include "battle/units/Unit_Catalog.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"

// The fixture gives these cards a skill attack base of 7 and an ability base of 3; the figures
// expected below come from those unless a test changes the row.
class UniqueUnitsTest : public Magic_Unique_Fixture {};

TEST_F(UniqueUnitsTest, GroupModeHoldsForEveryChenWhileExactlyTwoFiveOrNineStand) {
  std::vector<Tower_12*> chens;
  for (int count = 1; count <= 10; ++count) {
    chens.push_back(&PlaceAt<Tower_12>(CardOf(12), count - 1));
    const bool group = count == 2 || count == 5 || count == 9;
    // Earlier units are checked again after each placement, because the newcomer changes the mode
    // of all: the two that entered it at count 2 must leave it at 3.
    for (Tower_12* chen : chens) EXPECT_EQ(chen->bActiveChen, group) << count << " Chens";
  }
}

TEST_F(UniqueUnitsTest, GroupModeShortensTheIntervalByTheSkillAttackAndSplashesAroundTheTarget) {
  auto& a = PlaceAt<Tower_12>(CardOf(12), 5);
  EXPECT_FLOAT_EQ(a.fSpeed, 1.0f);
  auto& b = PlaceAt<Tower_12>(CardOf(12), 6);
  ASSERT_TRUE(a.bActiveChen);
  // The skill attack is the card's base without a star multiple: 7 %.
  EXPECT_FLOAT_EQ(a.Att_Skill, 7.0f);
  // 7 % off an interval of 1.0 second gives 0.93.
  EXPECT_FLOAT_EQ(a.fSpeed, 0.93f);
  auto& c = PlaceAt<Tower_12>(CardOf(12), 7);
  EXPECT_FALSE(b.bActiveChen);
  units->Select_DeleteTower(c);
  // The test asks for the recount itself after the removal, which brings the count from three back
  // to two and the mode back on.
  units->CheckChenCount();
  ASSERT_TRUE(a.bActiveChen);

  Hit_Monster& target = MakeMonster(Near(a, 1.0f));
  Hit_Monster& around = MakeMonster(Near(a, 2.0f));
  // 3.5 straight up from the target's spot, just outside the splash radius of 3.
  Hit_Monster& far = MakeMonster(Near(a, 1.0f) + glm::vec3(0.0f, 3.5f, 0.0f));
  a.Target = &target;
  Frame();
  a.ExplosionEffect_Play(target.object().Position());
  EXPECT_FLOAT_EQ(around.taken, a.Att) << "radius is the skill ability, 3";
  EXPECT_EQ(target.taken, 0.0f) << "the target is spared: the shot struck it already";
  EXPECT_EQ(far.taken, 0.0f);
  int in_use = 0;
  for (auto& e : a.SkillExplosion_List) in_use += e->Use;
  EXPECT_EQ(in_use, 1);
}

TEST_F(UniqueUnitsTest, InGroupModeShotsComeFromTheSecondPool) {
  auto& a = PlaceAt<Tower_12>(CardOf(12), 5);
  PlaceAt<Tower_12>(CardOf(12), 6);
  MakeMonster(Near(a, 1.0f));
  a.Start_Shot();
  // 0.93 + 0.15 is 1.08 seconds: longer than one firing interval and well short of two, so a
  // single shot is expected.
  Run(a.fSpeed + 0.15);
  int group = 0, plain = 0;
  for (auto& bullet : a.SkillBullet_List) group += bullet->Use;
  for (auto& bullet : a.Bullet_List) plain += bullet->Use;
  EXPECT_EQ(group, 1);
  EXPECT_EQ(plain, 0);
}

TEST_F(UniqueUnitsTest, LulusVolleyFiresOneSkillShotPerStarTwoTenthsApart) {
  for (int star : {1, 3, 5}) {
    auto& unit = PlaceAt<Tower_13>(CardOf(13), 5, star);
    Hit_Monster& monster = MakeMonster(Near(unit, 1.0f));
    // This is a reference to the fixture's counter, reset to zero here, so it keeps rising while
    // the volley runs.
    int& skills = CountSkills(unit);
    unit.Target = &monster;
    unit.SetSkillAtt();
    const float shot = unit.Att_Skill;
    unit.Start_Skill();
    // Star five takes four gaps of 0.2 seconds, so 0.85 seconds just covers its last shot; star
    // one needs only the 0.05 of slack.
    const std::vector<float> volley = Bookings(monster, (star - 1) * 0.2 + 0.05);
    // The first shot books at once, before the frames that follow.
    EXPECT_EQ(volley.size() + 1, static_cast<size_t>(star)) << star;
    EXPECT_FLOAT_EQ(monster.booked, shot * static_cast<float>(star)) << star;
    EXPECT_EQ(skills, star) << "one skill event per step";
    Run(1.0);
    EXPECT_EQ(Bookings(monster, 0.5).size(), 0u) << "the volley has ended";
    // Clears the units so that the next star can use tile 5 again, and takes the old monster off
    // screen so that it plays no part in the next round.
    units->Init();
    monster.InScreen = false;
    Frame();
  }
}

TEST_F(UniqueUnitsTest, RocconLobsAMineThatArmsAndBlastsEveryMonsterOnScreenNearIt) {
  auto& pools = world.CreateObject("Skill").AddComponent<Skill_Ctr>();
  // The builder must be set before the Roccon is placed, since placing it is what adds a mine to
  // the pool.
  pools.Pre_Mine = BuildRocconMine;
  auto& unit = PlaceAt<Tower_14>(CardOf(14), 5);
  ASSERT_EQ(pools.Mine_List.size(), 1u) << "each Roccon placed adds a mine";
  unit.Start_Skill();
  ASSERT_TRUE(unit.MineShot->ActiveSelf());
  Run(Lob_Shot::kFlightSeconds + 0.05);
  EXPECT_FALSE(unit.MineShot->ActiveSelf());
  auto* mine = pools.Mine_List[0]->GetComponent<Roccon_Mine>();
  ASSERT_TRUE(mine->Use);
  EXPECT_FALSE(mine->Install);
  unit.SetSkillAtt();
  EXPECT_FLOAT_EQ(mine->Att, unit.Att_Skill);
  const glm::vec3 at = mine->object().Position();

  Hit_Monster& early = MakeMonster(at + glm::vec3(3.0f, 0.0f, 0.0f));
  // The monster is made to one side and tagged first, then moved, so that it already carries the
  // tag when it reaches the mine.
  early.object().SetTag("Monster");
  early.object().SetPosition(at);
  Run(0.2);
  EXPECT_EQ(early.taken, 0.0f) << "not armed in its first half second";
  // It has to be gone before the mine arms, or it could set the mine off itself. At 5 units it
  // also stays clear of the later blast.
  early.object().SetPosition(at + glm::vec3(5.0f, 0.0f, 0.0f));
  Run(Field_Mine::kArmSeconds);
  ASSERT_TRUE(mine->Install);

  Hit_Monster& near = MakeMonster(at + glm::vec3(1.2f, 0.0f, 0.0f));
  // Nearer to the mine than the monster that is hurt at 1.2, so being off screen is what spares
  // this one, not its distance.
  Hit_Monster& hidden = MakeMonster(at + glm::vec3(-1.0f, 0.0f, 0.0f), false);
  Hit_Monster& far = MakeMonster(at + glm::vec3(0.0f, 2.5f, 0.0f));
  Hit_Monster& walker = MakeMonster(at + glm::vec3(3.0f, 0.0f, 0.0f));
  walker.object().SetTag("Monster");
  walker.object().SetPosition(at);
  Run(0.1);
  EXPECT_FLOAT_EQ(walker.taken, mine->Att) << "the one that set it off is hurt too";
  EXPECT_FLOAT_EQ(near.taken, mine->Att);
  EXPECT_EQ(hidden.taken + far.taken, 0.0f);
  // The mine disarms with the blast but remains in use until its return time has passed.
  EXPECT_FALSE(mine->Install);
  Run(Field_Mine::kReturnSeconds + 0.05);
  EXPECT_FALSE(mine->Use) << "back in the pool";
}

TEST_F(UniqueUnitsTest, LavaBurnsTwentyShotsOfFallingAttackThenFallsSilentUntilAStarRefuelsIt) {
  auto& unit = PlaceAt<Tower_15>(CardOf(15), 5);
  Hit_Monster& monster = MakeMonster(Near(unit, 1.0f));
  const float full = unit.Att;
  unit.Start_Shot();
  // Time for 22 shots, each with 0.1 second of slack, so a shot beyond the twentieth would have
  // room to show.
  const std::vector<float> shots = Bookings(monster, 22 * (unit.fSpeed + 0.1));
  ASSERT_EQ(shots.size(), 20u);
  // Each shot loses 5 % of the full attack: the first (k = 0) carries all of it, the eleventh
  // half, the twentieth 5 %.
  for (size_t k = 0; k < shots.size(); ++k)
    EXPECT_NEAR(shots[k], full * (1.0f - 0.05f * static_cast<float>(k)), 1e-3) << k + 1;
  EXPECT_EQ(unit.GageCount, 0);
  EXPECT_EQ(unit.Att, 0.0f);
  unit.TowerStarUpTower(2);
  EXPECT_EQ(unit.GageCount, Tower_15::kFuel);
  unit.SetAtt();
  const float star_two = unit.Att;
  EXPECT_GT(star_two, full);
  // The star-up restarts its shots by itself.
  const std::vector<float> refuelled = Bookings(monster, 2.5);
  // Only the first shot is compared with the full figure, because those after it have already
  // burnt fuel.
  ASSERT_FALSE(refuelled.empty());
  EXPECT_FLOAT_EQ(refuelled[0], star_two) << "full attack again";
}

// The end of a drag repaints every unit white; Lava's fuel look must come back all the same,
// on the figure with its clips (the flame on its head) and on one without (the body's tone).
TEST_F(UniqueUnitsTest, LavaKeepsShowingItsFuelAfterADrag) {
  hub->bStartWave = true;
  for (const bool clips : {true, false}) {
    SCOPED_TRACE(clips ? "with clips" : "without clips");
    // The root counts while the unit is being built: under the fixture's own root no clips are
    // found and LavaAni stays empty. It is put back right after the placement.
    if (clips) engine::Assets::SetRoot(old_root_);  // the shipped clips
    auto& unit = PlaceAt<Tower_15>(CardOf(15), clips ? 5 : 6);
    engine::Assets::SetRoot(root_);
    ASSERT_EQ(static_cast<bool>(unit.LavaAni), clips);
    // Half the fuel, which selects the middle look, so neither a full nor an empty gauge can pass
    // for it.
    unit.GageCount = 10;
    unit.SetAtt();
    Run(0.1);
    unit.ReturnOrigin();  // as a drop that changes nothing does
    Run(1.0);
    if (clips) {
      EXPECT_EQ(unit.LavaAni->CurrentState(), "Idle_2");
      const auto* flame =
          unit.Tower_Body->object().Find("Flame")->GetComponent<engine::SpriteRenderer>();
      EXPECT_LT(flame->GetColor().g, 0.5f) << "the low flame burns red";
    } else {
      // The drag's white would leave red at 1, so 0.8 shows that the fuel tone was painted again.
      EXPECT_FLOAT_EQ(unit.Tower_Body->GetColor().r, 0.8f);
    }
  }
}

TEST_F(UniqueUnitsTest, LavasSplashHurtsTheMonstersAroundWithHalfItsAttackNow) {
  auto& unit = PlaceAt<Tower_15>(CardOf(15), 5);
  Hit_Monster& target = MakeMonster(Near(unit, 1.0f));
  Hit_Monster& around = MakeMonster(Near(unit, 2.0f));
  // At ten shots left the attack is half of full, so the splash comes to a quarter of the full
  // attack.
  unit.GageCount = 10;
  unit.SetAtt();
  unit.Target = &target;
  Frame();
  unit.ExplosionEffect_Play(target.object().Position());
  EXPECT_FLOAT_EQ(around.taken, unit.Att * 0.5f);
  EXPECT_EQ(target.taken, 0.0f);
}

TEST_F(UniqueUnitsTest, GearChainsJoinThroughSharedEdgesAndRaiseEachMembersAttack) {
  // Replaces the fixture's 3 before any gear is built. Each further member adds 10 %, so a chain
  // of three gives 1 + 2 * 0.1 = 1.2 times the attack.
  Row(CardOf(16)).Ability_Base = 0.1f;
  auto& a = PlaceAt<Tower_16>(CardOf(16), 4);
  const float alone = a.Att;
  EXPECT_EQ(a.GearCount, 1);
  auto& b = PlaceAt<Tower_16>(CardOf(16), 5);
  auto& c = PlaceAt<Tower_16>(CardOf(16), 6);
  // Tiles run four to a line: 4, 5 and 6 are neighbours in one, while 11 lies in the next line and
  // one step further along.
  auto& diagonal = PlaceAt<Tower_16>(CardOf(16), 11);
  for (Tower_16* unit : {&a, &b, &c}) {
    EXPECT_EQ(unit->GearCount, 3);
    EXPECT_FLOAT_EQ(unit->Att, alone * 1.2f);
  }
  EXPECT_EQ(diagonal.GearCount, 1) << "tile 11 touches tile 6 only at a corner";
  EXPECT_FLOAT_EQ(diagonal.Att, alone);

  // Taking out the middle of the line leaves two units alone.
  units->Select_DeleteTower(b);
  // No recount is asked for here: the removal and one frame must be enough to split the chain.
  // From here on b is not read again.
  Frame();
  EXPECT_EQ(a.GearCount, 1);
  EXPECT_EQ(c.GearCount, 1);
  EXPECT_FLOAT_EQ(c.Att, alone);
}
