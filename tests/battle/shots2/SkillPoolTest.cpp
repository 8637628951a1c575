/*
 * Exercises the pools of meteors, rocks, mines and traps, the hub's meteor volley and the magnet
 * effect. Meteors and the magnet act on recording monsters held in the spawner's pool, while
 * rocks, mines and traps are replaced by a recording skill, so that only the choice of pool member
 * is tested. Each test fills a pool, makes requests, runs the world for a measured time and counts
 * hits, damage or busy members. The run times are picked to fall between launch, landing and
 * return to rest.
 */
#include <gtest/gtest.h>

#include <functional>

#include <vector>

#include "battle/board/Explosion_Magnetic.h"
#include "battle/board/Meteo_Ctr.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/board/Skill_Object.h"
#include "battle/shots2/Shots2_Fixture.h"

namespace {

// A rock or mine that only records where it was laid; it stays busy until told otherwise.
class Record_Skill final : public Skill_Object {
 public:
  std::vector<float> values;
  // Raising Use is what makes the pool pass over this object next time. Nothing here lowers it
  // again, so a test that wants the object free clears the flag itself.
  void Place(glm::vec3 /*pos*/, float value) override {
    Use = true;
    values.push_back(value);
  }
};

engine::Object& BuildRecordSkill(engine::World& w) {
  engine::Object& root = w.CreateObject("Skill");
  root.AddComponent<Record_Skill>();
  return root;
}

class SkillPoolTest : public Shots2_Fixture {
 protected:
  void SetUp() override {
    Shots2_Fixture::SetUp();
    engine::Object& holder = world.CreateObject("Skill_Ctr");
    skills = &holder.AddComponent<Skill_Ctr>();
    engine::Object& start = world.CreateObject("Trans_Start");
    start.SetPosition({14.0f, 13.0f, 0.0f});
    // The start point and the builders are set before the first tick and before any pool is
    // filled, since the pools are made from these builders.
    skills->Trans_Start = &start;
    skills->Pre_Meteo = skills->Pre_League_Meteor = BuildMeteor;
    skills->Pre_Rock = skills->Pre_Mine = skills->Pre_Nail = skills->Pre_League_Mine =
        BuildRecordSkill;
    world.Tick(0.0);
  }

  static int Busy(const std::vector<engine::Handle<engine::Object>>& pool) {
    int busy = 0;
    for (const auto& m : pool)
      if (m && m->GetComponent<Meteo>()->Use) ++busy;
    return busy;
  }

