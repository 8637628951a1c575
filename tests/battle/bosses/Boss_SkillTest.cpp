// Each boss's skill on the real stage 1-1, with the figures its rules state: what it does to the
// units on the board, to the goal, to itself and to the monsters around it.
#include <algorithm>
#include <functional>
#include <set>

#include "Boss_Fixture.h"
#include "battle/bosses/Boss_1_1.h"
#include "battle/bosses/Boss_1_3.h"
#include "battle/bosses/Boss_1_5.h"
#include "battle/bosses/Boss_2_5.h"
#include "battle/bosses/Boss_3_2.h"
#include "battle/bosses/Boss_3_3.h"
#include "battle/bosses/Boss_3_4.h"

namespace {

class Boss_SkillTest : public Boss_Fixture {};

struct Board_Case {
  const char* name;
  int boss;
  // True when the skill shows on `unit` right after the skill moment.
  std::function<bool(const Tower&)> hit;
  float lasts;  // seconds until every unit is itself again
};

TEST_F(Boss_SkillTest, BoardWideSkillsTouchEveryUnitForTheirTimeAndAShieldTakesTheBlow) {
  const std::vector<Board_Case> cases = {
      {"1_2 cuts the range to 2", k1_2,
       [](const Tower& u) { return u.bRangeCut && u.fRange == 2.0f; }, 5.0f},
      {"2_2 fixes the shot interval at 2 s", k2_2,
       [](const Tower& u) { return u.Fixed_Speed_Timer > 0.0f && u.fSpeed == 2.0f; }, 5.0f},
      {"2_3 locks the skill gauge", k2_3, [](const Tower& u) { return u.bLockSkill; }, 5.0f},
  };
  Summon(4);
  ASSERT_EQ(Units().size(), 4u);
  for (const Board_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tower& shielded = *Units().front();
    shielded.Shield = true;
    Stage_Boss& boss = Send(c.boss);
    SkillMoment(boss);
    EXPECT_FALSE(c.hit(shielded));
    EXPECT_FALSE(shielded.Shield);
    for (Tower* unit : Units()) EXPECT_EQ(c.hit(*unit), unit != &shielded);
    Run(c.lasts + 0.2f);
    for (Tower* unit : Units()) EXPECT_FALSE(c.hit(*unit));
    boss.KillMonster();
  }
}

TEST_F(Boss_SkillTest, Boss_1_1_StunsTheFiveNearestUnitsWithinSixForThreeSeconds) {
  Summon(15);
  auto& boss = Send<Boss_1_1>(k1_1);
  // Stand in the middle of the board, so that more than five units are in reach.
  glm::vec3 centre(0.0f);
  for (Tower* unit : Units()) centre += unit->object().Position();
  centre /= static_cast<float>(Units().size());
  boss.object().SetPosition(centre);
  std::vector<std::pair<float, Tower*>> by_distance;
  for (Tower* unit : Units())
    by_distance.emplace_back(glm::length(glm::vec2(unit->object().Position() - centre)), unit);
  std::sort(by_distance.begin(), by_distance.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  ASSERT_GT(by_distance.size(), 5u);
  ASSERT_LE(by_distance[5].first, Boss_1_1::kStunRadius);
  by_distance[1].second->Shield = true;  // a shield takes the blow and one of the five places
  SkillMoment(boss);
  EXPECT_FALSE(by_distance[1].second->Shield);
  for (size_t i = 0; i < by_distance.size(); ++i) {
    const bool stunned = by_distance[i].second->State == Tower_State::State_Stun;
    EXPECT_EQ(stunned, i < 5 && i != 1) << "unit " << i << " at " << by_distance[i].first;
  }
  Run(3.2f);
  for (Tower* unit : Units()) EXPECT_EQ(unit->State, Tower_State::State_Att);
}

// The search is an overlap with the units' colliders: a unit whose centre lies just outside the
// circle while its collider reaches in is stunned too.
TEST_F(Boss_SkillTest, Boss_1_1_StunsAUnitWhoseColliderReachesIntoTheCircle) {
  Summon(1);
  auto& boss = Send<Boss_1_1>(k1_1);
  Tower& unit = *Units().front();
  boss.object().SetPosition(unit.object().Position() +
                            glm::vec3(Boss_1_1::kStunRadius + 0.1f, 0.0f, 0.0f));
  SkillMoment(boss);
  EXPECT_EQ(unit.State, Tower_State::State_Stun);
  Run(3.2f + kPastClip);
  ASSERT_EQ(unit.State, Tower_State::State_Att);
  boss.object().SetPosition(unit.object().Position() +
                            glm::vec3(Boss_1_1::kStunRadius + 0.5f, 0.0f, 0.0f));
  SkillMoment(boss);
  EXPECT_EQ(unit.State, Tower_State::State_Att);
}

TEST_F(Boss_SkillTest, Boss_1_3_DestroysTheUnitItMarkedAndNoOtherWhenThatOneIsGone) {
  Summon(3);
  auto& boss = Send<Boss_1_3>(k1_3);
  boss.Start_Skill();
  ASSERT_TRUE(boss.Marked);
  const Tower* marked = boss.Marked.Get();
  Run(kPastMoment);
  ASSERT_EQ(Units().size(), 2u);
  for (Tower* unit : Units()) EXPECT_NE(unit, marked);

  // The marked unit leaves the board before the skill moment: nothing else is taken.
  Run(kPastClip - kPastMoment);
  boss.Start_Skill();
  ASSERT_TRUE(boss.Marked);
  Tower* gone = boss.Marked.Get();
  for (int i = 0; i < static_cast<int>(units->Tower_List.size()); ++i)
    if (units->Tower_List[i].Get() == gone) units->DestoryTower(i);
  Run(kPastMoment);
  EXPECT_EQ(Units().size(), 1u);
}

TEST_F(Boss_SkillTest, Boss_1_4_HealsATenthOfItsFullHealthAndNeverAboveIt) {
  Stage_Boss& boss = Send(k1_4);
  boss.TotalHp = 1000.0f;
  for (auto [from, to] : {std::pair{500.0f, 600.0f}, std::pair{950.0f, 1000.0f}}) {
    boss.Hp = from;
    WholeSkill(boss);
    EXPECT_FLOAT_EQ(boss.Hp, to);
  }
}

TEST_F(Boss_SkillTest, Boss_1_5_CallsFiveMonstersOneASecondAndItsDeathCancelsTheRest) {
  auto& boss = Send<Boss_1_5>(k1_5);
  OnField(boss);
  Run(0.3f);
  const glm::vec3 spot = boss.object().Position() + Boss_1_5::kSpotAhead * boss.Dir;
  const int live = hub->MonsterLiveCount;
  SkillMoment(boss);
  auto summoned = [&] {
    int n = 0;
    for (const auto& m : spawner->NormalMonster_List)
      if (m && m->Use) ++n;
    return n;
  };
  EXPECT_EQ(summoned(), 1);
  const Monster* first = nullptr;
  for (const auto& m : spawner->NormalMonster_List)
    if (m && m->Use) first = m.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_LT(Distance(*first, spot), 0.1f);
  EXPECT_TRUE(first->InScreen);
  EXPECT_EQ(first->Path, boss.Path);
  Run(2.5f);
  EXPECT_EQ(summoned(), 3);
  boss.KillMonster();
  Run(1.0f);  // the boss's own death has not played out yet
  EXPECT_EQ(summoned(), 3);
  EXPECT_EQ(hub->MonsterLiveCount, live + 3);
  Run(3.0f);
  EXPECT_EQ(summoned(), 3);
}

TEST_F(Boss_SkillTest, Boss_2_1_GivesEveryUnitANewDeckCardOfTheSameStarOnTheSameTile) {
  Summon(4);
  std::set<std::pair<int, int>> tiles;
  std::set<const Tower*> before;
  for (Tower* unit : Units()) {
    unit->TowerStar = 3;
    tiles.emplace(unit->Zone_Index, unit->Tile_Index);
    before.insert(unit);
  }
  Stage_Boss& boss = Send(k2_1);
  SkillMoment(boss);
  ASSERT_EQ(Units().size(), 4u);
  for (Tower* unit : Units()) {
    EXPECT_EQ(before.count(unit), 0u);
    EXPECT_EQ(unit->TowerStar, 3);
    EXPECT_EQ(tiles.count({unit->Zone_Index, unit->Tile_Index}), 1u);
  }
}

TEST_F(Boss_SkillTest, Boss_2_4_StrikesTheGoalForFivePercentFromAnywhere) {
  hub->Goal->Max_Life = hub->Goal->Goal_Life = 100;
  Stage_Boss& boss = Send(k2_4);
  WholeSkill(boss);
  EXPECT_EQ(hub->Goal->Goal_Life, 96);  // -5 % of 100 in single precision, truncated
  hub->Goal->Max_Life = hub->Goal->Goal_Life = 150;
  WholeSkill(boss);
  EXPECT_EQ(hub->Goal->Goal_Life, 143);
}

TEST_F(Boss_SkillTest, Boss_2_5_HidesForSevenSecondsWhileAimlessHitsStillLand) {
  auto& boss = Send<Boss_2_5>(k2_5);
  OnField(boss);
  Summon(1);
  Tower& unit = *Units().front();
  unit.fRange = 100.0f;
  ASSERT_EQ(unit.SetTarget(), &boss);
  SkillMoment(boss);
  EXPECT_TRUE(boss.Hide);
  EXPECT_EQ(unit.SetTarget(), nullptr);
  const float hp = boss.Hp;
  boss.GetDemage(10.0f);
  EXPECT_EQ(boss.Hp, hp - 10.0f);
  Run(6.8f);
  EXPECT_TRUE(boss.Hide);
  Run(0.4f);
  EXPECT_FALSE(boss.Hide);
  EXPECT_EQ(unit.SetTarget(), &boss);
}

TEST_F(Boss_SkillTest, Boss_3_2_HealsInsteadOfHurtingForTwoSeconds) {
  auto& boss = Send<Boss_3_2>(k3_2);
  boss.TotalHp = 1000.0f;
  boss.Hp = 400.0f;
  SkillMoment(boss);
  for (int i = 0; i < 5; ++i) boss.GetDemage(i == 0 ? 1e9f : 3.0f);
  for (int i = 0; i < 5; ++i) boss.GetDemagePass(false, 50.0f, false, false, false, false, false);
  EXPECT_FLOAT_EQ(boss.Hp, 550.0f);
  boss.Hp = 990.0f;
  boss.GetDemage(5.0f);
  EXPECT_FLOAT_EQ(boss.Hp, 1000.0f);
  Run(2.1f);
  EXPECT_FALSE(boss.bAbsorb);
  boss.GetDemage(100.0f);
  EXPECT_FLOAT_EQ(boss.Hp, 900.0f);
}

TEST_F(Boss_SkillTest, Boss_3_3_DashesAtTwoPointFourForASecondThenCrawls) {
  auto& boss = Send<Boss_3_3>(k3_3);
  OnField(boss);
  boss.Start_Skill();
  EXPECT_EQ(boss.Speed, Boss_3_3::kDashSpeed);
  EXPECT_EQ(boss.State, Monster_State::State_Skill_1);
  const glm::vec3 before = boss.object().Position();
  Run(0.5f);
  EXPECT_NEAR(glm::length(boss.object().Position() - before), 1.2f, 0.1f);  // moves in its skill
  boss.StunMonster(3.0f, 0.0f);
  EXPECT_EQ(boss.StunTimer, 0.0f);
  // A second start during the dash gives one more second on one booster, not two boosters.
  boss.Start_Skill();
  Run(0.9f);
  EXPECT_EQ(boss.Speed, Boss_3_3::kDashSpeed);
  Run(0.2f);
  EXPECT_EQ(boss.Speed, Boss_3_3::kCrawlSpeed);
  EXPECT_EQ(boss.State, Monster_State::State_Move);
  EXPECT_FALSE(boss.bSkill);
}

TEST_F(Boss_SkillTest, Boss_3_4_TakesExactlyThirtyFromEveryHitForTenSeconds) {
  auto& boss = Send<Boss_3_4>(k3_4);
  hub->Buff_League_Critical_Per = 100.0f;  // every hit would be critical
  hub->Buff_League_Critical_Dmg = 2.0f;
  const float hp = boss.Hp;
  SkillMoment(boss);
  boss.GetDemage(1.0f);
  boss.GetDemage(5000.0f);
  boss.PercentDamage(10.0f);
  EXPECT_FLOAT_EQ(boss.Hp, hp - 90.0f);
  Run(5.0f);
  SkillMoment(boss);  // a renewed window starts its ten seconds again, on one countdown
  Run(9.8f);
  EXPECT_TRUE(boss.bEquality);
  Run(0.4f);
  EXPECT_FALSE(boss.bEquality);
  boss.GetDemage(100.0f);
  EXPECT_FLOAT_EQ(boss.Hp, hp - 90.0f - 200.0f);
}

}  // namespace
