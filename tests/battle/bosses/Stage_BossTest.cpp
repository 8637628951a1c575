// The skeleton every stage boss shares, on the real stage 1-1: health, strike and souls from the
// balance, crowd control at Boss_CC strength, the goal attack, the skill countdown and its two
// spawn forms, and what a death, a new life and a restart leave behind.
#include <functional>
#include <set>

#include "Boss_Fixture.h"
#include "battle/bosses/Boss_1_1.h"
#include "battle/bosses/Boss_1_3.h"
#include "battle/bosses/Boss_2_5.h"
#include "battle/bosses/Boss_3_1.h"
#include "battle/bosses/Boss_3_2.h"
#include "battle/bosses/Boss_3_3.h"
#include "battle/bosses/Boss_3_4.h"
#include "battle/bosses/Boss_Fall.h"
#include "battle/bosses/Monster_Ani_1_3.h"
#include "battle/bosses/Monster_Ani_1_5.h"
#include "battle/flow/BossInfo_Ctr.h"
#include "battle/flow/Boss_Icon.h"
#include "battle/monsters/MonsterBalance.h"
#include "battle/monsters/Monster_Animation.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Drives bosses through a live stage and reads their public state after each step. A test gets a
// boss from Send, calls a hit, a hold or a skill start on it, lets Run pass time, then compares
// its timers, state and health, or the hub's counts and the goal's life. Expected values are
// worked out by hand from the 0.3 share of a hold that most bosses take and from the 1.6 s allowed
// for a death to play out. The clip test at the end stands apart: it needs no stage and checks the
// shared clip file against the classes that receive its events.
class Stage_BossTest : public Boss_Fixture {};

TEST_F(Stage_BossTest, AStageBossWaveSendsThePartsOwnBossWithItsIcon) {
  // Part 1's scene pools bosses 1_1 to 1_5 as its boss templates 0 to 4.
  for (int i = 0; i < kBossTemplatesPerScene; ++i) {
    const Monster* pooled = nullptr;
    // The last match wins and nothing stops the loop, so a scene without template i leaves pooled
    // null and fails below.
    for (const auto& member : spawner->Boss_List)
      if (member && member->BossIndex == i) pooled = member.Get();
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(pooled->DVIdx, i);
  }
  Monster* sent = spawner->LoadBossMonster(2, 0, {}, -1, 0, false);
  ASSERT_NE(dynamic_cast<Boss_1_3*>(sent), nullptr);
  ASSERT_EQ(hub->BossInfoCtr->Icon_List.size(), 1u);
  EXPECT_EQ(hub->BossInfoCtr->Icon_List.front()->BossIndex, 2);
  sent->KillMonster();
  // The icon goes with the death, so the list is checked once the death has had time to play out.
  Run(1.6f);
  EXPECT_TRUE(hub->BossInfoCtr->Icon_List.empty());
  // The splitter is template 0 of part 3 and template 1 of part 4, where the copy pools look.
  EXPECT_EQ(PartBosses(3)[0], k3_1);
  EXPECT_EQ(PartBosses(4)[1], k3_1);
  for (int part = 1; part <= 5; ++part) {
    const auto bosses = PartBosses(part);
    // The set drops repeats, so a boss listed twice in one part would leave a size of 4.
    const std::set<int> distinct(bosses.begin(), bosses.end());
    EXPECT_EQ(distinct.size(), 5u) << "part " << part;
  }
}

TEST_F(Stage_BossTest, HealthStrikeAndSoulsFollowTheBalanceAndADeathPaysOnce) {
  const MonsterBalance& balance = MonsterBalance::Current();
  // Set before Send, because the health read right after it already contains the wave's share.
  hub->Wave_Count = 10;
  Stage_Boss& boss = Send(k2_1);
  // The 1 comes off the wave's product.
  EXPECT_FLOAT_EQ(boss.Hp, balance.Boss.BaseHp + balance.Boss.Wave_Value * 10.0f - 1.0f);
  EXPECT_EQ(boss.TotalHp, boss.Hp);
  EXPECT_EQ(boss.Att, balance.Boss_BaseAtt);
  EXPECT_EQ(boss.HoldGold, 200);

  const int souls = hub->Ingame_Gold;
  const int kills = hub->KillCount;
  // A hit of exactly the health left must kill. The kill request and the hit that follow reach a
  // boss that is already dying, so the souls must stay at the first payment.
  boss.GetDemage(boss.Hp);
  EXPECT_EQ(boss.State, Monster_State::State_Dead);
  EXPECT_EQ(hub->Ingame_Gold, souls + 400);  // 200 x (10 / 10 + 1)
  boss.KillMonster();
  boss.GetDemage(100.0f);
  EXPECT_EQ(hub->Ingame_Gold, souls + 400);
  // The slot stays taken while the death plays. A spawn must not reuse it before then.
  EXPECT_TRUE(boss.Use);
  Run(1.6f);
  EXPECT_FALSE(boss.Use);
  EXPECT_EQ(hub->KillCount, kills + 1);
  EXPECT_FALSE(boss.object().ActiveSelf());
}