  static constexpr float kStep = 1.0f / 128.0f;  // short frames, exact in binary
  Skill_Ctr* skills = nullptr;
};

TEST_F(SkillPoolTest, AShowerStrikesEveryMonsterOnTheFieldWithATwentiethPerMeteorUnbooked) {
  Record_Monster& walking = FieldMonster();
  Record_Monster& entering = FieldMonster();
  entering.InScreen = false;  // still on its way to its first waypoint
  skills->DefultCreate_Meteo();
  ASSERT_EQ(skills->Meteo_List.size(), 20u);
  EXPECT_EQ(Busy(skills->Meteo_List), 0);
  EXPECT_FALSE(skills->Meteo_List[0]->ActiveSelf());

  skills->StartMeteo(200.0f);
  // The twentieth meteor leaves about 19 x 0.07 = 1.33 s in, while the first needs 1.5 s to land.
  // At 1.4 s all twenty are therefore in the air.
  Run(1.4f, kStep);  // launched 0.07 s apart; none has landed yet
  EXPECT_EQ(Busy(skills->Meteo_List), 20);
  EXPECT_EQ(walking.hits, 0);
  // A second shower while all twenty are falling drops nothing.
  skills->StartMeteo(200.0f);
  Run(1.6f, kStep);
  // Twenty hits of 200 / 20 = 10 make 200. Had the second shower found any meteor, there would be
  // more.
  EXPECT_EQ(walking.hits, 20);
  EXPECT_FLOAT_EQ(walking.taken, 200.0f);
  EXPECT_FLOAT_EQ(walking.booked, 0.0f);  // a meteor books nothing beforehand
  EXPECT_EQ(entering.hits, 0);

  // Each meteor fell 14 left and 13 down from a launch point within 6 of (14, 13), so it landed
  // within 6 of the origin; it rests again a second after landing.
  engine::Object& last = *skills->Meteo_List[19];
  const Meteo& meteor = *last.GetComponent<Meteo>();
  EXPECT_EQ(last.Position(), meteor.Goal);
  EXPECT_LE(glm::length(glm::vec2(meteor.Goal.x, meteor.Goal.y)), 6.0f + 1e-4f);
  // The last meteor lands at about 2.83 s and rests a second later, at about 3.83 s. This run ends
  // at 4 s, with every meteor back and hidden.
  Run(1.0f, kStep);
  EXPECT_EQ(Busy(skills->Meteo_List), 0);
  EXPECT_FALSE(last.ActiveSelf());
  EXPECT_EQ(last.Position(), meteor.StartPos);
  EXPECT_EQ(walking.hits, 20);
}

TEST_F(SkillPoolTest, TwoUnitsGiveFortyMeteorsSoTwoShowersHalfASecondApartBothDropTwenty) {
  Record_Monster& monster = FieldMonster();
  skills->DefultCreate_Meteo();
  skills->DefultCreate_Meteo();
  skills->StartMeteo(100.0f);
  Run(0.5f);
  // Meteors of the first shower are still falling here, so a pool of twenty could not serve this
  // one in full. With forty, both showers drop all their meteors: 40 hits of 100 / 20 = 5 make
  // 200.
  skills->StartMeteo(100.0f);
  Run(3.5f);
  EXPECT_EQ(monster.hits, 40);
  EXPECT_FLOAT_EQ(monster.taken, 200.0f);
}

TEST_F(SkillPoolTest, TheLeagueMeteorFallsEveryTwentySecondsThreeHarderEachTime) {
  Record_Monster& monster = FieldMonster();
  skills->DefultCreate_LeagueMeteor();
  skills->StartMeteoOneShot();
  // The first drop comes at 20 s and lands at 21.5 s, between the checks at 21.4 s and 21.6 s. The
  // second lands at 41.5 s, just before 41.6 s, and adds 103 to the first 100.
  Run(21.4f, 0.05f);
  EXPECT_EQ(monster.hits, 0);
  Run(0.2f, 0.05f);  // it lands 1.5 s after its drop
  ASSERT_EQ(monster.hits, 1);
  EXPECT_FLOAT_EQ(monster.taken, 100.0f);
  Run(20.0f, 0.05f);
  ASSERT_EQ(monster.hits, 2);
  EXPECT_FLOAT_EQ(monster.taken, 203.0f);

  skills->SkillStop();
  // Thirty more seconds would cover another drop and its landing, so an unchanged count shows that
  // the stop ended the cycle.
  Run(30.0f, 0.05f);
  EXPECT_EQ(monster.hits, 2);
}

TEST_F(SkillPoolTest, RocksAreDroppedWhenAllAreBusyWhileMinesAndTrapsGrowTheirPool) {
  skills->DefultCreate_Rock();
  skills->Set_Rock({1, 1, 0}, 3.0f);
  // The only rock is still busy with the first request. This one is lost: the pool stays at one
  // and the value 4 is never recorded.
  skills->Set_Rock({2, 1, 0}, 4.0f);
  ASSERT_EQ(skills->Rock_List.size(), 1u);
  EXPECT_TRUE(skills->Rock_List[0]->ActiveSelf());
  EXPECT_EQ(skills->Rock_List[0]->GetComponent<Record_Skill>()->values, std::vector<float>{3.0f});

  // Each growing pool by its create, place and list; lambdas rather than member pointers keep
  // the table simple for every compiler.
  Skill_Ctr* ctr = skills;
  struct Case {
    std::function<void()> create;
    std::function<void(glm::vec3, float)> set;
    // Points at the controller's own list, because the list grows and its members change state
    // while the case runs.
    std::vector<engine::Handle<engine::Object>>* pool;
  };
  const Case cases[] = {
      {[ctr] { ctr->DefultCreate_Mine(); },
       [ctr](glm::vec3 at, float value) { ctr->Set_Mine(at, value); }, &ctr->Mine_List},
      {[ctr] { ctr->DefultCreate_Nail(); },
       [ctr](glm::vec3 at, float value) { ctr->Set_Nail(at, value); }, &ctr->Nail_List},
      {[ctr] { ctr->DefultCreate_LeagueMine(); },
       [ctr](glm::vec3 at, float value) { ctr->Set_League_Mine(at, value); },
       &ctr->League_Mine_List},
  };
  for (const Case& c : cases) {
    auto& pool = *c.pool;
    c.create();
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_FALSE(pool[0]->ActiveSelf());
    c.set({0, 0, 0}, 10.0f);
    // The single member is busy with 10, so the pool makes a second one for 20.
    c.set({0, 0, 0}, 20.0f);
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->GetComponent<Record_Skill>()->values, std::vector<float>{10.0f});
    EXPECT_EQ(pool[1]->GetComponent<Record_Skill>()->values, std::vector<float>{20.0f});
    // A freed one is taken again before the pool grows: always the first free.
    pool[0]->GetComponent<Record_Skill>()->Use = false;
    c.set({0, 0, 0}, 30.0f);
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->GetComponent<Record_Skill>()->values.back(), 30.0f);
  }
}

