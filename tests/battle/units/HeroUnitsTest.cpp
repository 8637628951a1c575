// The hero and legend unit types (300 to 313) on stage 1-1's battle scene: each skill with its
// stated effect, on the Parts' own figures where they give them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "battle/board/Info_Panel.h"
#include "battle/board/Meteo.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/units/Arron_Skill.h"
#include "battle/units/Baron_Skill.h"
#include "battle/units/Bullet_Bill.h"
#include "battle/units/Frank_Mine.h"
#include "battle/units/Frank_MineShot.h"
#include "battle/units/Hero_Fixture.h"
#include "battle/units/Kail_Skill.h"
#include "battle/units/Sael_Skill.h"
#include "battle/units/SparkCloud.h"
#include "battle/units/Tower_17.h"
#include "battle/units/Tower_18.h"
#include "battle/units/Tower_19.h"
#include "battle/units/Tower_20.h"
#include "battle/units/Tower_21.h"
#include "battle/units/Tower_22.h"
#include "battle/units/Tower_23.h"
#include "battle/units/Tower_24.h"
#include "battle/units/Tower_25.h"
#include "battle/units/Tower_26.h"
#include "battle/units/Tower_27.h"
#include "battle/units/Tower_28.h"
#include "battle/units/Tower_29.h"
#include "battle/units/Tower_30.h"
#include "data/Player_Manager.h"
#include "engine/tween/Tweens.h"
#include "lobby/LanguageManager.h"

namespace {

// Picks the active members of a pool that carry a T, skipping empty handles. The pointers are
// plain ones, valid only as long as the pool's objects live.
template <class T>
std::vector<T*> Alive(const std::vector<engine::Handle<engine::Object>>& pool) {
  std::vector<T*> found;
  for (const auto& member : pool)
    if (member && member->ActiveSelf())
      if (T* item = member->GetComponent<T>()) found.push_back(item);
  return found;
}

// The skill objects of kind T that stand under the scene's container "Etc".
template <class T>
std::vector<T*> UnderEtc(engine::World& world) {
  std::vector<T*> found;
  // With no such container the list stays empty instead of failing, so tests that need an object
  // first assert that the count is 1.
  if (engine::Object* etc = world.FindObject("Etc")) etc->GetComponentsInChildren(found, true);
  return found;
}

template <class T>
int CountLive(engine::World& world) {
  return static_cast<int>(UnderEtc<T>(world).size());
}

}  // namespace

class HeroUnitsTest : public Hero_Fixture {};

// ---------------------------------------------------------------------------------------------
// Figures

TEST_F(HeroUnitsTest, SkillFiguresFollowEachTypesFormula) {
  // The two factors differ, so using the wrong one for a star count gives a wrong figure instead
  // of passing by chance.
  hub->Buff_2_EvenAtt = 1.2f;
  hub->Buff_3_OddAtt = 1.5f;
  struct Case {
    Tower_Type type;
    int star;
    // Expected from the card row: skill attack, skill ability.
    std::function<float(const core::Tower_Info&)> att, ability;
  };
  const auto none = [](const core::Tower_Info&) { return 0.0f; };
  const auto per_star = [](int star, float factor) {
    // Star and factor are captured by value because the returned function is called after per_star
    // has ended.
    return [star, factor](const core::Tower_Info& c) { return c.Att_SkillBase * star * factor; };
  };
  const auto base_ability = [](const core::Tower_Info& c) { return c.Ability_Base; };
  const Case cases[] = {
      // Frank's traps deal the plain attack; his skill figures stay 0.
      {Tower_Type::Tower_17, 3, none, none},
      {Tower_Type::Tower_18, 3, per_star(3, 1.5f), base_ability},
      {Tower_Type::Tower_19, 2, per_star(2, 1.2f), base_ability},
      // Arron's ability: the card's base plus one per star above the first.
      {Tower_Type::Tower_20, 3, per_star(3, 1.5f),
       [](const core::Tower_Info& c) { return c.Ability_Base + 2.0f; }},
      {Tower_Type::Tower_21, 3, per_star(3, 1.5f), none},
      {Tower_Type::Tower_22, 4, none, none},
      // Fan: no star term on the interval cut; the range gain is the base per star.
      {Tower_Type::Tower_23, 3, [](const core::Tower_Info& c) { return c.Att_SkillBase * 1.5f; },
       [](const core::Tower_Info& c) { return c.Ability_Base * 3.0f; }},
      {Tower_Type::Tower_26, 1, per_star(1, 1.0f), base_ability},
      // Sael: no star term on the slow, the odd factor still applies.
      {Tower_Type::Tower_27, 5, [](const core::Tower_Info& c) { return c.Att_SkillBase * 1.5f; },
       base_ability},
      {Tower_Type::Tower_28, 2, none, none},
      {Tower_Type::Tower_29, 3, none, none},
      {Tower_Type::Tower_30, 2, none, base_ability},
  };
  for (const Case& c : cases) {
    Tower& unit = Place<Tower>(c.type, c.star);
    // Both figures are worked out on request, after the factors above were set, so no skill has to
    // run. For star 3 with the odd factor that is base * 3 * 1.5, which is 4.5 times the base.
    unit.SetSkillAtt();
    unit.SetSkillAbility();
    const core::Tower_Info& row = Card(c.type);
    EXPECT_FLOAT_EQ(unit.Att_Skill, c.att(row)) << int(c.type);
    EXPECT_FLOAT_EQ(unit.Ability_Skill, c.ability(row)) << int(c.type);
    hub->Tower_Ctr->Select_DeleteTower(unit);
    Frame();
  }
}

