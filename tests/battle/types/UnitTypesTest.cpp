// The unit template's shot loops and the skills of unit types 00 to 05, run on units built as
// the game builds them.
#include <gtest/gtest.h>

#include <functional>

#include "battle/board/Bullet.h"
#include "battle/board/Bullet_Poison.h"
#include "battle/board/Effect_Explosion.h"
#include "battle/types/Types_Fixture.h"
#include "battle/units/Tower_01.h"
#include "battle/units/Tower_02.h"
#include "battle/units/Tower_03.h"
#include "battle/units/Tower_04.h"
#include "battle/units/Tower_05.h"
#include "battle/units/Tower_06.h"
#include "battle/units/Tower_1_Skill.h"
#include "battle/units/Tower_2_Skill.h"
#include "battle/units/Tower_4_Skill.h"
#include "engine/tween/Tweens.h"

namespace {

// Counts the shots in use. The handle is tested before Use is read, so an empty pool slot counts
// as 0 instead of being dereferenced.
int InFlight(const std::vector<engine::Handle<Bullet>>& pool) {
  int n = 0;
  for (const auto& b : pool) n += b && b->Use;
  return n;
}

int Playing(const std::vector<engine::Handle<Effect_Explosion>>& pool) {
  int n = 0;
  for (const auto& e : pool) n += e && e->Use;
  return n;
}

}  // namespace

class UnitTypesTest : public Types_Fixture {};

TEST_F(UnitTypesTest, ShootsTheNearestMonsterInRangeAfterEachInterval) {
  auto& unit = PlaceShooting<Tower_02>(1);
  Hit_Monster& far = MakeMonster(Near(unit, 1.5f), true, "Monster");
  Hit_Monster& near = MakeMonster(Near(unit, -1.0f), true, "Monster");
  Hit_Monster& outside = MakeMonster(Near(unit, 3.0f));
  // The closest of the four at 0.5, but Hide takes it out of a plain shot's choice, so near at 1.0
  // is the expected target.
  Hit_Monster& hidden = MakeMonster(Near(unit, 0.5f));
  hidden.Hide = true;
  Run(unit.fSpeed - 0.05);
  EXPECT_EQ(InFlight(unit.Bullet_List), 0) << "nothing before the interval";
  Run(0.3);
  // A shot books its damage on the monster when it is launched and deals it on arrival, so booked
  // shows the choice of target before anything has landed.
  EXPECT_GT(near.booked, 0.0f);
  EXPECT_EQ(far.booked + outside.booked + hidden.booked, 0.0f);
  Run(1.0);
  EXPECT_EQ(near.taken, unit.Att) << "the shot hits its own target, past the others";
  EXPECT_EQ(far.taken + outside.taken + hidden.taken, 0.0f);
}

TEST_F(UnitTypesTest, ShotsFillTheGaugeAndAFullGaugeFiresTheSkillInsteadOfAShot) {
  // With two shots to a full gauge, the first shot must show 1 / 2 = 0.5 on the bar, and the third
  // cycle becomes the skill.
  Row(1).SkillCount = 2;
  auto& unit = PlaceShooting<Tower_02>(1);
  Hit_Monster& monster = MakeMonster(Near(unit, 0.8f));
  int skills = 0;
  hub->Ac_TowerSkill.Subscribe(&unit, std::function<void()>([&] { ++skills; }));
  Run(unit.fSpeed + 0.2);
  EXPECT_EQ(unit.SkillActCount, 1);
  EXPECT_FLOAT_EQ(unit.Tr_SkillGage->LocalScale().y, 0.5f);
  Run(unit.fSpeed + 0.1);
  EXPECT_EQ(unit.SkillActCount, 2);
  // Kept before the skill cycle. If booked is unchanged afterwards, no plain shot was launched
  // alongside the skill.
  const float shot_damage = monster.booked;
  // The third cycle readies the skill, waits a second and lays the smoke; no shot is fired.
  Run(unit.fSpeed + 0.15 + Tower_Template::kSkillReadySeconds);
  EXPECT_EQ(skills, 1);
  EXPECT_EQ(unit.SkillActCount, 0);
  EXPECT_FLOAT_EQ(unit.Tr_SkillGage->LocalScale().y, 0.0f);
  EXPECT_EQ(monster.booked, shot_damage);
  EXPECT_TRUE(unit.Skill_Bullet->ActiveSelf());
  // The two plain shots account for two hits, so a third can only come from the smoke.
  EXPECT_GT(monster.hits, 2) << "the smoke's first tick lands at once";
}

