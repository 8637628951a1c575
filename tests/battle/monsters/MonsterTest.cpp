// One monster on a route: the walk, health, damage, reward, status effects and zones.
#include <gtest/gtest.h>

#include "Monster_Fixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Sends single monsters down short fixture routes and checks what walking, hits, status effects,
// zones and clips do to them and to the hub. A test sets the balance values and hub fields, calls
// Spawn, which builds the monster and starts its life through SetMovePath, then lets time pass
// with Run and reads the result off the monster or the hub. Values that shape a life, such as
// wave, stage and league, have to be in place before Spawn. The hub gathers gold, goal life and
// damage numbers across monsters, so a test that loops over cases clears what it reads. The
// closing test uses no fixture and checks the clip data on disk against the names the code relies
// on.
class MonsterTest : public Monster_Fixture {
 protected:
  // Kind picks the class and `type` the balance entry. Nothing here ties the two together, so a
  // caller that asks for a boss class must pass the matching type as well.
  template <class Kind = Monster_Normal>
  Kind& Spawn(Monster_Type type = Monster_Type::Monster_Normal, int route = 0, int hp = 0) {
    engine::Object& object = world.Instantiate(
        [type](engine::World& w) -> engine::Object& { return MakeMonster<Kind>(w, type); });
    auto& monster = *object.GetComponent<Kind>();
    // The same call starts a first life and a respawn. Despite its name, `hp` carries a level: 0
    // leaves health to the current wave, as the health test shows.
    monster.SetMovePath(route, hp);
    return monster;
  }
};

// Distance from `p` to the polyline of route 1.
float OffRoute(glm::vec3 p) {
  // These points must match the fixture's route at index 0, the one Spawn uses by default.
  const glm::vec2 points[] = {{0, 0}, {1, 0}, {1, 1}, {3, 1}};
  float best = 1e9f;
  for (int i = 0; i + 1 < 4; ++i) {
    const glm::vec2 a = points[i], b = points[i + 1], q(p.x, p.y);
    // The clamp keeps the nearest point inside the segment. For (1.5, 0) against the first segment
    // the raw t is 1.5 and would give distance 0, hiding an overshoot; clamped to 1 it gives 0.5.
    const float t = glm::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
    best = std::min(best, glm::length(q - (a + t * (b - a))));
  }
  return best;
}

TEST_F(MonsterTest, NeverStepsPastAWaypointAtAnySpeedOrFrameTime) {
  struct Case {
    float speed;
    float time_scale;
    float frame;
  };
  // Speed times scale times frame time runs from 0.008 in the first case to about 89 in the
  // fourth, on a route only 4 long, so both tiny steps and steps beyond the whole route are
  // covered.
  for (const Case c : {Case{0.5f, 1, 0.016f}, Case{7, 1, 0.1f}, Case{60, 3, 0.1f},
                       Case{900, 3, 0.033f}, Case{3, 2, 0.07f}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " scale " << c.time_scale);
    world.SetTimeScale(c.time_scale);
    auto& monster = Spawn();
    // Set after Spawn, because starting the life takes the speed from the balance values and would
    // overwrite it.
    monster.Speed = c.speed;
    hub->goal_life = 0;
    // The frame limit only stops a monster that never arrives from hanging the test; the slowest
    // case needs about 4 / 0.008 = 500 frames.
    for (int frame = 0; frame < 2000 && monster.State != Monster_State::State_Dead; ++frame) {
      clock.Advance(c.frame);
      world.Tick(c.frame);
      // Turning within the arrival distance may cut a corner by that much, never more.
      ASSERT_LE(OffRoute(monster.object().Position()), Monster::kArriveDistance + 1e-4f);
    }
    // It reached the goal point and took its attack off the goal.
    EXPECT_EQ(monster.State, Monster_State::State_Dead);
    EXPECT_EQ(hub->goal_life, -monster.Att);
  }
}