// ---------------------------------------------------------------------------------------------
// 300 Frank

TEST_F(HeroUnitsTest, FrankThrowsATrapEachIntervalThatArmsAndBlastsOnce) {
  auto& frank = Place<Tower_17>(Tower_Type::Tower_17);
  // Taken as a reference so that it goes on counting as later skill events arrive; a copy would
  // stay at its first value.
  int& skills = CountSkills();
  frank.Start_Shot();
  EXPECT_EQ(frank.Bullet_List.size(), 0u) << "no projectiles of its own";
  Run(frank.fSpeed + 0.05f);
  EXPECT_EQ(skills, 1) << "every throw is a skill use, with no monster anywhere";
  EXPECT_TRUE(frank.MineShot->ActiveSelf());
  // The thrown stone and the trap are separate objects: the stone is hidden on landing, and a trap
  // from the shared pool appears in its place, not yet armed.
  Run(Lob_Shot::kFlightSeconds);
  EXPECT_FALSE(frank.MineShot->ActiveSelf());
  auto traps = Alive<Frank_Mine>(Skill_Ctr::inst->Nail_List);
  ASSERT_EQ(traps.size(), 1u);
  Frank_Mine& trap = *traps.front();
  EXPECT_FALSE(trap.Install);
  Run(Field_Mine::kArmSeconds + 0.05f);
  EXPECT_TRUE(trap.Install);
  EXPECT_EQ(skills, 1) << "the next throw waits for the landing and a full interval";

  const glm::vec3 at = trap.object().Position();
  Probe_Monster& trigger = MakeMonster(at);
  Probe_Monster& beside = MakeMonster(at + glm::vec3(1.3f, 0.0f, 0.0f));
  // At 1.0 it lies within the blast's 1.5 but is off screen, so it is spared. The one at 2.2 is
  // simply out of reach.
  Probe_Monster& hidden = MakeMonster(at + glm::vec3(0.0f, 1.0f, 0.0f), false);
  Probe_Monster& far = MakeMonster(at + glm::vec3(0.0f, -2.2f, 0.0f));
  Run(0.1f);
  EXPECT_FLOAT_EQ(trigger.taken, frank.Att);
  EXPECT_FLOAT_EQ(beside.taken, frank.Att) << "the blast reaches 1.5 around the trap";
  EXPECT_EQ(hidden.hits + far.hits, 0);
  // The trap disarms with the blast but stays in use until its return time has passed, so it
  // cannot be taken from the pool while it is still showing.
  EXPECT_FALSE(trap.Install);
  Run(0.5f);
  EXPECT_EQ(trigger.hits, 1) << "a trap blasts once";
  Run(Field_Mine::kReturnSeconds);
  EXPECT_FALSE(trap.Use);
}

TEST_F(HeroUnitsTest, FrankThrowsNothingBetweenWavesButATrapInFlightStillLands) {
  auto& frank = Place<Tower_17>(Tower_Type::Tower_17);
  int& skills = CountSkills();
  frank.Start_Shot();
  Run(frank.fSpeed + 0.05f);
  ASSERT_EQ(skills, 1);
  // The wave ends with the stone still in the air. The landing must go through and lay the trap,
  // but it must not start the next throw.
  hub->bStartWave = false;
  frank.Stop_Shot();
  Run(Lob_Shot::kFlightSeconds + 3.0f);
  EXPECT_EQ(Alive<Frank_Mine>(Skill_Ctr::inst->Nail_List).size(), 1u);
  EXPECT_EQ(skills, 1) << "the landing starts no cycle outside a wave";
}

// ---------------------------------------------------------------------------------------------
// 301 Spark