TEST_F(SkillPoolTest, AMineGoesOnlyToALiveMemberOfThePoolAsItStandsNow) {
  // Looks the member up afresh on each call and returns a copy of its values, so the lambda stays
  // usable after the list is emptied and refilled.
  const auto values = [this](size_t i) {
    return skills->Mine_List[i]->GetComponent<Record_Skill>()->values;
  };
  skills->DefultCreate_Mine();
  skills->DefultCreate_Mine();
  // No tick follows, so the member is still in the list while its destruction is pending. A search
  // by the Use flag alone would pick it, since it was never placed.
  world.Destroy(*skills->Mine_List[0]);
  skills->Set_Mine({0, 0, 0}, 10.0f);
  ASSERT_EQ(skills->Mine_List.size(), 2u);
  EXPECT_EQ(values(1), std::vector<float>{10.0f}) << "a member being destroyed is passed over";

  // A restart refills the pool to the same size with new objects: the new one is found free.
  skills->InitSkill();
  world.Tick(kStep);
  skills->DefultCreate_Mine();
  skills->DefultCreate_Mine();
  // The pool again has two members, the same size as before the restart, so size alone cannot
  // reveal that the objects changed. The first new one must be taken, not a remembered position or
  // object.
  skills->Set_Mine({0, 0, 0}, 20.0f);
  ASSERT_EQ(skills->Mine_List.size(), 2u);
  EXPECT_EQ(values(0), std::vector<float>{20.0f});
  EXPECT_TRUE(values(1).empty());
}

TEST_F(SkillPoolTest, ARestartEmptiesEveryPoolButTheLeagueMeteorAndEndsARunningShower) {
  Record_Monster& monster = FieldMonster();
  skills->DefultCreate_Meteo();
  skills->DefultCreate_Rock();
  skills->DefultCreate_Mine();
  skills->DefultCreate_Nail();
  skills->DefultCreate_LeagueMine();
  skills->DefultCreate_LeagueMeteor();
  skills->StartMeteo(100.0f);  // the first meteor is already falling
  // Called in the same frame as the launch, so one meteor is in flight and the rest of the shower
  // is still to come. Both must end with the restart.
  skills->InitSkill();
  EXPECT_TRUE(skills->Meteo_List.empty());
  EXPECT_TRUE(skills->Rock_List.empty());
  EXPECT_TRUE(skills->Mine_List.empty());
  EXPECT_TRUE(skills->Nail_List.empty());
  EXPECT_TRUE(skills->League_Mine_List.empty());
  EXPECT_EQ(skills->League_Meteor_List.size(), 1u);
  // The league pool kept its one member, so creating another makes two rather than one.
  skills->DefultCreate_LeagueMeteor();
  EXPECT_EQ(skills->League_Meteor_List.size(), 2u);
  // Twice the 1.5-s fall, long enough for any meteor that survived the restart to land and be
  // counted.
  Run(3.0f);
  EXPECT_EQ(monster.hits, 0);  // the destroyed meteors land nowhere
  EXPECT_TRUE(errors.empty());
}

