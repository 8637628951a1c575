// The bosses that put more monsters on the field, on the real stage 1-1: boss 3_1 splitting into
// copies twice, and boss 3_5's heal aura and the ball it rolls down its route.
#include "Boss_Fixture.h"
#include "battle/bosses/Boss_3_1.h"
#include "battle/bosses/Boss_3_5.h"
#include "battle/bosses/SkillBall.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace {

class Boss_SpawnTest : public Boss_Fixture {
 protected:
  // The copy pools of the part 3 and 4 scenes: two of the second generation, four of the third.
  void MakeCopyPools() {
    for (int i = 0; i < 2; ++i) Make<Boss_3_1>(k3_1, Monster_Ctr::kCopyPoolFirst);
    for (int i = 0; i < 4; ++i) Make<Boss_3_1>(k3_1, Monster_Ctr::kCopyPoolSecond);
  }
  std::vector<Boss_3_1*> Copies(int generation) const {
    std::vector<Boss_3_1*> out;
    for (const auto& member : spawner->Boss_List)
      if (auto* copy = dynamic_cast<Boss_3_1*>(member.Get()))
        if (copy->Use && copy->LifeIndex == generation) out.push_back(copy);
    return out;
  }
  static constexpr float kSplitClip = 0.85f;   // to the split moment
  static constexpr float kArriveClip = 0.85f;  // to the end of a copy's arrival
};

TEST_F(Boss_SpawnTest, Boss_3_1_SplitsTwiceIntoWeakerCopiesAndEachOfSevenDeathsPaysOnce) {
  MakeCopyPools();
  hub->MonsterLiveCount = 1;  // the wave counted the boss
  auto& boss = Send<Boss_3_1>(k3_1);
  OnField(boss);
  Run(0.5f);
  const float full = boss.TotalHp;
  const glm::vec3 at = boss.object().Position();
  const glm::vec3 dir = boss.Dir;
  const int souls = hub->Ingame_Gold;
  const int kills = hub->KillCount;

  boss.GetDemage(boss.Hp);
  EXPECT_EQ(boss.State, Monster_State::State_Dead);
  EXPECT_TRUE(Copies(2).empty());  // the split clip plays first
  EXPECT_EQ(hub->Ingame_Gold, souls);
  Run(kSplitClip);
  std::vector<Boss_3_1*> second = Copies(2);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(hub->Ingame_Gold, souls + 200);
  EXPECT_EQ(hub->MonsterLiveCount, 3);
  for (int i = 0; i < 2; ++i) {
    Boss_3_1& copy = *second[i];
    EXPECT_FLOAT_EQ(copy.Hp, 0.4f * full);
    EXPECT_FLOAT_EQ(copy.Speed, boss.Speed + 0.15f);
    EXPECT_EQ(copy.Att, boss.Att - 5);
    EXPECT_EQ(copy.State, Monster_State::State_Skill_2);
    EXPECT_FALSE(copy.InScreen);  // not a target until its arrival clip ends
    const glm::vec3 expected = i == 0 ? at - 0.3f * dir : at + 0.3f * dir;
    EXPECT_LT(glm::length(copy.object().Position() - expected), 0.05f);
  }
  Run(kArriveClip);
  for (Boss_3_1* copy : second) {
    EXPECT_TRUE(copy->InScreen);
    EXPECT_EQ(copy->State, Monster_State::State_Move);
  }

  for (Boss_3_1* copy : second) copy->GetDemage(copy->Hp);
  Run(kSplitClip);
  std::vector<Boss_3_1*> third = Copies(3);
  ASSERT_EQ(third.size(), 4u);
  // Each third-generation copy has 40 % of a full boss again, not 16 %.
  for (Boss_3_1* copy : third) EXPECT_FLOAT_EQ(copy->Hp, 0.4f * third[0]->TotalHp);
  EXPECT_EQ(third[0]->Att, boss.Att - 10);
  Run(kArriveClip);
  for (Boss_3_1* copy : third) {
    copy->GetDemage(copy->Hp);
    copy->KillMonster();  // a second death request pays nothing more
  }
  EXPECT_EQ(hub->Ingame_Gold, souls + 7 * 200);
  Run(1.6f);
  EXPECT_EQ(hub->KillCount, kills + 7);
  EXPECT_EQ(hub->MonsterLiveCount, 0);
  EXPECT_TRUE(Copies(2).empty());  // every copy's slot is free again
  EXPECT_TRUE(Copies(3).empty());
  EXPECT_FALSE(boss.Use);
}

TEST_F(Boss_SpawnTest, Boss_3_1_SplitsIntoWhatItsPoolHasAndACopysStrikeIsNeverNegative) {
  Make<Boss_3_1>(k3_1, Monster_Ctr::kCopyPoolFirst);
  auto& boss = Send<Boss_3_1>(k3_1);
  boss.Att = 3;
  boss.GetDemage(boss.Hp);
  boss.UseSkill_1();
  boss.UseSkill_1();  // one split moment too many brings nothing
  ASSERT_EQ(Copies(2).size(), 1u);
  EXPECT_EQ(Copies(2).front()->Att, 0);
}

