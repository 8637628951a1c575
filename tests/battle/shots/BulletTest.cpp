/*
 * Launches real shots at the fixture's recording monsters and checks what monster and tower noted:
 * hits, damage taken, damage booked, bursts and chains. A shot's object is activated first, then
 * SetTarget books the damage and starts the flight, and Frames carries it to a strike or to the
 * loss of its target. Both ends leave the shot unused and hidden, ready for another launch. The
 * first test needs no world and checks the follow step by itself, whose 0.30 share per frame the
 * flight tests build on.
 */
#include <gtest/gtest.h>

#include "battle/board/Bullet_Ice.h"
#include "battle/board/Bullet_Normal.h"
#include "battle/board/Bullet_Poison.h"
#include "battle/board/Bullet_Thunder.h"
#include "battle/board/Bullet_Wind.h"
#include "battle/shots/Shots_Fixture.h"
#include "engine/tween/Tweens.h"

namespace {

class BulletTest : public Shots_Fixture {};

// With 4 units to go, a step of 1/60 s leaves 2.8 and a step of 1/30 s about 1.56. Two short steps
// leave 0.70 * 0.70 = 0.49 of the way, not 0.39, so the path depends somewhat on the frame rate.
TEST(BulletFollowTest, EachFrameClosesTheShareOfTheWayTheFrameTimeGives) {
  struct Case {
    float dt;
    float keep;  // share of the remaining way left after one step
  };
  for (const Case c : {Case{1.0f / 60.0f, 0.70f}, Case{1.0f / 30.0f, 0.39f}}) {
    const glm::vec3 to{4.0f, 0.0f, 0.0f};
    const glm::vec3 at = engine::tween::FollowStep({0.0f, 0.0f, 0.0f}, to, 0.6f, c.dt);
    EXPECT_NEAR(glm::length(to - at) / 4.0f, c.keep, 0.01f) << "dt " << c.dt;
    EXPECT_NEAR(at.y, 0.0f, 1e-6f);  // straight at the point, never beside it
  }
}

TEST_F(BulletTest, HomesOnTheTargetsBodyWhileItMoves) {
  Record_Tower& tower = MakeTower();
  Record_Monster& monster = MakeMonster({6.0f, 0.0f, 0.0f});
  auto& bullet = MakeBullet<Bullet_Normal>(tower);
  bullet.object().SetActive(true);
  bullet.SetTarget({0.0f, 0.0f, 0.0f}, monster, 25.0f);
  EXPECT_TRUE(bullet.Use);
  EXPECT_FLOAT_EQ(monster.booked, 25.0f);  // booked at launch
  Frames(1);
  // One frame covers 0.30 of the 6 units, which puts the shot near x = 1.8.
  EXPECT_NEAR(bullet.object().Position().x, 6.0f * 0.30f, 0.05f);
  monster.object().SetPosition({6.0f, 3.0f, 0.0f});  // it walks off to the side
  Frames(1);
  // The next step covers about 0.30 of the 3 units sideways, roughly 0.9. A shot still aimed at
  // the launch position would stay at y = 0.
  EXPECT_GT(bullet.object().Position().y, 0.5f);
}

TEST_F(BulletTest, StrikesOnlyItsOwnTargetEvenWhenAnotherSharesItsName) {
  Record_Tower& tower = MakeTower();
  // Pooled monsters of one kind carry one name; the stranger stands in the shot's way.
  Record_Monster& stranger = MakeMonster({3.5f, 0.0f, 0.0f}, "Monster_Normal", 0.4f);
  // At 0.30 a frame the shot stands at about 1.5, 2.55 and 3.29. The third stop is inside the
  // stranger's body, which spans 3.1 to 3.9, so the two really touch.
  Record_Monster& target = MakeMonster({5.0f, 0.0f, 0.0f}, "Monster_Normal");
  auto& bullet = MakeBullet<Bullet_Normal>(tower);
  bullet.object().SetActive(true);
  bullet.SetTarget({0.0f, 0.0f, 0.0f}, target, 40.0f);
  Frames(60);
  EXPECT_EQ(stranger.hits, 0);
  EXPECT_EQ(target.hits, 1);
  EXPECT_FLOAT_EQ(target.taken, 40.0f);
  ASSERT_EQ(tower.effects.size(), 1u);
  EXPECT_GT(tower.effects[0].x, 4.5f);  // the burst is at the target, not at the stranger
  EXPECT_FALSE(bullet.Use);
  EXPECT_FALSE(bullet.object().ActiveSelf());
  EXPECT_EQ(bullet.TargetName, "");
}

TEST_F(BulletTest, AMonsterRecycledFromThePoolIsNotTheShotsTarget) {
  Record_Tower& tower = MakeTower();
  Record_Monster& target = MakeMonster({5.0f, 0.0f, 0.0f}, "Monster_Normal");
  auto& bullet = MakeBullet<Bullet_Normal>(tower);
  bullet.object().SetActive(true);
  bullet.SetTarget({0.0f, 0.0f, 0.0f}, target, 40.0f);
  // The newcomer has the same name and the same place, so only the identity of the object can tell
  // the shot that its target is gone.
  world.Destroy(target.object());
  Record_Monster& next = MakeMonster({5.0f, 0.0f, 0.0f}, "Monster_Normal");
  Frames(60);
  EXPECT_EQ(next.hits, 0);
  EXPECT_FALSE(bullet.Use);
  EXPECT_TRUE(tower.effects.empty());
}

TEST_F(BulletTest, NeverPassesThroughItsTargetAtTripleSpeed) {
  world.SetTimeScale(3.0f);
  Record_Tower& tower = MakeTower();
  // A small body far away, walking across the shot's line.
  Record_Monster& monster = MakeMonster({9.0f, -2.0f, 0.0f}, "Monster", 0.1f);
  auto& bullet = MakeBullet<Bullet_Normal>(tower);
  bullet.object().SetActive(true);
  bullet.SetTarget({0.0f, 0.0f, 0.0f}, monster, 10.0f);
  int frames = 0;
  // The 120 frame limit ends the loop when the shot misses for good, so the test fails with a
  // message and does not hang.
  while (bullet.Use && frames < 120) {
    monster.object().SetPosition(monster.object().Position() + glm::vec3(0.0f, 0.05f, 0.0f));
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(bullet.Use) << "still in flight after " << frames << " frames";
  EXPECT_LT(frames, 20);
  EXPECT_EQ(monster.hits, 1);
  EXPECT_FLOAT_EQ(monster.taken, 10.0f);
}

TEST_F(BulletTest, ALostTargetEndsTheShotWithOrWithoutTheBurstByKind) {
  Record_Tower& tower = MakeTower();
  Record_Monster& monster = MakeMonster({8.0f, 0.0f, 0.0f});
  auto& normal = MakeBullet<Bullet_Normal>(tower);
  auto& poison = MakeBullet<Bullet_Poison>(tower);
  auto& thunder = MakeBullet<Bullet_Thunder>(tower);
  auto& ice = MakeBullet<Bullet_Ice>(tower);
  auto& wind = MakeBullet<Bullet_Wind>(tower);
  for (Bullet* b : std::initializer_list<Bullet*>{&normal, &poison, &thunder, &ice, &wind})
    b->object().SetActive(true);
  normal.SetTarget({0, 0, 0}, monster, 5.0f);
  poison.SetTarget_Poison({0, 0, 0}, monster, 5.0f, 3.0f);
  thunder.SetTarget({0, 0, 0}, monster, 5.0f);
  ice.SetTarget({0, 0, 0}, monster, 5.0f);
  wind.SetTarget({0, 0, 0}, monster, 5.0f);
  // Five shots of 5 make 25; with the poison strength of 3 counted it would be 28.
  EXPECT_FLOAT_EQ(monster.booked, 25.0f);  // the poison strength is not booked
  Frames(1);
  // The monster's object still exists here, unlike in the pool test: leaving the screen is enough
  // to lose the shots.
  monster.InScreen = false;  // it died on the way
  Frames(1);
  for (Bullet* b : std::initializer_list<Bullet*>{&normal, &poison, &thunder, &ice, &wind}) {
    EXPECT_FALSE(b->Use);
    EXPECT_FALSE(b->object().ActiveSelf());
  }
  EXPECT_EQ(monster.hits, 0);
  EXPECT_FLOAT_EQ(monster.booked, 25.0f);  // nothing gives a booking back
  // Only the frost shard and the gust burst where they were.
  EXPECT_EQ(tower.effects.size(), 2u);
}

TEST_F(BulletTest, EachKindAddsItsOwnEffectToTheStrike) {
  Record_Tower& tower = MakeTower();
  Record_Monster& monster = MakeMonster({1.0f, 0.0f, 0.0f});
  auto& poison = MakeBullet<Bullet_Poison>(tower);
  poison.object().SetActive(true);
  poison.SetTarget_Poison({0, 0, 0}, monster, 5.0f, 7.0f);
  Frames(30);
  // The strength of 7 arrives apart from the strike's damage of 5.
  EXPECT_FLOAT_EQ(monster.poison, 7.0f);

  auto& thunder = MakeBullet<Bullet_Thunder>(tower);
  thunder.object().SetActive(true);
  thunder.SetTarget({0, 0, 0}, monster, 5.0f);
  Frames(30);
  EXPECT_EQ(tower.chains, 1);

  // A knock-back gust marks only its own flight: the hit's reset clears the mark.
  auto& wind = MakeBullet<Bullet_Wind>(tower);
  wind.object().SetActive(true);
  wind.SetTarget_KnockBack({0, 0, 0}, monster, 5.0f);
  Frames(30);
  // The same shot flies again without the knock-back. A mark left over from the first flight would
  // make the count below 2.
  wind.object().SetActive(true);
  wind.SetTarget({0, 0, 0}, monster, 5.0f);
  Frames(30);
  EXPECT_EQ(monster.knockbacks, 1);
  // Poison, thunder and two gusts: four strikes with one burst each. The kinds that vanish
  // silently when their target is lost do burst on a strike.
  EXPECT_EQ(monster.hits, 4);
  EXPECT_EQ(tower.effects.size(), 4u);
}

}  // namespace