TEST_F(HeroUnitsTest, SparksCloudPulsesThreeTimesOnTheMonstersUnderIt) {
  auto& spark = Place<Tower_18>(Tower_Type::Tower_18);
  Probe_Monster& target = MakeMonster(Near(spark, 1.0f));
  // Filled by hand so that the first cycle is the skill. The run below then covers the interval, a
  // short margin for the target search, and the wait while the skill is readied.
  spark.SkillActCount = spark.SkillThreshold();
  spark.Start_Shot();
  Run(spark.fSpeed + 0.15f + Tower_Template::kSkillReadySeconds);
  ASSERT_EQ(CountLive<SparkCloud>(*world), 1);
  // The first pulse comes as the cloud forms, so one stun is already counted here and the next two
  // seconds bring the other two.
  EXPECT_EQ(target.stuns, 1);
  EXPECT_FLOAT_EQ(target.stun_time, spark.Ability_Skill);
  EXPECT_FLOAT_EQ(target.taken, spark.Att_Skill);
  // Joins after the first pulse and can meet two of the three. At 0.5 from the cloud it is within
  // the reach of 1, while outside at 1.4 is not.
  Probe_Monster& late = MakeMonster(target.object().Position() + glm::vec3(0.5f, 0.0f, 0.0f));
  Probe_Monster& outside = MakeMonster(target.object().Position() + glm::vec3(1.4f, 0.0f, 0.0f));
  Run(2.0f);
  EXPECT_EQ(target.stuns, 3);
  EXPECT_EQ(late.stuns, 2) << "one who walks in meets the pulses still to come";
  EXPECT_EQ(outside.stuns, 0) << "the pulse reaches 1 around the cloud";
  Run(1.0f);
  EXPECT_EQ(CountLive<SparkCloud>(*world), 0) << "gone 3 s after it formed";
}

// ---------------------------------------------------------------------------------------------
// 302 Bill

// Bill's soul shot closes in at a plain projectile's pace: its follow move takes 0.6 s.
TEST_F(HeroUnitsTest, BillsSoulShotFollowsLikeAPlainShot) {
  auto& bill = Place<Tower_19>(Tower_Type::Tower_19);
  bill.Stop_Shot();
  Probe_Monster& target = MakeMonster(Near(bill, 0.0f, 1.5f));
  auto* shot = bill.SkillBullet->GetComponent<Bullet_Bill>();
  bill.SkillBullet->SetActive(true);
  const glm::vec3 start = bill.object().Position();
  shot->SetTarget(start, target, 33.0f);
  // The aim is the shot's own target point, read before the frame so that the expected step begins
  // where the shot's does.
  const glm::vec3 aim = shot->Target_Pos->Position();
  Frame();
  const glm::vec3 expected =
      engine::tween::FollowStep(start, aim, Homing_Shot::kPlainFollowTime, 1.0f / 60);
  EXPECT_NEAR(shot->object().Position().x, expected.x, 1e-4);
  EXPECT_NEAR(shot->object().Position().y, expected.y, 1e-4);
}

TEST_F(HeroUnitsTest, BillsSoulShotPaysTheWholeAbilityInSouls) {
  struct Case {
    float ability;
    int souls;
  };
  // The ability is cut to whole souls, not rounded: 2.9 pays 2 and 0.4 pays nothing, though the
  // hit deals its full damage in each case.
  for (const Case& c : {Case{2.9f, 2}, Case{5.0f, 5}, Case{0.4f, 0}}) {
    auto& bill = Place<Tower_19>(Tower_Type::Tower_19);
    bill.Stop_Shot();
    Probe_Monster& target = MakeMonster(Near(bill, 0.0f, 1.5f));
    auto* shot = bill.SkillBullet->GetComponent<Bullet_Bill>();
    bill.SkillBullet->SetActive(true);
    // Set by hand because the shot is launched here without the unit's skill. It has to be in
    // place before the hit pays out.
    shot->Gold = c.ability;
    // Gold carries over between cases, so each one measures its own gain.
    const int before = hub->Ingame_Gold;
    shot->SetTarget(bill.object().Position(), target, 33.0f);
    for (int f = 0; f < 120 && target.hits == 0; ++f) Frame();
    EXPECT_FLOAT_EQ(target.taken, 33.0f) << c.ability;
    EXPECT_EQ(hub->Ingame_Gold - before, c.souls) << c.ability;
    EXPECT_FALSE(shot->Use);
    hub->Tower_Ctr->Select_DeleteTower(bill);
    target.object().SetActive(false);
    Frame();
  }
}

TEST_F(HeroUnitsTest, BillsSkillWithoutATargetOrLosingItPaysNothing) {
  auto& bill = Place<Tower_19>(Tower_Type::Tower_19);
  int& skills = CountSkills();
  const int before = hub->Ingame_Gold;
  // With no monster the event is still raised, but no shot is launched. Arron's skill differs:
  // without a target it raises no event.
  bill.Start_Skill();
  EXPECT_EQ(skills, 1) << "the skill event comes even with no monster in range";
  EXPECT_FALSE(bill.SkillBullet->ActiveSelf());
  Probe_Monster& target = MakeMonster(Near(bill, 0.0f, 2.0f));
  bill.Start_Skill();
  ASSERT_TRUE(bill.SkillBullet->ActiveSelf());
  // The target goes off screen in flight: the shot must end itself, dealing no damage and paying
  // no souls.
  target.InScreen = false;
  Run(1.0f);
  EXPECT_EQ(target.hits, 0);
  EXPECT_EQ(hub->Ingame_Gold, before);
  EXPECT_FALSE(bill.SkillBullet->GetComponent<Bullet_Bill>()->Use);
}