TEST_F(UnitTypesTest, TheSkillThresholdTruncatesTheCutAndTheGaugeNeverDividesByZero) {
  struct Case {
    float cut;
    int shots;
    int threshold;
    float bar;
  };
  // The cut is taken from a base of 10. A cut of 1.5 leaves 8.5: the threshold truncates to 8
  // while the bar still divides by 8.5, so 8 shots show about 0.94. A cut of 10 leaves 0 and the
  // bar is simply full; a cut of 12 would leave -2, and the threshold stays at 0.
  for (const Case& c : {Case{0.0f, 5, 10, 0.5f}, Case{1.5f, 8, 8, 8.0f / 8.5f},
                        Case{10.0f, 0, 0, 1.0f}, Case{12.0f, 3, 0, 1.0f}}) {
    hub->Buff_8_SkillCut = c.cut;
    auto& unit = PlaceShooting<Tower_04>(3);
    unit.SkillActCount = c.shots;
    unit.SetSkillGage();
    EXPECT_EQ(unit.SkillThreshold(), c.threshold) << c.cut;
    EXPECT_FLOAT_EQ(unit.Tr_SkillGage->LocalScale().y, c.bar) << c.cut;
    // PlaceShooting puts its unit on tile 5 each time, so the old unit has to be gone before the
    // next case.
    units->Select_DeleteTower(unit);
    Frame();
  }
}

TEST_F(UnitTypesTest, WithNoShotNeededEveryCycleWithATargetIsASkill) {
  // A cut of 10 brings this unit's threshold to 0, so its empty gauge already counts as full and
  // the first cycle goes to the skill.
  hub->Buff_8_SkillCut = 10.0f;
  auto& unit = PlaceShooting<Tower_04>(3);
  Hit_Monster& monster = MakeMonster(Near(unit, 0.8f));
  Run(unit.fSpeed + 0.15 + Tower_Template::kSkillReadySeconds);
  EXPECT_EQ(InFlight(unit.Bullet_List), 0);
  EXPECT_EQ(monster.booked, 0.0f);
  Run(0.5);
  EXPECT_FLOAT_EQ(monster.frozen, unit.Ability_Skill);
  EXPECT_FLOAT_EQ(monster.taken, unit.Att_Skill);
}

TEST_F(UnitTypesTest, AFrostShardWhoseTargetLeftTheScreenFreezesNothing) {
  auto& unit = PlaceShooting<Tower_04>(3);
  Hit_Monster& monster = MakeMonster(Near(unit, 1.8f));
  auto* shard = unit.Skill_Bullet->GetComponent<Tower_4_Skill>();
  unit.Skill_Bullet->SetActive(true);
  shard->SetTarget_Stun(unit.object().Position(), monster, 30.0f, 2.0f);
  // The target leaves after the launch, so this covers the check made in flight, not the choice of
  // a target.
  monster.InScreen = false;
  Frame();
  EXPECT_FALSE(shard->Use);
  EXPECT_EQ(monster.frozen, 0.0f);
  EXPECT_EQ(Playing(unit.Explosion_List), 1) << "the impact shows where the shard vanished";
}