TEST_F(MonsterTest, TurnsToFaceEachSegmentAndBecomesTargetableAtTheFirstWaypoint) {
  auto& monster = Spawn();
  EXPECT_FALSE(monster.InScreen);
  EXPECT_EQ(monster.Monster_Dir, Monster_Dir::Dir_Right);
  // The first leg is 1 long, so one second brings the monster to (1, 0), where the route turns
  // upward.
  Run(1.0f);
  EXPECT_TRUE(monster.InScreen);
  EXPECT_EQ(monster.Monster_Dir, Monster_Dir::Dir_Back);  // walking up the screen
  auto& down = Spawn(Monster_Type::Monster_Normal, 1);
  EXPECT_EQ(down.Monster_Dir, Monster_Dir::Dir_Front);
  EXPECT_EQ(monster.BodyObject->LocalScale().x, monster.Body_Scale);
}

// A level above 0 stands in for the wave. The slow monster at stage 3, level 4 has 300 + 10 + 4 *
// 5 = 330. At level 0 the ordinary kinds lose 1: stage 3, wave 10 gives 300 + 10 + 50 - 1 = 359.
// The mid-boss does not lose it, so wave 6 and level 6 both give 335.
TEST_F(MonsterTest, HealthFollowsKindStageWaveAndLevel) {
  struct Case {
    Monster_Type type;
    int stage, wave, level;
    float hp;
  };
  // Balance defaults: 300 base, 5 per wave, 5 per stage above 1.
  for (const Case c : {Case{Monster_Type::Monster_Normal, 1, 1, 0, 304},
                       Case{Monster_Type::Monster_Speed, 3, 10, 0, 359},
                       Case{Monster_Type::Monster_Slow, 3, 1, 4, 330},
                       Case{Monster_Type::Monster_MidBoss, 2, 1, 6, 335},
                       Case{Monster_Type::Monster_MidBoss, 2, 6, 0, 335}}) {
    hub->rules.Stage_Number = c.stage;
    hub->Wave_Count = c.wave;
    // The cast gives both branches the common base type, which the conditional needs to yield one
    // reference.
    Monster& monster = c.type == Monster_Type::Monster_MidBoss
                           ? static_cast<Monster&>(Spawn<Monster_MidBoss>(c.type, 0, c.level))
                           : Spawn(c.type, 0, c.level);
    EXPECT_FLOAT_EQ(monster.Hp, c.hp) << static_cast<int>(c.type) << " wave " << c.wave;
    EXPECT_FLOAT_EQ(monster.TotalHp, c.hp);
    EXPECT_FLOAT_EQ(monster.CheckHp, c.hp);
  }
  hub->rules.Stage_Number = 1;
  // Wave 4 gives 300 + 4 * 5 = 320; had level 9 counted, the boss would have 345.
  hub->Wave_Count = 4;
  // The boss ignores the level and takes the wave without the correction.
  EXPECT_FLOAT_EQ(Spawn<Monster_Boss>(Monster_Type::Monster_Boss, 0, 9).Hp, 320);
}

// League play raises the speed by a factor of 1.3, from 2.0 to 2.6, while the mid-boss stays at
// 1.0.
TEST_F(MonsterTest, LeagueMonstersWalkFasterButBossesDoNot) {
  hub->League = true;
  MonsterBalance::inst->Speed.Speed = 2.0f;
  EXPECT_FLOAT_EQ(Spawn(Monster_Type::Monster_Speed).Speed, 2.6f);
  EXPECT_FLOAT_EQ(Spawn<Monster_MidBoss>(Monster_Type::Monster_MidBoss).Speed, 1.0f);
}