// ---------------------------------------------------------------------------------------------
// 303 Arron

TEST_F(HeroUnitsTest, ArronLoosesOneArrowPerStarInAFan) {
  for (int star : {1, 3, 5}) {
    auto& arron = Place<Tower_20>(Tower_Type::Tower_20, star);
    arron.Stop_Shot();
    // Far enough that the turned arrows pass it by.
    Probe_Monster& target = MakeMonster(Near(arron, 0.0f, 3.0f));
    arron.Start_Skill();
    int flying = 0;
    for (const auto& arrow : arron.SkillBullet_List) flying += arrow->Use;
    EXPECT_EQ(flying, star);
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    // The straight arrow comes first, then a pair at 15 degrees and a pair at 30. A star 3 unit
    // therefore uses the first three entries and a star 5 unit all five.
    const float degrees[] = {0.0f, 15.0f, -15.0f, 30.0f, -30.0f};
    for (int i = 0; i < star; ++i) {
      const glm::vec3 dir = arron.SkillBullet_List[static_cast<size_t>(i)]->Dir;
      // Angle from straight up, signed by the cross product and positive to the right. A direction
      // of about (-0.26, 0.97) gives -15, and the negation below turns it into +15, a turn to the
      // left.
      const float turned = glm::degrees(std::atan2(dir.x * up.y - dir.y * up.x, glm::dot(dir, up)));
      EXPECT_NEAR(-turned, degrees[i], 0.01f) << star << " arrow " << i;
    }
    Run(0.3f);
    // At a distance of 3, an arrow turned by 15 degrees passes about 0.78 to the side, so the
    // damage comes from the straight one alone.
    EXPECT_FLOAT_EQ(target.taken, arron.Att_Skill) << "the straight arrow hits once";
    hub->Tower_Ctr->Select_DeleteTower(arron);
    target.object().SetActive(false);
    Frame();
  }
}

TEST_F(HeroUnitsTest, AnArrowPiercesEveryMonsterOnItsLineAndEndsAtTheWall) {
  auto& arron = Place<Tower_20>(Tower_Type::Tower_20, 1);
  arron.Stop_Shot();
  std::vector<Probe_Monster*> line;
  for (float dy : {1.0f, 2.0f, 3.0f}) line.push_back(&MakeMonster(Near(arron, 0.0f, dy)));
  arron.Start_Skill();
  Arron_Skill& arrow = *arron.SkillBullet_List.front();
  Run(0.5f);
  for (Probe_Monster* m : line) EXPECT_EQ(m->hits, 1);
  // Three hits have not used it up: an arrow goes on after a hit and ends at the wall.
  EXPECT_TRUE(arrow.Use);
  Run(2.0f);
  EXPECT_FALSE(arrow.Use) << "the wall beyond the field ends it";
}

TEST_F(HeroUnitsTest, ArronWithNoTargetForHisSkillKeepsTheGaugeFull) {
  auto& arron = Place<Tower_20>(Tower_Type::Tower_20, 2);
  int& skills = CountSkills();
  const int full = arron.SkillThreshold();
  arron.SkillActCount = full;
  arron.Start_Skill();
  EXPECT_EQ(skills, 0);
  // The gauge is emptied by the skill itself and not before it, so a try without a target costs
  // nothing and can be repeated when a monster comes.
  EXPECT_EQ(arron.SkillActCount, full);
  MakeMonster(Near(arron, 1.0f));
  arron.Start_Skill();
  EXPECT_EQ(skills, 1);
  EXPECT_EQ(arron.SkillActCount, 0);
}

TEST_F(HeroUnitsTest, ArronShootsTheMonsterHeChoseBeforeTheInterval) {
  auto& arron = Place<Tower_20>(Tower_Type::Tower_20);
  Probe_Monster& first = MakeMonster(Near(arron, 2.0f));
  arron.Start_Shot();
  // Long enough for the target to be chosen while first stands alone. The closer monster appears
  // after that, and the shot must keep to the earlier choice.
  Run(0.15f);
  Probe_Monster& nearer = MakeMonster(Near(arron, 0.5f));
  Run(arron.fSpeed);
  EXPECT_GT(first.booked, 0.0f);
  EXPECT_EQ(nearer.booked, 0.0f);
}

// ---------------------------------------------------------------------------------------------
// 304 Hilda