TEST_F(UnitTypesTest, PoisonSmokeTicksThreeTimesOnMonstersOnScreenInside) {
  auto& unit = PlaceShooting<Tower_02>(1);
  Frame();
  // The smoke is laid 3 above the unit and driven by hand. The exact hit counts below leave no
  // room for plain shots landing on these monsters.
  const glm::vec3 spot = Near(unit, 0.0f) + glm::vec3(0.0f, 3.0f, 0.0f);
  Hit_Monster& inside = MakeMonster(spot + glm::vec3(0.5f, 0.0f, 0.0f));
  Hit_Monster& away = MakeMonster(spot + glm::vec3(2.0f, 0.0f, 0.0f));
  Hit_Monster& hidden_entry = MakeMonster(spot, false);
  auto* smoke = unit.Skill_Bullet->GetComponent<Tower_2_Skill>();
  unit.Skill_Bullet->SetActive(true);
  smoke->Start_Smoke(spot, 4.0f, 1.2f);
  Frame();
  EXPECT_EQ(inside.hits, 1);
  // Added after the first tick, so it can meet just the second and third: one hit at the next
  // check, two at the last.
  Hit_Monster& late = MakeMonster(spot + glm::vec3(0.0f, -0.4f, 0.0f));
  Run(1.5);
  EXPECT_EQ(inside.hits, 2);
  EXPECT_EQ(late.hits, 1) << "a monster that walks in is hurt by the ticks still to come";
  Run(0.7);
  EXPECT_EQ(inside.hits, 3);
  EXPECT_EQ(late.hits, 2);
  EXPECT_EQ(away.hits + hidden_entry.hits, 0);
  // Three ticks of 4.0 each.
  EXPECT_FLOAT_EQ(inside.taken, 12.0f);
  EXPECT_TRUE(unit.Skill_Bullet->ActiveSelf());
  // The runs add up to 1.5 + 0.7 + 0.9 = 3.1 s, just past the smoke's 3 s.
  Run(0.9);
  EXPECT_FALSE(unit.Skill_Bullet->ActiveSelf()) << "gone 3 s after it was laid";
  EXPECT_EQ(inside.hits, 3);
}

TEST_F(UnitTypesTest, TheSmokeStaysWhereItWasLaidWhenItsUnitMoves) {
  auto& unit = PlaceShooting<Tower_02>(1);
  Frame();
  // As a child of the unit the smoke would be dragged along by the move below.
  EXPECT_NE(unit.Skill_Bullet->Parent(), &unit.object());
  unit.Skill_Bullet->SetPosition({1.0f, 1.0f, 0.0f});
  unit.object().SetPosition({-3.0f, 0.0f, 0.0f});
  EXPECT_EQ(unit.Skill_Bullet->Position(), glm::vec3(1.0f, 1.0f, 0.0f));
  // A handle copied before the unit is deleted, since the unit's own member goes with the unit.
  // The handle tests false once its object is destroyed, where a raw pointer would dangle.
  engine::Handle<engine::Object> smoke = unit.Skill_Bullet;
  units->Select_DeleteTower(unit);
  Frame();
  EXPECT_FALSE(smoke) << "the smoke goes with its unit";
}

TEST_F(UnitTypesTest, PetesBurstFiresItsWholeAbilityCount) {
  struct Case {
    float ability;
    int shots;
  };
  // The ability is cut to a whole number: 2.5 fires 2 shots, and 0 or -1 fires none. The skill
  // event still comes once in each case.
  for (const Case& c : {Case{3.0f, 3}, Case{2.5f, 2}, Case{0.0f, 0}, Case{-1.0f, 0}}) {
    Row(0).Ability_Base = c.ability;
    auto& unit = PlaceShooting<Tower_01>(0);
    Hit_Monster& monster = MakeMonster(Near(unit, 2.0f));
    int skills = 0;
    hub->Ac_TowerSkill.Subscribe(&unit, std::function<void()>([&] { ++skills; }));
    // Start_Skill is called directly here, so the figures are worked out from the changed card row
    // and the target is set by hand beforehand.
    unit.SetSkillAbility();
    unit.SetSkillAtt();
    unit.Target = &monster;
    unit.Start_Skill();
    Run(1.0);
    EXPECT_EQ(skills, 1) << c.ability;
    EXPECT_FLOAT_EQ(monster.booked, c.shots * unit.Att_Skill) << c.ability;
    units->Select_DeleteTower(unit);
    // Taken off the field so that the next case's unit cannot pick this monster.
    monster.object().SetActive(false);
    Frame();
  }
}