TEST_F(MonsterTest, RewardGrowsEveryTenWavesAndWithTheSoulBuffs) {
  struct Case {
    int wave;
    float per;
    int add;
    int reward;
  };
  // The base of 10 is multiplied by 1 + wave / 10 in whole numbers: wave 9 pays 10, wave 10 pays
  // 20 and wave 25 pays 30. The percentage buff multiplies (10 * 1.5 = 15) and the flat one adds
  // (10 + 3 = 13); no case combines the two.
  for (const Case c : {Case{1, 1, 0, 10}, Case{9, 1, 0, 10}, Case{10, 1, 0, 20}, Case{25, 1, 0, 30},
                       Case{5, 1.5f, 0, 15}, Case{5, 1, 3, 13}}) {
    hub->Wave_Count = c.wave;
    hub->Buff_League_AddSoul_Per = c.per;
    hub->Buff_10_AddSoul = c.add;
    hub->Ingame_Gold = 0;
    auto& monster = Spawn();
    monster.GetDemage(10000);
    EXPECT_EQ(hub->Ingame_Gold, c.reward) << "wave " << c.wave;
  }
  // The last case leaves its flat bonus of 3 in the hub, which would otherwise be added to the
  // boss's reward.
  hub->Wave_Count = 10;
  hub->Buff_League_AddSoul_Per = 1;
  hub->Buff_10_AddSoul = 0;
  hub->Ingame_Gold = 0;
  Spawn<Monster_Boss>(Monster_Type::Monster_Boss).GetDemage(1e6f);
  EXPECT_EQ(hub->Ingame_Gold, 200);
}

TEST_F(MonsterTest, DeathPaysOnceAndFreesTheSlotAfterItPlaysOut) {
  // With one live monster counted, this death is the last of the wave and has to end it.
  hub->MonsterLiveCount = 1;
  hub->bStartWave = true;  // only a running wave ends by deaths
  auto& monster = Spawn();
  Run(1.2f);
  ASSERT_TRUE(monster.InScreen);
  monster.GetDemage(1000);
  monster.GetDemage(1000);  // a dead monster takes nothing more
  monster.StunMonster(0, 50);
  // 100 is the gold held before the kill and 10 the single reward; paying for the second hit too
  // would give 120.
  EXPECT_EQ(hub->Ingame_Gold, 100 + 10);
  EXPECT_EQ(hub->numbers, std::vector<int>{1000});
  EXPECT_FALSE(monster.InScreen);
  // The slot stays taken and the wave stays open while the death plays, so the monster cannot be
  // reused halfway through it.
  EXPECT_TRUE(monster.Use);
  EXPECT_EQ(hub->waves_ended, 0);
  Run(1.6f);
  EXPECT_FALSE(monster.Use);
  EXPECT_FALSE(monster.object().ActiveSelf());
  EXPECT_EQ(hub->KillCount, 1);
  EXPECT_EQ(hub->waves_ended, 1);
}

TEST_F(MonsterTest, DamageNumbersCriticalsPercentHitsAndHeals) {
  auto& monster = Spawn();
  monster.Hp = monster.TotalHp = 100;
  monster.GetDemage(0.9f);
  monster.GetDemage(0);
  EXPECT_EQ(hub->numbers, std::vector<int>{0});  // 0.9 shows "0"; no number for nothing
  // Restores what the 0.9 hit took, so that half of the health is exactly 50. One percent hit is
  // expected to put its number up twice.
  monster.Hp = 100;
  hub->numbers.clear();
  monster.PercentDamage(50);
  EXPECT_FLOAT_EQ(monster.Hp, 50);
  EXPECT_EQ(hub->numbers, (std::vector<int>{50, 50}));
  // Healing stops at TotalHp, so 500 points only bring 50 back to 100.
  monster.MonsterHeal(500);
  EXPECT_FLOAT_EQ(monster.Hp, 100);
  hub->Buff_League_Critical_Per = 100;  // every roll is critical
  // A critical hit multiplies the damage, so 10 becomes 20 and health falls from 100 to 80.
  hub->Buff_League_Critical_Dmg = 2;
  monster.GetDemage(10);
  EXPECT_FLOAT_EQ(monster.Hp, 80);
  // Bookings count against the health the life started with; hits do not touch them.
  monster.GetCheckDamage(300);
  // The life began with 304, and 304 - 300 leaves 4 even though Hp was overwritten and hit in
  // between. CheckDamage is true once the damage reaches what is left, so 4 passes and 3 does not.
  EXPECT_FLOAT_EQ(monster.CheckHp, 4);
  EXPECT_TRUE(monster.CheckDamage(4));
  EXPECT_FALSE(monster.CheckDamage(3));
}