TEST_F(HeroUnitsTest, HildasBlowHitsEveryMonsterInRangeHiddenOrOffScreen) {
  auto& hilda = Place<Tower_21>(Tower_Type::Tower_21);
  hilda.Stop_Shot();
  int& skills = CountSkills();
  Probe_Monster& seen = MakeMonster(Near(hilda, 1.0f));
  Probe_Monster& hidden = MakeMonster(Near(hilda, -1.0f));
  hidden.Hide = true;
  // Neither Hide nor being off screen protects from the blow; distance alone decides, as the
  // monster half a unit beyond the range shows.
  Probe_Monster& off_screen = MakeMonster(Near(hilda, 0.0f, 1.2f), false);
  Probe_Monster& outside = MakeMonster(Near(hilda, hilda.fRange + 0.5f));
  hilda.Start_Skill();
  EXPECT_EQ(skills, 1) << "the event comes before any damage";
  EXPECT_EQ(seen.hits, 0);
  // The damage falls after the swing and then the strike delay, so both must pass, with a small
  // margin, before it is checked.
  Run(Tower_21::kSwingToBlow + Tower_21::kStrikeDelay + 0.05f);
  hilda.SetSkillAtt();
  for (Probe_Monster* m : {&seen, &hidden, &off_screen}) EXPECT_FLOAT_EQ(m->taken, hilda.Att_Skill);
  EXPECT_EQ(outside.hits, 0);
  EXPECT_EQ(hilda.Ability_Skill, 0.0f);
}

// ---------------------------------------------------------------------------------------------
// 305 Jim, 311 seedling, 312 G33

TEST_F(HeroUnitsTest, PlainShootersNeverFillAGauge) {
  for (Tower_Type type : {Tower_Type::Tower_22, Tower_Type::Tower_28, Tower_Type::Tower_29}) {
    Tower_Template& unit = Place<Tower_Template>(type, 2);
    Probe_Monster& target = MakeMonster(Near(unit, 1.0f));
    unit.Start_Shot();
    // A cycle is the interval plus about 0.1 s of target search. Three of them fit with 0.05 s to
    // spare, and a cycle given up to a skill would leave fewer than three shots.
    Run(3.0f * (unit.fSpeed + 0.1f) + 0.05f);
    EXPECT_EQ(unit.SkillActCount, 0) << int(type);
    EXPECT_FALSE(unit.Tr_SkillGage) << int(type);
    // Uses booked, which counts at launch, because the third shot may still be in flight.
    EXPECT_FLOAT_EQ(target.booked, 3.0f * unit.Att) << int(type) << ": a shot every interval";
    hub->Tower_Ctr->Select_DeleteTower(unit);
    target.object().SetActive(false);
    Frame();
  }
}

// ---------------------------------------------------------------------------------------------
// 306 Fan

TEST_F(HeroUnitsTest, FanBuffsItsNeighboursUntilItLeaves) {
  Player_Manager::inst->SelectDeck = 0;
  Player_Manager::inst->Deck_1 = {int(Tower_Type::Tower_23), 0, 1, 2, 3};
  // Tile 5 of the lower zone touches 4, 6 and 1; tile 0 is not its neighbour.
  std::vector<Tower*> around;
  for (int tile : {4, 6, 1}) around.push_back(&Place<Tower>(Tower_Type::Tower_22, 1, tile));
  Tower& away = Place<Tower>(Tower_Type::Tower_22, 1, 0);
  // The unit outside the Fan's reach has the same type and star as the buffed ones, so its range
  // serves as their plain range.
  const float range = away.fRange;
  auto& fan = Place<Tower_23>(Tower_Type::Tower_23, 3);
  EXPECT_EQ(fan.Bullet_List.size(), 0u);
  for (Tower* unit : around) {
    // The buff is a factor on the interval, so smaller means faster: a cut of 20, say, gives 0.8.
    EXPECT_FLOAT_EQ(unit->Buff_Speed_Value, (100.0f - fan.Att_Skill) * 0.01f);
    EXPECT_FLOAT_EQ(unit->fRange, range + fan.Ability_Skill);
  }
  EXPECT_FLOAT_EQ(away.Buff_Speed_Value, 1.0f);
  EXPECT_FLOAT_EQ(away.fRange, range);

  // A stronger timed buff takes over for its time, then the lasting one applies again.
  Tower& veered = *around.front();
  // Gives 0.5 for five seconds. When it runs out the value has to return to the Fan's factor and
  // not to 1, so the lasting buff must survive underneath the timed one.
  veered.Buff_Speed_On(5.0f, 50.0f);
  EXPECT_FLOAT_EQ(veered.Buff_Speed_Value, 0.5f);
  Run(5.2f);
  EXPECT_FLOAT_EQ(veered.Buff_Speed_Value, (100.0f - fan.Att_Skill) * 0.01f);

  int& skills = CountSkills();
  hub->Tower_Ctr->Select_DeleteTower(fan);
  Run(0.1f);
  // Both effects end with the Fan: the factor is back at 1 and the range at its plain value.
  for (Tower* unit : around) {
    EXPECT_FLOAT_EQ(unit->Buff_Speed_Value, 1.0f);
    EXPECT_FLOAT_EQ(unit->fRange, range);
  }
  EXPECT_EQ(skills, 0) << "its buffs are no skill use";
}