// The lesson's burst raises the skill event per shot and ends once its counter reaches or
// passes the ability, so a fraction rounds up and nothing fires at 0.
TEST_F(UnitTypesTest, TheLessonsBurstCountsEachShotAndEndsWhenItsCounterPassesTheAbility) {
  // This rule switches the burst from one event for the whole skill to one event per shot.
  hub->rules.Skill_Event_Per_Burst_Shot = true;
  struct Case {
    float ability;
    int shots;
  };
  // With 2.5 the counter goes 1, 2, 3 and stops at 3, the first value not below 2.5. With 0.4 it
  // stops after 1, and with 0 it has reached the ability before the first shot.
  for (const Case& c : {Case{3.0f, 3}, Case{2.5f, 3}, Case{0.4f, 1}, Case{0.0f, 0}}) {
    Row(0).Ability_Base = c.ability;
    auto& unit = PlaceShooting<Tower_01>(0);
    Hit_Monster& monster = MakeMonster(Near(unit, 2.0f));
    int skills = 0;
    hub->Ac_TowerSkill.Subscribe(&unit, std::function<void()>([&] { ++skills; }));
    unit.SetSkillAbility();
    unit.SetSkillAtt();
    unit.Target = &monster;
    unit.Stop_Shot();  // the burst alone: no plain shots beside it
    unit.Start_Skill();
    Run(1.5);
    EXPECT_EQ(skills, c.shots) << c.ability;
    EXPECT_FLOAT_EQ(monster.booked, c.shots * unit.Att_Skill) << c.ability;
    units->Select_DeleteTower(unit);
    monster.object().SetActive(false);
    Frame();
  }
}

TEST_F(UnitTypesTest, ASkillShotStrikesOnlyItsOwnTargetAndIsHeldAfterAHit) {
  auto& unit = PlaceShooting<Tower_01>(0);
  unit.Stop_Shot();
  // Pooled monsters share object names; only identity tells the target.
  Hit_Monster& target = MakeMonster(Near(unit, 0.0f) + glm::vec3(0, 3, 0), true, "Monster_Normal");
  // Stands halfway on the straight line to the target and bears the same name, so the shot flies
  // through it and must tell the two apart by identity.
  Hit_Monster& stranger =
      MakeMonster(Near(unit, 0.0f) + glm::vec3(0, 1.5f, 0), true, "Monster_Normal");
  Tower_1_Skill& shot = *unit.SkillBullet_List.front();
  shot.object().SetActive(true);
  shot.SetTarget(unit.object().Position(), target, 9.0f);
  // Waits at most 120 frames and leaves on the frame of the hit, so the checks below still see the
  // shot during its hold.
  for (int frame = 0; frame < 120 && target.taken == 0.0f; ++frame) Frame();
  EXPECT_EQ(stranger.taken, 0.0f);
  EXPECT_FLOAT_EQ(target.taken, 9.0f);
  EXPECT_EQ(Playing(unit.SkillExplosion_List), 1);
  EXPECT_TRUE(shot.Use) << "held out of the pool for a moment after a hit";
  Run(Tower_1_Skill::kReuseDelay + 0.05);
  EXPECT_FALSE(shot.Use);
}

// Pete's star drifts in more slowly than a plain shot: its follow move takes 0.8 s.
TEST_F(UnitTypesTest, ASkillStarFollowsItsTargetAtItsOwnPace) {
  auto& unit = PlaceShooting<Tower_01>(0);
  unit.Stop_Shot();
  Hit_Monster& target = MakeMonster(Near(unit, 0.0f) + glm::vec3(0, 3, 0));
  Tower_1_Skill& shot = *unit.SkillBullet_List.front();
  shot.object().SetActive(true);
  const glm::vec3 start = unit.object().Position();
  shot.SetTarget(start, target, 9.0f);
  // Read before the frame runs, so the expected step starts from the same aim as the shot's own
  // step.
  const glm::vec3 aim = shot.Target_Pos->Position();
  Frame();
  const glm::vec3 expected =
      engine::tween::FollowStep(start, aim, Tower_1_Skill::kFollowTime, 1.0f / 60);
  // The target is straight above, so the step shows in y alone.
  EXPECT_NEAR(shot.object().Position().y, expected.y, 1e-4);
}