TEST_F(SkillPoolTest, TheHubsVolleyStrikesTwentyTimesAndStrikesOnTheirWayStillComeAfterAStop) {
  Record_Monster& monster = FieldMonster();
  engine::Object& holder = world.CreateObject("Meteo_Ctr");
  auto& volley = holder.AddComponent<Meteo_Ctr>();
  volley.Pre_Meteo = BuildMeteor;
  hub->Meteo_Ctr = &volley;
  world.Tick(0.0);
  ASSERT_EQ(volley.Meteo_list.size(), 20u);

  volley.StartMeteoSkill(400.0f);
  // The first strike is due at 1.5 s, just after this check. By 2.99 s all twenty have landed,
  // each with 400 / 20 = 20.
  Run(1.49f, kStep);
  EXPECT_EQ(monster.hits, 0);
  Run(1.5f, kStep);
  EXPECT_EQ(monster.hits, 20);
  EXPECT_FLOAT_EQ(monster.taken, 400.0f);

  volley.StartMeteoSkill(400.0f);
  // Launches at 0, 0.07, 0.14, 0.21 and 0.28 s make five. The stop holds back the other fifteen
  // but does not recall those falling, so the count goes from 20 to 25.
  Run(0.3f, kStep);  // five launched
  volley.StopMeteo();
  Run(3.0f);
  EXPECT_EQ(monster.hits, 25);
}

TEST_F(SkillPoolTest, TheMagnetPullsWhileItsSwirlLastsAndOnlyThroughItsOwnStart) {
  Record_Monster& near = FieldMonster({0.5f, 0.0f, 0.0f});
  Record_Monster& edge = FieldMonster({1.2f, 0.0f, 0.0f});  // exactly at the reach: untouched
  // Pairs the life of the swirl's particles with the pulls expected from it: a swirl of 0.8 s
  // allows two, one of 2 s allows three.
  for (const auto& [life, pulls] : {std::pair{0.8f, 2}, std::pair{2.0f, 3}}) {
    SCOPED_TRACE(life);
    near.pulls.clear();
    engine::ParticleSettings swirl;
    swirl.duration = 0.1f;
    swirl.play_on_awake = false;
    // With no steady rate, the particles come from the burst, so their fixed lifetime decides how
    // long the swirl lasts.
    swirl.rate = 0.0f;
    swirl.start_lifetime = {life, life};
    swirl.bursts = {{0.0f, 3}};
    Explosion_Magnetic* effect = nullptr;
    world.Instantiate([&](engine::World& w) -> engine::Object& {
      engine::Object& object = w.CreateObject("Magnet");
      object.AddComponent<engine::ParticleSystem>(swirl);
      effect = &object.AddComponent<Explosion_Magnetic>();
      return object;
    });
    effect->object().SetActive(false);
    // The plain start must leave the magnet out of use. Only the start that also takes a damage
    // value sets it pulling.
    effect->StartEffect({0, 0, 0});
    EXPECT_FALSE(effect->GetUse());
    effect->StartEffect_Magnetic({0, 0, 0}, 5.0f);
    Run(2.5f);
    EXPECT_EQ(static_cast<int>(near.pulls.size()), pulls);
    EXPECT_FALSE(effect->GetUse());
  }
  // A recorded pull also passes through the monster's damage call, so zero hits proves that the
  // edge monster was neither pulled nor hurt.
  EXPECT_EQ(edge.hits, 0);
}

}  // namespace