TEST_F(MonsterTest, SlowsReplaceEachOtherAndAFactorAboveOneOnlyRemoves) {
  auto& monster = Spawn();
  // A time of 0 with a factor of 1 falls back to a default slow of 0.9, still on after 1.9 s and
  // gone by 2.1 s.
  monster.SlowMonster(0, 1, 0);
  EXPECT_FLOAT_EQ(monster.SlowSpeed, 0.9f);
  Run(1.9f);
  EXPECT_FLOAT_EQ(monster.SlowSpeed, 0.9f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(monster.SlowSpeed, 1.0f);
  monster.SlowMonster(3, 0.5f, 0);
  Run(1.0f);
  // The first slow has 2 s left here. Full speed 0.6 s later shows that its remainder is dropped
  // and does not resume once the short one ends.
  monster.SlowMonster(0.5f, 0.4f, 0);  // a shorter slow replaces the longer one
  Run(0.6f);
  EXPECT_FLOAT_EQ(monster.SlowSpeed, 1.0f);
  monster.SlowMonster(3, 0.5f, 0);
  // A factor above 1 cancels the running slow without speeding the monster up: the result is 1.0,
  // not 1.5.
  monster.SlowMonster(3, 1.5f, 0);
  EXPECT_FLOAT_EQ(monster.SlowSpeed, 1.0f);
}

TEST_F(MonsterTest, StunAndFreezeHoldTheWalkUntilBothAreOver) {
  auto& monster = Spawn();
  Run(0.2f);
  monster.FreezeMonster(2, 0);
  monster.StunMonster(1, 0);
  const glm::vec3 held = monster.object().Position();
  // At 1.5 s the stun is over but the freeze is not, so the later, shorter effect must not release
  // the monster early.
  Run(1.5f);
  EXPECT_EQ(monster.object().Position(), held);
  Run(0.6f);
  EXPECT_EQ(monster.State, Monster_State::State_Move);
  Run(0.1f);
  EXPECT_NE(monster.object().Position(), held);
}

TEST_F(MonsterTest, BossesShrugOffCrowdControl) {
  auto& mid = Spawn<Monster_MidBoss>(Monster_Type::Monster_MidBoss);
  Run(0.3f);
  mid.StunMonster(2, 0);
  // The mid-boss takes 0.3 of a given time, 2 * 0.3 = 0.6. A time of 0 means a default of 1 s,
  // which is not shortened.
  EXPECT_FLOAT_EQ(mid.StunTimer, 0.6f);
  Run(0.7f);
  EXPECT_EQ(static_cast<int>(mid.State), static_cast<int>(Monster_State::State_Move));
  EXPECT_FLOAT_EQ(mid.StunTimer, 0.0f);
  mid.StunMonster(0, 0);
  EXPECT_FLOAT_EQ(mid.StunTimer, 1.0f);
  auto& boss = Spawn<Monster_Boss>(Monster_Type::Monster_Boss);
  boss.StunMonster(2, 0);
  EXPECT_FLOAT_EQ(boss.StunTimer, 2.0f);
  // A pull toward a point 4 away: a normal monster goes half way, a mid-boss 0.3 of it.
  auto& normal = Spawn(Monster_Type::Monster_Normal, 1);
  // Route 1 runs straight down, so a change in x can only come from the pull.
  const glm::vec3 start = normal.object().Position();
  normal.MagneticMove(start + glm::vec3(4, 0, 0), 0);
  Run(1.5f);
  EXPECT_NEAR(normal.object().Position().x - start.x, 2.0f, 0.02f);
}

TEST_F(MonsterTest, PoisonTicksEverySecondAtItsStrongestDose) {
  auto& monster = Spawn();
  monster.Hp = monster.TotalHp = 1000;
  monster.GetPoisonDamage(10);
  EXPECT_FLOAT_EQ(monster.Hp, 990);  // at once
  // The second call strikes at once with the stored 10, not with 5. Two more ticks in 2.1 s then
  // give 960; two cycles running side by side would give 940.
  monster.GetPoisonDamage(5);        // a weaker dose restarts the cycle at the stronger one
  EXPECT_FLOAT_EQ(monster.Hp, 980);
  Run(2.1f);
  EXPECT_FLOAT_EQ(monster.Hp, 960);
}

TEST_F(MonsterTest, ZonesSlowTheWalkAndTheLastOneLeftResetsIt) {
  auto& monster = Spawn();
  engine::Object& swamp = world.CreateObject("Swamp");
  swamp.SetTag("Swamp");
  auto& swamp_area = swamp.AddComponent<engine::BoxCollider>();
  engine::Object& blizzard = world.CreateObject("Blizzard");
  blizzard.SetTag("Blizzard");
  auto& blizzard_area = blizzard.AddComponent<engine::BoxCollider>();
  monster.OnTriggerEnter(swamp_area);
  EXPECT_FLOAT_EQ(monster.SwampSpeed, 0.5f);
  monster.OnTriggerEnter(blizzard_area);
  // The zone entered last sets the factor, 0.3, rather than multiplying with the swamp to 0.15.
  // Leaving it restores 1.0 although no exit from the swamp was sent.
  EXPECT_FLOAT_EQ(monster.SwampSpeed, 0.3f);
  monster.OnTriggerExit(blizzard_area);
  EXPECT_FLOAT_EQ(monster.SwampSpeed, 1.0f);
}

TEST_F(MonsterTest, ARespawnCarriesNoRockOrBlizzardFromTheLastLife) {
  auto& monster = Spawn();
  auto& sprite = monster.BodyObject->AddComponent<engine::SpriteRenderer>();
  engine::Object& rock = world.CreateObject("Rock");
  rock.SetTag("Rock");
  engine::Object& blizzard = world.CreateObject("Blizzard");
  blizzard.SetTag("Blizzard");
  // No exit is ever sent for these two zones, so clearing the hold, the slow and the tint is left
  // to SetMovePath alone.
  monster.OnTriggerEnter(rock.AddComponent<engine::BoxCollider>());
  monster.OnTriggerEnter(blizzard.AddComponent<engine::BoxCollider>());
  EXPECT_EQ(sprite.GetColor().b, 1.0f);
  EXPECT_NE(sprite.GetColor().r, 1.0f);
  monster.GetDemage(1e6f);
  // Lets the death play out, so that the slot is free before the monster is started again.
  Run(1.6f);
  monster.SetMovePath(0, 0);
  EXPECT_FALSE(monster.MoveRock);
  EXPECT_FLOAT_EQ(monster.SwampSpeed, 1.0f);
  EXPECT_EQ(sprite.GetColor().r, 1.0f);
  const glm::vec3 start = monster.object().Position();
  Run(0.2f);
  EXPECT_NE(monster.object().Position(), start);
}

// Attack clips for every facing, each striking once at 0.3 s.
std::shared_ptr<const engine::AnimatorController> AttackClips() {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* name :
       {"M_walk_front", "M_walk_side", "M_walk_back", "M_hit_front", "M_hit_side", "M_hit_back"}) {
    engine::AnimationClip clip;
    clip.length = 0.5f;
    clip.loop = true;
    controller->AddState(name, clip);
  }
  for (const char* name : {"M_att_front", "M_att_side", "M_att_back", "M_skill_front",
                           "M_skill_side", "M_skill_back"}) {
    engine::AnimationClip clip;
    clip.length = 0.5f;
    // The third letter tells the families apart: 'a' in "M_att_" strikes the goal, 's' in
    // "M_skill_" uses the skill. The event text is the name of the method to call.
    clip.events.push_back({0.3f, name[2] == 'a' ? "AttGoal" : "UseSkill_1"});
    controller->AddState(name, clip);
  }
  return controller;
}