// The boss leaves the field the moment it dies, as before; its figure falls where it stood,
// on real time, so the fall is seen as long at triple speed as at normal speed.
TEST_F(Stage_BossTest, ABossFallsWhereItDiedForTheSameRealTimeAtTripleSpeed) {
  Stage_Boss& boss = Send(k1_2);
  OnField(boss);
  Boss_Fall* fall = Boss_Fall::inst.Get();
  ASSERT_NE(fall, nullptr);
  ASSERT_FALSE(fall->Figures.empty());
  // Read before the killing hit, so that the figure is compared with the place of the living body.
  const glm::vec3 at = boss.Sp_Body[0]->object().Position();
  world->SetTimeScale(3.0f);
  boss.GetDemage(boss.Hp);
  EXPECT_FALSE(boss.BodyObject->ActiveSelf()) << "the boss itself is gone at once";
  EXPECT_EQ(fall->Falling(), 1);
  const engine::Object& figure = fall->Figures[0].Picture->object();
  EXPECT_LT(glm::length(figure.Position() - at), 0.1f) << "where the boss stood";
  // At triple speed 0.7 s of real time is 2.1 s of battle time. The fall takes between 0.7 and 1.0
  // s, so one timed by the battle clock would already be over here.
  Run(0.7f);
  EXPECT_EQ(fall->Falling(), 1) << "still falling after 0.7 s of real time";
  Run(0.3f);
  EXPECT_EQ(fall->Falling(), 0);
}

// One row of the table: apply puts a single hold on a fresh boss, and measure picks the one field
// that expected is compared with.
struct Hold_Case {
  const char* name;
  int boss;
  std::function<void(Stage_Boss&)> apply;
  std::function<float(const Stage_Boss&)> measure;
  float expected;
};

// A 3 s stun leaves 0.9 s and a 2 s freeze 0.6 s, a share of 0.3, while 2_4 takes half of its
// freeze. A length of 0 stands for 1 s and is not shortened. A slow is weakened the other way, by
// raising the speed that is left: 0.5 becomes 0.65, and 0.9 stops at 1.0 instead of passing it.
TEST_F(Stage_BossTest, CrowdControlTakesBossCCOfItsStrengthAndASlowNeverSpeedsUp) {
  const std::vector<Hold_Case> cases = {
      {"stun 3 s", k2_1, [](Stage_Boss& b) { b.StunMonster(3.0f, 0.0f); },
       [](const Stage_Boss& b) { return b.StunTimer; }, 0.9f},
      {"stun 0 s", k2_1, [](Stage_Boss& b) { b.StunMonster(0.0f, 0.0f); },
       [](const Stage_Boss& b) { return b.StunTimer; }, 1.0f},
      {"freeze 2 s", k2_1, [](Stage_Boss& b) { b.FreezeMonster(2.0f, 0.0f); },
       [](const Stage_Boss& b) { return b.FreezeTimer; }, 0.6f},
      {"freeze 2 s on 2_4", k2_4, [](Stage_Boss& b) { b.FreezeMonster(2.0f, 0.0f); },
       [](const Stage_Boss& b) { return b.FreezeTimer; }, 1.0f},
      {"slow to 0.5", k2_1, [](Stage_Boss& b) { b.SlowMonster(2.0f, 0.5f, 0.0f); },
       [](const Stage_Boss& b) { return b.SlowSpeed; }, 0.65f},
      {"slow time", k2_1, [](Stage_Boss& b) { b.SlowMonster(2.0f, 0.5f, 0.0f); },
       [](const Stage_Boss& b) { return b.SlowTimer; }, 0.6f},
      {"slow to 0.9 stays at full speed", k2_1,
       [](Stage_Boss& b) { b.SlowMonster(2.0f, 0.9f, 0.0f); },
       [](const Stage_Boss& b) { return b.SlowSpeed; }, 1.0f},
      {"slow above 1 only cancels", k2_1,
       [](Stage_Boss& b) {
         // The first slow is needed: on a boss at full speed the result would be 1.0 even if the
         // second call did nothing.
         b.SlowMonster(2.0f, 0.5f, 0.0f);
         b.SlowMonster(2.0f, 1.5f, 0.0f);
       },
       [](const Stage_Boss& b) { return b.SlowSpeed; }, 1.0f},
  };
  for (const Hold_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage_Boss& boss = Send(c.boss);
    c.apply(boss);
    // No time passes between apply and measure, so the timers still hold their full length and the
    // tolerance covers rounding alone.
    EXPECT_NEAR(c.measure(boss), c.expected, 1e-4f);
  }
}