TEST_F(HeroUnitsTest, AUnitPlacedBesideAFanIsBuffedByTheFrameEnd) {
  Player_Manager::inst->SelectDeck = 0;
  Player_Manager::inst->Deck_1 = {int(Tower_Type::Tower_23), 0, 1, 2, 3};
  auto& fan = Place<Tower_23>(Tower_Type::Tower_23, 1);
  Tower& later = Place<Tower>(Tower_Type::Tower_22, 1, 6);
  // Checked directly after Place with no further run, so the new neighbour must already have its
  // buff when Place returns.
  EXPECT_FLOAT_EQ(later.Buff_Speed_Value, (100.0f - fan.Att_Skill) * 0.01f);
}

// ---------------------------------------------------------------------------------------------
// 307 Kail

TEST_F(HeroUnitsTest, KailsStoneCallsARockOntoTheRoutes) {
  auto& kail = Place<Tower_24>(Tower_Type::Tower_24);
  ASSERT_EQ(Skill_Ctr::inst->Rock_List.size(), 1u) << "each Kail placed adds one rock";
  kail.Stop_Shot();
  int& skills = CountSkills();
  kail.Start_Skill();
  EXPECT_EQ(skills, 1);
  Run(Lob_Shot::kFlightSeconds + 0.05f);
  auto rocks = Alive<Kail_Skill>(Skill_Ctr::inst->Rock_List);
  ASSERT_EQ(rocks.size(), 1u);
  kail.SetSkillAbility();
  // The rock's standing time is the skill's ability, worked out again just above so that both
  // sides come from the same card row.
  EXPECT_FLOAT_EQ(rocks.front()->Timer, kail.Ability_Skill);
  // Covers the fall, the standing time and 1.2 s for the fade, after which the rock is free for
  // another throw.
  Run(Kail_Skill::kFallSeconds + kail.Ability_Skill + 1.2f);
  EXPECT_FALSE(rocks.front()->Use) << "faded and back in the pool";
}

TEST_F(HeroUnitsTest, AMonsterInTwoRocksWalksOnOnlyWhenBothAreGone) {
  // Each Kail adds one rock to the pool, so two are placed to have a rock for each of the two
  // calls below.
  Place<Tower_24>(Tower_Type::Tower_24, 1, 4);
  Place<Tower_24>(Tower_Type::Tower_24, 1, 6);
  const glm::vec3 spot{0.0f, 6.0f, 0.0f};
  Probe_Monster& held = MakeMonster(spot);
  Skill_Ctr::inst->Set_Rock(spot + glm::vec3(-0.3f, 0.0f, 0.0f), 0.5f);
  Skill_Ctr::inst->Set_Rock(spot + glm::vec3(0.3f, 0.0f, 0.0f), 2.0f);
  Run(Kail_Skill::kFallSeconds + 0.1f);
  EXPECT_TRUE(held.MoveRock);
  // About 0.7 s after the fall: the first rock, set for 0.5 s, has ended and the second, set for 2
  // s, has not. Clearing the hold when any rock ends would free the monster too soon. The next run
  // goes past 2 s.
  Run(0.6f);
  EXPECT_TRUE(held.MoveRock) << "the second rock still stands";
  Run(1.5f);
  EXPECT_FALSE(held.MoveRock);
}

// ---------------------------------------------------------------------------------------------
// 308 Bella

TEST_F(HeroUnitsTest, BellasShowerStrikesEveryMonsterOnScreenTwentyTimes) {
  auto& bella = Place<Tower_25>(Tower_Type::Tower_25);
  ASSERT_EQ(Skill_Ctr::inst->Meteo_List.size(), 20u);
  bella.Stop_Shot();
  Probe_Monster& one = MakeMonster({-2.0f, 5.0f, 0.0f});
  Probe_Monster& two = MakeMonster({3.0f, -6.0f, 0.0f});
  // Off screen, so it must be missed although it is added to the spawner's list like the other
  // two.
  Probe_Monster& unseen = MakeMonster({0.0f, 9.0f, 0.0f}, false);
  // The meteors strike the spawner's monsters, wherever they are.
  for (Probe_Monster* m : {&one, &two, &unseen})
    hub->Monster_Ctr->NormalMonster_List.emplace_back(m);
  bella.Start_Skill();
  Run(20 * Skill_Ctr::kShowerInterval + Meteo::kFallTime + 0.3f);
  for (Probe_Monster* m : {&one, &two}) {
    EXPECT_EQ(m->hits, 20);
    // The skill attack is split over the twenty strikes, each dealing a twentieth. Adding them up
    // in floats leaves a small error, hence the tolerance.
    EXPECT_NEAR(m->taken, bella.Att_Skill, 0.01f);
  }
  EXPECT_EQ(unseen.hits, 0);
}