TEST_F(MonsterTest, AMidBossArrivingFacingFrontStrikesTheGoalAgainAndAgain) {
  auto clips = AttackClips();
  engine::Object& object = world.Instantiate([&](engine::World& w) -> engine::Object& {
    return MakeMonster<Monster_MidBoss>(w, Monster_Type::Monster_MidBoss, clips);
  });
  // Each strike takes 3 off the goal, so goal_life counts the strikes: -3, -6 and -9 are one, two
  // and three.
  MonsterBalance::inst->MidBoss_BaseAtt = 3;
  auto& mid = *object.GetComponent<Monster_MidBoss>();
  mid.SetType(Monster_Type::Monster_MidBoss);
  mid.Speed = 1;
  mid.SetMovePath(1, 0);  // straight down: it reaches the goal facing front
  MonsterBalance::inst->MidBoss.Speed = 1;
  Run(4.5f);
  ASSERT_EQ(mid.State, Monster_State::State_Att);
  EXPECT_EQ(mid.Monster_Dir, Monster_Dir::Dir_Front);
  const int first = hub->goal_life;
  EXPECT_EQ(first, -3);
  Run(2.5f);  // the pause, then the clip strikes again
  EXPECT_EQ(hub->goal_life, -6);
  mid.FreezeMonster(2, 0);  // frozen for 0.6 s, it stops striking
  // Ends 0.1 s before the freeze does, so a strike seen here would have happened while frozen.
  Run(0.5f);
  EXPECT_EQ(hub->goal_life, -6);
  Run(1.5f);  // then it steps back onto the goal point and strikes again
  EXPECT_EQ(hub->goal_life, -9);
}