TEST_F(Stage_BossTest, PushesAndPullsMoveItBossCCOfTheWay) {
  Stage_Boss& pushed = Send(k2_1);
  Run(0.5f);
  const glm::vec3 before = pushed.object().Position();
  const glm::vec3 dir = pushed.Dir;
  // A push of 2 comes to 0.6 against the walk. The boss keeps walking forward meanwhile, which is
  // why the check asks for a net 0.3 backwards and not for the full 0.6.
  pushed.KnockbackMonster(0.0f, 2.0f);
  EXPECT_EQ(pushed.State, Monster_State::State_Move);  // the push leaves the state
  Run(0.9f);
  // The walk goes on under the tween, so measure along the walking direction only.
  EXPECT_LT(glm::dot(pushed.object().Position() - before, dir), -0.3f);

  Stage_Boss& pulled = Send(k2_2);
  Run(0.5f);
  const glm::vec3 start = pulled.object().Position();
  // The target lies 5 away along x, and 0.3 of that is the 1.5 expected below. Unlike a push, a
  // pull takes over the state until it ends.
  pulled.MagneticMove(start + glm::vec3(5.0f, 0.0f, 0.0f), 0.0f);
  EXPECT_EQ(pulled.State, Monster_State::State_Magnetic);
  Run(1.6f);
  EXPECT_NEAR(pulled.object().Position().x - start.x, 1.5f, 0.2f);
  EXPECT_EQ(pulled.State, Monster_State::State_Move);
}

TEST_F(Stage_BossTest, HoldsDuringTheSkillClipAreIgnoredWithTheirDamage) {
  Stage_Boss& boss = Send(k2_1);
  boss.Start_Skill();
  ASSERT_EQ(boss.State, Monster_State::State_Skill_1);
  const float hp = boss.Hp;
  boss.StunMonster(3.0f, 50.0f);
  boss.FreezeMonster(3.0f, 50.0f);
  boss.KnockbackMonster(50.0f, 2.0f);
  // Three holds of 50 damage each were refused whole; had their damage landed, the boss would be
  // 150 short.
  EXPECT_EQ(boss.Hp, hp);
  EXPECT_EQ(boss.StunTimer, 0.0f);
  EXPECT_EQ(boss.FreezeTimer, 0.0f);
  boss.SlowMonster(2.0f, 0.5f, 0.0f);  // a slow takes hold in the clip
  EXPECT_LT(boss.SlowSpeed, 1.0f);
}

TEST_F(Stage_BossTest, ASkillThatFallsDueDuringAStunStartsWhenTheStunEnds) {
  Stage_Boss& boss = Send(k2_1);
  boss.StunMonster(3.0f, 0.0f);  // 0.9 s
  // The countdown runs on under a stun and falls due at 0.3 s. At 0.5 s the skill is therefore
  // pending while 0.4 s of stun remain, and at 1.0 s the stun is over and the skill clip has
  // begun.
  boss.SkillTimer = 0.3f;
  Run(0.5f);
  EXPECT_TRUE(boss.bSkill);
  EXPECT_EQ(boss.State, Monster_State::State_Stun);
  Run(0.5f);
  EXPECT_EQ(boss.State, Monster_State::State_Skill_1);
}