TEST_F(Boss_SpawnTest, Boss_3_1_IsStunnedByKeyBOnlyWithTheDeveloperKeysSetting) {
  auto& boss = Send<Boss_3_1>(k3_1);
  OnField(boss);
  Run(0.5f);
  auto* input = world->GetSystem<engine::Input>();
  ASSERT_FALSE(boss.Stun_Key);  // the setting is off by default
  const float hp = boss.Hp;
  input->PushKey(engine::Key::kB);
  Run(0.1f);
  EXPECT_EQ(boss.Hp, hp);
  boss.Stun_Key = true;
  input->PushKey(engine::Key::kB);
  Run(0.1f);
  EXPECT_LT(boss.Hp, hp);
}

TEST_F(Boss_SpawnTest, Boss_3_5_HealsTheMonstersAroundItEverySecondButNeverItself) {
  auto& boss = Send<Boss_3_5>(k3_5);
  OnField(boss);
  Monster* near =
      spawner->LoadMonster(Monster_Type::Monster_Normal, 0, boss.object().Position(), 1, 0, false);
  Monster* far =
      spawner->LoadMonster(Monster_Type::Monster_Normal, 0,
                           boss.object().Position() + glm::vec3(4.0f, 0, 0), 1, 0, false);
  ASSERT_TRUE(near && far);
  for (Monster* m : {static_cast<Monster*>(&boss), near, far})
    m->MoveRock = true;  // all hold still
  near->TotalHp = far->TotalHp = 100.0f;
  near->Hp = 50.0f;
  far->Hp = 50.0f;
  boss.Hp = boss.TotalHp / 2.0f;
  const float own = boss.Hp;
  Run(1.0f);
  EXPECT_FLOAT_EQ(near->Hp, 70.0f);
  EXPECT_FLOAT_EQ(far->Hp, 50.0f);
  EXPECT_FLOAT_EQ(boss.Hp, own);
  near->Hp = 90.0f;
  Run(1.0f);
  EXPECT_FLOAT_EQ(near->Hp, 100.0f);
}

TEST_F(Boss_SpawnTest, Boss_3_5_RollsItsBallWhichBreaksAfterFiftyHitsOrCostsTheGoalFive) {
  auto& boss = Send<Boss_3_5>(k3_5);
  ASSERT_EQ(boss.SkillBall_List.size(), 1u);
  SkillBall& ball = *boss.SkillBall_List.front();
  SkillMoment(boss);
  ASSERT_TRUE(ball.Use);
  EXPECT_EQ(ball.LifeCount, 50);
  // The hits left stand on the ball as a number that rolls with it.
  ASSERT_TRUE(ball.Tx_Count && ball.Tr_Count);
  EXPECT_EQ(ball.Tx_Count->GetText(), "50");
  EXPECT_TRUE(ball.Tr_Count->ActiveInHierarchy());
  Run(0.5f);
  EXPECT_LT(glm::length(glm::vec2(ball.Tr_Count->LocalPosition() - ball.object().Position())),
            0.1f);
  for (int i = 0; i < 49; ++i) ball.GetDemage(i % 2 ? 1.0f : 10000.0f);
  ball.StunMonster(5.0f, 1000.0f);
  ball.PercentDamage(50.0f);
  EXPECT_EQ(ball.LifeCount, 1);
  EXPECT_EQ(ball.Tx_Count->GetText(), "1");
  EXPECT_TRUE(ball.Use);
  ball.GetDemage(1.0f);
  EXPECT_FALSE(ball.Use);
  EXPECT_FALSE(ball.InScreen);
  EXPECT_EQ(ball.Tx_Count->GetText(), "0");

  // Released again while its explosion still plays: the pending switch-off does not take it.
  Run(0.3f);
  boss.UseSkill_1();
  ASSERT_TRUE(ball.Use);
  Run(1.0f);
  EXPECT_TRUE(ball.object().ActiveSelf());

  // However long the step, it stops on its waypoint; at the goal it costs 5 life, once.
  ball.MoveBall(1000.0f);
  EXPECT_LT(glm::length(ball.object().Position() - ball.MovePath[1]->Position()), 1e-3f);
  const int life = hub->Goal->Goal_Life;
  for (int i = 0; i < 100 && ball.Use; ++i) ball.MoveBall(1000.0f);
  EXPECT_FALSE(ball.Use);
  EXPECT_EQ(hub->Goal->Goal_Life, life - SkillBall::kGoalDamage);
  EXPECT_FALSE(ball.object().ActiveSelf());
  EXPECT_FALSE(ball.Tr_Count->ActiveSelf());

  // The boss's death takes a rolling ball off the field at once.
  Run(boss.Boss_Skill_Delay + 1.0f);
  ASSERT_TRUE(ball.Use);
  boss.KillMonster();
  EXPECT_FALSE(ball.object().ActiveSelf());
  EXPECT_EQ(hub->Goal->Goal_Life, life - SkillBall::kGoalDamage);
}

}  // namespace