TEST_F(MonsterTest, TheBossSkillWaitsOutAStunThenStunsTheUnits) {
  auto clips = AttackClips();
  engine::Object& object = world.Instantiate([&](engine::World& w) -> engine::Object& {
    return MakeMonster<Monster_Boss>(w, Monster_Type::Monster_Boss, clips);
  });
  auto& boss = *object.GetComponent<Monster_Boss>();
  // At 0.05 the boss covers only about 0.6 in the 12 s of this test, less than the first leg, so
  // it is still walking when the skill comes due.
  MonsterBalance::inst->Boss.Speed = 0.05f;
  boss.SetMovePath(0, 0);
  Run(9.5f);
  boss.StunMonster(2, 0);
  Run(1.0f);
  EXPECT_EQ(hub->stuns, 0);  // due, but the boss is stunned
  // The stun set at 9.5 s ends at 11.5 s, and the skill clip strikes 0.3 s after it starts, which
  // fits before the 12 s mark.
  Run(1.5f);
  EXPECT_EQ(hub->stuns, 1);
  EXPECT_EQ(boss.State, Monster_State::State_Move);
  const float hp = boss.Hp;
  boss.MonsterHeal(100);
  EXPECT_FLOAT_EQ(boss.Hp, hp);
}

}  // namespace

namespace {

TEST(Monster_Clips, EveryClipTheMonstersPlayExistsAndEveryEventReachesAMethod) {
  std::string error;
  auto clips = engine::AnimatorController::Load("art/battle/monsters/monster_clips.json", error);
  // Stops the test here on failure, because the checks below dereference the loaded clips.
  ASSERT_TRUE(clips) << error;
  for (const char* facing : {"front", "side", "back"})
    for (const char* family : {"M_walk_", "M_hit_", "M_att_", "M_skill_"})
      EXPECT_GE(clips->Find(std::string(family) + facing), 0) << family << facing;
  // Events find their method by name at run time, so a renamed method or a misspelt event in the
  // data would not fail to compile; this check catches it.
  Monster_Animation receiver;
  for (const auto& state : clips->States())
    for (const auto& event : state.clip->events)
      EXPECT_TRUE(receiver.HasMethod(event.method)) << state.name << ": " << event.method;
  engine::ParticleSystem pop;
  EXPECT_TRUE(pop.LoadSettings("monster_pop"));
}

}  // namespace