TEST_F(UnitTypesTest, ChainLightningStrikesEveryMonsterOnScreenInRangeHiddenOnesToo) {
  auto& unit = PlaceShooting<Tower_05>(4);
  Hit_Monster& a = MakeMonster(Near(unit, 1.0f));
  Hit_Monster& b = MakeMonster(Near(unit, -1.2f));
  b.Hide = true;
  Hit_Monster& off = MakeMonster(Near(unit, 0.5f), false);
  Hit_Monster& far = MakeMonster(Near(unit, 4.0f));
  Run(unit.fSpeed + 0.02);
  EXPECT_EQ(a.hits, 1);
  EXPECT_EQ(b.hits, 1);
  EXPECT_FLOAT_EQ(a.taken, unit.Att);
  EXPECT_EQ(off.hits + far.hits, 0);
  EXPECT_EQ(Playing(unit.Explosion_List), 2);
  EXPECT_EQ(unit.SkillActCount, 0) << "no gauge";
  // The clock is now at two intervals plus 0.02 s. A search pause longer than that between strikes
  // would push the second one out of the window.
  Run(unit.fSpeed);
  EXPECT_EQ(a.hits, 2) << "once per interval, with no search pause";
}

TEST_F(UnitTypesTest, VenomDropsCarryTheSkillAttackAsPoison) {
  hub->Buff_3_OddAtt = 2.0f;
  auto& star3 = PlaceShooting<Tower_06>(5, 3);
  Hit_Monster& monster = MakeMonster(Near(star3, 1.0f));
  Run(star3.fSpeed + 1.0);
  // The row's base 7 times star 3 times the odd-star factor 2 gives 42. The monster keeps the last
  // poison value it received, not a sum.
  EXPECT_FLOAT_EQ(monster.poison, 7.0f * 3 * 2.0f);
  EXPECT_FLOAT_EQ(monster.taken, star3.Att);
  EXPECT_EQ(star3.SkillActCount, 0) << "no gauge";
}

TEST_F(UnitTypesTest, TheGustPushesBackWithinTheRangeAndDealsNoDamage) {
  auto& unit = PlaceShooting<Tower_03>(2);
  Hit_Monster& inside = MakeMonster(Near(unit, 1.5f));
  Hit_Monster& outside = MakeMonster(Near(unit, 3.0f));
  unit.bRangeCut = true;  // a boss's range cut shrinks the gust too
  unit.Target = &inside;
  unit.Start_Skill();
  // The card's base ability is 3, and the range cut brings it to 2. The monster at 1.5 is
  // therefore still inside the gust and the one at 3.0 is not.
  EXPECT_FLOAT_EQ(unit.Ability_Skill, 2.0f);
  EXPECT_FLOAT_EQ(inside.knocked, unit.Att_Skill);
  EXPECT_FLOAT_EQ(unit.Att_Skill, 7.0f) << "no star factor on the base";
  EXPECT_EQ(outside.knocked, 0.0f);
  // The knock-back passes its damage separately from its distance, so this shows that the damage
  // part is 0.
  EXPECT_EQ(inside.taken, 0.0f);
}

TEST_F(UnitTypesTest, AStunStopsShootingUntilItsCountdownEnds) {
  auto& unit = PlaceShooting<Tower_02>(1);
  Hit_Monster& monster = MakeMonster(Near(unit, 0.8f));
  unit.StunTower(2.0f);
  Run(0.5);
  unit.Start_Shot();  // a wave starts during the stun
  // 0.5 + 1.3 = 1.8 s, still short of the 2 s stun: starting to shoot in the middle must not end
  // the stun early. The later run shows that shooting does resume once it is over.
  Run(1.3);
  EXPECT_EQ(monster.booked, 0.0f);
  Run(unit.fSpeed + 0.5);
  EXPECT_GT(monster.booked, 0.0f);
}