// ---------------------------------------------------------------------------------------------
// 309 Baron

TEST_F(HeroUnitsTest, BaronsSwordKillsOutrightAtItsWholeChance) {
  struct Case {
    float ability;
    int low, high;  // outright kills of 200 strikes
  };
  // The chance is cut to a whole percentage, so 0.9 never kills and 100 always does. 37.9 counts
  // as 37, about 74 kills in 200, and the bounds leave 24 on either side for chance.
  for (const Case& c : {Case{0.9f, 0, 0}, Case{100.0f, 200, 200}, Case{37.9f, 52, 98}}) {
    // The list starts at 0, so the row of Tower_26 is at index 25. It is changed before the unit
    // is placed.
    Data_Manager::inst->TowerInfo_List[25]->Ability_Base = c.ability;
    auto& baron = Place<Tower_26>(Tower_Type::Tower_26);
    baron.Stop_Shot();
    Probe_Monster& target = MakeMonster(Near(baron, 1.0f));
    for (int n = 0; n < 200; ++n) {
      baron.Start_Skill();
      // Each sword lands before the next is called, so the strikes are counted one by one.
      Run(Baron_Skill::kFallSeconds + 0.05f);
    }
    EXPECT_GE(target.kills, c.low) << c.ability;
    EXPECT_LE(target.kills, c.high) << c.ability;
    EXPECT_EQ(target.kills + target.hits, 200) << "each strike is a kill or plain damage";
    hub->Tower_Ctr->Select_DeleteTower(baron);
    target.object().SetActive(false);
    Run(1.0f);
  }
}

TEST_F(HeroUnitsTest, TheSwordStrikesItsMonsterWhereverItWalkedAndNoOther) {
  auto& baron = Place<Tower_26>(Tower_Type::Tower_26);
  baron.Stop_Shot();
  Probe_Monster& target = MakeMonster(Near(baron, 1.0f));
  baron.Start_Skill();
  ASSERT_EQ(CountLive<Baron_Skill>(*world), 1);
  // Moved while the sword is falling, and another monster takes the old spot. A strike aimed at
  // the place instead of the monster would hit the wrong one.
  target.object().SetPosition(Near(baron, -2.5f));
  Probe_Monster& standing = MakeMonster(Near(baron, 1.0f));
  Run(Baron_Skill::kFallSeconds + 0.05f);
  EXPECT_EQ(target.hits + target.kills, 1);
  EXPECT_EQ(standing.hits + standing.kills, 0);
  // The sword stays for a moment after its strike, and only then is its object gone.
  Run(Baron_Skill::kLinger);
  EXPECT_EQ(CountLive<Baron_Skill>(*world), 0);
}

// ---------------------------------------------------------------------------------------------
// 310 Sael

TEST_F(HeroUnitsTest, SaelsCloudFormsWhereHerShotLandsAndSlowsWhoEnters) {
  auto& sael = Place<Tower_27>(Tower_Type::Tower_27);
  sael.Stop_Shot();
  int& skills = CountSkills();
  sael.Start_Skill();
  EXPECT_EQ(skills, 1) << "no monster is needed";
  Run(Lob_Shot::kFlightSeconds + 0.05f);
  std::vector<Sael_Skill*> clouds = UnderEtc<Sael_Skill>(*world);
  ASSERT_EQ(clouds.size(), 1u);
  sael.SetSkillAtt();
  sael.SetSkillAbility();
  // Slow is a factor on speed, not the amount taken off: a skill attack of 30 gives 0.7.
  EXPECT_FLOAT_EQ(clouds.front()->Slow, 1.0f - sael.Att_Skill * 0.01f);
  Probe_Monster& walker = MakeMonster(clouds.front()->object().Position());
  Run(0.1f);
  EXPECT_FLOAT_EQ(walker.SwampSpeed, clouds.front()->Slow);
  EXPECT_FLOAT_EQ(walker.slow_factor, clouds.front()->Slow);
  EXPECT_FLOAT_EQ(walker.slow_time, 1.0f);
  // The walker has not moved out, so its speed can only be restored by the cloud letting it go as
  // it ends.
  Run(sael.Ability_Skill);
  EXPECT_TRUE(UnderEtc<Sael_Skill>(*world).empty()) << "gone after its seconds";
  EXPECT_FLOAT_EQ(walker.SwampSpeed, 1.0f) << "its end frees the monster inside";
}