TEST_F(Stage_BossTest, AFreezeHoldsTheCountdownUnlessTheBossSaysOtherwise) {
  Stage_Boss& held = Send(k2_1);
  Stage_Boss& running = Send(k1_4);
  for (Stage_Boss* boss : {&held, &running}) {
    boss->SkillTimer = 5.0f;
    boss->FreezeMonster(0.0f, 0.0f);  // 1 s
  }
  Run(0.5f);
  EXPECT_NEAR(held.SkillTimer, 5.0f, 1e-4f);
  EXPECT_NEAR(running.SkillTimer, 4.5f, 0.05f);
  Run(1.0f);
  // Of the 1.5 s run so far the freeze took the first 1 s, so only 0.5 s came off the 5.0.
  EXPECT_NEAR(held.SkillTimer, 4.5f, 0.05f);  // goes on from where it stood
}

TEST_F(Stage_BossTest, AtTheGoalItStrikesEveryFiveSecondsAlsoArrivingFacingFront) {
  Stage_Boss& boss = Send(k2_1);
  // Puts the skill far beyond the 7 s of this test, so that no skill clip cuts into the attack
  // rhythm.
  boss.SkillTimer = 1000.0f;
  boss.Monster_Dir = Monster_Dir::Dir_Front;
  const int life = hub->Goal->Goal_Life;
  AtGoal(boss);
  EXPECT_TRUE(boss.Arrive);
  EXPECT_EQ(boss.State, Monster_State::State_Att);
  Run(1.0f);  // the attack clip's strike
  EXPECT_EQ(hub->Goal->Goal_Life, life - boss.Att);
  // Five seconds after arrival there is still one strike; the second has to fall between 5 and 7
  // s.
  Run(4.0f);
  EXPECT_EQ(hub->Goal->Goal_Life, life - boss.Att);
  Run(2.0f);
  EXPECT_EQ(hub->Goal->Goal_Life, life - 2 * boss.Att);
}

TEST_F(Stage_BossTest, TheSpawnFormOfTheCountdownResetsOrGoesOnFromTheLastLife) {
  Stage_Boss& reset = Send(k2_1);
  Stage_Boss& goes_on = Send(k1_1);
  for (Stage_Boss* boss : {&reset, &goes_on}) {
    // Both start from the same 4.0, so the difference after the respawn comes from the boss's own
    // spawn form. The exact 4.0 at the end also shows that the countdown stands still while the
    // death plays.
    boss->SkillTimer = 4.0f;
    boss->KillMonster();
  }
  Run(1.6f);
  SendAgain(reset);
  SendAgain(goes_on);
  EXPECT_FLOAT_EQ(reset.SkillTimer, reset.Boss_Skill_Delay);
  EXPECT_FLOAT_EQ(goes_on.SkillTimer, 4.0f);
}

TEST_F(Stage_BossTest, ALeagueLapRunsOneCountdownNotTwo) {
  Stage_Boss& boss = Send(k1_1);
  boss.SkillTimer = 8.0f;
  boss.SetMoveEndState(Monster_MoveEnd_State::State_LoopMove);
  // Each call ends a lap. One countdown takes 8.0 to 7.0 in a second; a second one started by a
  // lap would take it to 6.0 or lower.
  boss.MoveCompleteLoopMove();
  boss.MoveCompleteLoopMove();
  Run(1.0f);
  EXPECT_NEAR(boss.SkillTimer, 7.0f, 0.05f);
}