TEST_F(HeroUnitsTest, AMonsterInTwoCloudsIsFreeOnlyWhenItHasLeftBoth) {
  auto& sael = Place<Tower_27>(Tower_Type::Tower_27);
  const glm::vec3 spot{0.0f, 6.0f, 0.0f};
  Probe_Monster& walker = MakeMonster(spot);
  sael.SetSkill(spot + glm::vec3(-0.5f, 0.0f, 0.0f));
  // Changed between the two calls, so the first cloud keeps the row's earlier figure and the
  // second gets 1 - 0.6 = 0.4. A cloud takes its slow when it is laid.
  Data_Manager::inst->TowerInfo_List[26]->Att_SkillBase = 60.0f;
  sael.SetSkill(spot + glm::vec3(0.5f, 0.0f, 0.0f));
  Run(0.1f);
  EXPECT_FLOAT_EQ(walker.SwampSpeed, 0.4f) << "of two clouds the slower counts";
  // Now 0.7 from the first cloud's centre and 1.7 from the second's. Leaving one must bring back
  // the other's factor and not full speed. The next move, 2.5 from the nearer centre, leaves both.
  walker.object().SetPosition(spot + glm::vec3(-1.2f, 0.0f, 0.0f));
  Run(0.1f);
  EXPECT_FLOAT_EQ(walker.SwampSpeed, 0.7f) << "left the slower, still in the other";
  walker.object().SetPosition(spot + glm::vec3(-3.0f, 0.0f, 0.0f));
  Run(0.1f);
  EXPECT_FLOAT_EQ(walker.SwampSpeed, 1.0f);
  EXPECT_FALSE(walker.bSwamp);
}

// ---------------------------------------------------------------------------------------------
// 313 MuMu

TEST_F(HeroUnitsTest, MuMuAddsTheWholeAbilityToItsNeighboursGauges) {
  // 2.9 adds 2 to a gauge, since the ability is cut to a whole number.
  Data_Manager::inst->TowerInfo_List[29]->Ability_Base = 2.9f;
  Tower& left = Place<Tower>(Tower_Type::Tower_18, 1, 4);
  Tower& right = Place<Tower>(Tower_Type::Tower_18, 1, 6);
  Tower& above = Place<Tower>(Tower_Type::Tower_18, 1, 1);
  Tower& away = Place<Tower>(Tower_Type::Tower_18, 1, 3);
  auto& mumu = Place<Tower_30>(Tower_Type::Tower_30, 1, 5);
  for (Tower* unit : {&left, &right, &above, &away}) unit->Stop_Shot();
  // One short of full, so the gain of 2 would overshoot; the gauge has to stop at its limit.
  right.SkillActCount = static_cast<int>(right.SkillCountLimit()) - 1;
  // Start_Skill is called directly, without the readying step that works out the ability in a
  // normal cycle, so it is done here.
  mumu.SetSkillAbility();
  int& skills = CountSkills();
  mumu.Start_Skill();
  EXPECT_EQ(skills, 1);
  EXPECT_EQ(left.SkillActCount, 2);
  EXPECT_EQ(above.SkillActCount, 2);
  EXPECT_EQ(right.SkillActCount, static_cast<int>(right.SkillCountLimit())) << "capped";
  EXPECT_EQ(away.SkillActCount, 0);
  EXPECT_EQ(mumu.SkillActCount, 0) << "it gains nothing itself";
}

TEST_F(HeroUnitsTest, MuMuReckonsItsAbilityAsItsSkillIsReadied) {
  auto& mumu = Place<Tower_30>(Tower_Type::Tower_30);
  MakeMonster(Near(mumu, 1.0f));
  mumu.SkillActCount = mumu.SkillThreshold();
  // Changed after the unit was placed and before its cycle begins. A figure kept from placement
  // would show the old value.
  Data_Manager::inst->TowerInfo_List[29]->Ability_Base = 7.0f;
  mumu.Start_Shot();
  // Ends soon after the skill is readied, so the ability has to be worked out at that step.
  Run(mumu.fSpeed + 0.15f);
  EXPECT_FLOAT_EQ(mumu.Ability_Skill, 7.0f);
}

// ---------------------------------------------------------------------------------------------
// Texts

TEST_F(HeroUnitsTest, EveryHeroHasANameAndASkillTextWithAllItsFiguresFilledIn) {
  LanguageManager* language = LanguageManager::Instance();
  ASSERT_NE(language, nullptr);
  for (int n = 17; n <= 30; ++n) {
    // Text numbers 17 to 30 stand for types 300 to 313, so 17 gives 300 and 30 gives 313.
    const auto type = static_cast<Tower_Type>(300 + n - 17);
    const std::string name = language->translate("Tower_" + std::to_string(n) + "_Name");
    EXPECT_FALSE(name.empty()) << n;
    // A key that comes back unchanged means there is no translation, so a non-empty answer is not
    // enough.
    EXPECT_NE(name, "Tower_" + std::to_string(n) + "_Name") << n;
    const std::string text = Info_Panel::SkillText(Card(type), 40.0f, 30.0f, 2.5f, 1.0f);
    EXPECT_FALSE(text.empty()) << n;
    // A brace left in the text is a placeholder that received no figure.
    EXPECT_EQ(text.find('{'), std::string::npos) << n << ": " << text;
  }
}