TEST_F(Stage_BossTest, ANewLifeCarriesNoArrivalPendingSkillHideAbsorbWindowOrDash) {
  auto& plain = Send(k2_1);
  auto& ghost = Send<Boss_2_5>(k2_5);
  auto& turtle = Send<Boss_3_2>(k3_2);
  auto& knight = Send<Boss_3_4>(k3_4);
  auto& boar = Send<Boss_3_3>(k3_3);
  // The stun has to come first: it keeps the skill pending in bSkill instead of letting its clip
  // start.
  plain.StunMonster(0.0f, 0.0f);
  plain.Start_Skill();  // pending under the stun
  plain.Arrive = true;
  ghost.Hide_On();
  // Set by hand and not through the skill, so no skill countdown was started that could clear the
  // flags.
  turtle.bAbsorb = true;
  knight.bEquality = true;
  boar.Start_Skill();  // dashing
  for (Stage_Boss* boss :
       std::initializer_list<Stage_Boss*>{&plain, &ghost, &turtle, &knight, &boar})
    boss->KillMonster();
  // The deaths must finish first, so that SendAgain starts a new life from freed slots.
  Run(1.6f);
  for (Stage_Boss* boss :
       std::initializer_list<Stage_Boss*>{&plain, &ghost, &turtle, &knight, &boar})
    SendAgain(*boss);
  EXPECT_FALSE(plain.bSkill);
  EXPECT_FALSE(plain.Arrive);
  EXPECT_EQ(plain.State, Monster_State::State_Move);
  EXPECT_FALSE(ghost.Hide);
  EXPECT_FALSE(turtle.bAbsorb);
  EXPECT_FALSE(knight.bEquality);
  EXPECT_EQ(boar.Speed, Boss_3_3::kCrawlSpeed);  // the crawl after a dash stays
}

TEST_F(Stage_BossTest, ARestartFreesEverySlotAndHidesTheBossAfterItsPuff) {
  Stage_Boss& boss = Send(k2_1);
  Stage_Boss& dying = Send(k2_2);
  dying.KillMonster();
  // Init meets one living and one dying boss and must free both slots at once. The living one's
  // object stays active a little longer for its puff, so a free slot does not yet mean a hidden
  // boss.
  spawner->Init();
  EXPECT_FALSE(boss.Use);
  EXPECT_FALSE(dying.Use);
  EXPECT_TRUE(boss.object().ActiveSelf());
  Run(1.4f);
  EXPECT_FALSE(boss.object().ActiveSelf());
}

TEST_F(Stage_BossTest, InstantKillsAndHitFlagsDoNothingToABoss) {
  Stage_Boss& boss = Send(k2_1);
  const float hp = boss.Hp;
  boss.GetDemageInstantly(1e9f, true);
  EXPECT_EQ(boss.Hp, hp);
  // The flags change neither the damage nor the walk: the hit costs its plain 10.
  boss.GetDemage(10.0f, true, true, true, false, false);
  EXPECT_EQ(boss.Hp, hp - 10.0f);
  EXPECT_EQ(boss.State, Monster_State::State_Move);
}

TEST_F(Stage_BossTest, PoisonLastsTheWholeLifeAtItsStrongestDose) {
  Stage_Boss& boss = Send(k2_1);
  const float hp = boss.Hp;
  boss.GetPoisonDamage(10.0f);
  // The weaker dose neither replaces the 10 nor adds to it, but it does bring a tick at once, at
  // the stronger strength. With three more ticks in 3.05 s that makes five of 10, or 50 in all.
  boss.GetPoisonDamage(6.0f);
  Run(3.05f);
  // Two immediate ticks, then one a second.
  EXPECT_NEAR(boss.Hp, hp - 10.0f * 5.0f, 1e-3f);
}

TEST(Boss_Clips, EveryClipTheBossesPlayExistsAndEveryEventReachesEachReceiver) {
  std::string error;
  auto clips = engine::AnimatorController::Load("art/battle/bosses/boss_clips.json", error);
  // Stops the test here on a failed load, since everything below reads through clips.
  ASSERT_TRUE(clips) << error;
  for (const char* facing : {"front", "side", "back"})
    for (const char* family :
         {"M_walk_", "M_hit_", "M_att_", "M_skill_", "M_skill_1_", "M_skill_2_"})
      EXPECT_GE(clips->Find(std::string(family) + facing), 0) << family << facing;
  EXPECT_GE(clips->Find("M_action1"), 0);
  Monster_Animation common;
  Monster_Ani_1_3 raven;
  Monster_Ani_1_5 chief;
  for (const auto& state : clips->States())
    for (const auto& event : state.clip->events) {
      // All bosses share this one clip file, so each event is looked up in all three receivers,
      // whichever state it belongs to.
      EXPECT_TRUE(common.HasMethod(event.method)) << state.name << ": " << event.method;
      EXPECT_TRUE(raven.HasMethod(event.method)) << state.name << ": " << event.method;
      EXPECT_TRUE(chief.HasMethod(event.method)) << state.name << ": " << event.method;
    }
}

}  // namespace
