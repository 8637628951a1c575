/*
 * Drives the controllers that pool swamps, fires and hammers, and checks what each does when its
 * pool runs out: swamps and fires make one more, hammers drop the request. Builders given to the
 * controllers make the pooled objects. Init frees what is in use, so later placements find the
 * same objects again. Fires are also checked for the damage they deal over time, and hammers for
 * their return through an animation call.
 */
#include <gtest/gtest.h>

#include "battle/board/GroundFire.h"
#include "battle/board/GroundFire_Ctr.h"
#include "battle/board/Hammer.h"
#include "battle/board/Hammer_Ctr.h"
#include "battle/board/Swamp.h"
#include "battle/board/Swamp_Ctr.h"
#include "battle/shots/Shots_Fixture.h"

namespace {

class HazardTest : public Shots_Fixture {
 protected:
  // The static inst holders outlive a test's world, so they are cleared before the fixture tears
  // down and the next test starts without an old controller.
  void TearDown() override {
    GroundFire_Ctr::inst.Reset();
    Hammer_Ctr::inst.Reset();
    Shots_Fixture::TearDown();
  }
};

engine::Object& BuildSwamp(engine::World& w) {
  engine::Object& object = w.CreateObject("Swamp");
  object.SetTag("Swamp");
  object.AddComponent<engine::CircleCollider>(0.8f).SetTrigger(true);
  object.AddComponent<Swamp>();
  return object;
}

engine::Object& BuildFire(engine::World& w) {
  engine::Object& object = w.CreateObject("GroundFire");
  object.AddComponent<GroundFire>();
  return object;
}

engine::Object& BuildHammer(engine::World& w) {
  engine::Object& object = w.CreateObject("Hammer");
  engine::Object& hint = w.CreateObject("FixText", &object);
  auto& hammer = object.AddComponent<Hammer>();
  // The hint is wired by hand because the tests read it: StartNoti shows it and StartFix hides it.
  hammer.FixText = &hint;
  return object;
}

TEST_F(HazardTest, SwampsAreReusedInListOrderBeforeNewOnesAreMade) {
  auto& ctr = world.CreateObject("Swamps").AddComponent<Swamp_Ctr>();
  ctr.Swamp = BuildSwamp;
  ctr.StartBuff_Swamp(3);
  ASSERT_EQ(ctr.Swamp_List.size(), 3u);
  for (const auto& swamp : ctr.Swamp_List) EXPECT_TRUE(swamp->Use);
  ctr.Init();  // an in-place restart frees and hides them all
  for (const auto& swamp : ctr.Swamp_List) {
    EXPECT_FALSE(swamp->Use);
    EXPECT_FALSE(swamp->object().ActiveSelf());
  }
  // Takes the three freed swamps again, and Set_Swamp then finds none free. Without reuse the list
  // would end at 3 + 3 + 1 = 7.
  ctr.StartBuff_Swamp(3);
  ctr.Set_Swamp();
  ASSERT_EQ(ctr.Swamp_List.size(), 4u);  // three reused, one made
  for (const auto& swamp : ctr.Swamp_List) {
    EXPECT_TRUE(swamp->Use);
    EXPECT_TRUE(swamp->object().ActiveSelf());
  }
}

TEST_F(HazardTest, FiresBurnEachMonsterInThemEverySecondUntilPutOut) {
  GroundFire_Ctr* ctr = nullptr;
  world.Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& object = w.CreateObject("Fires");
    ctr = &object.AddComponent<GroundFire_Ctr>();
    // Set inside the builder, so the controller has it before its first frame, when the pool is
    // filled.
    ctr->Pre_Fire = BuildFire;
    return object;
  });
  Frames(1);
  ASSERT_EQ(ctr->GroundFire_List.size(), 3u);  // made at the start, hidden
  for (const auto& fire : ctr->GroundFire_List) EXPECT_FALSE(fire->object().ActiveSelf());
  for (int i = 0; i < 4; ++i) ctr->Set_GroundFire();
  ASSERT_EQ(ctr->GroundFire_List.size(), 4u);  // the fourth placement made a fire

  // Two fires over one monster, one beside it: the monster takes 30 from each fire over it.
  Record_Monster& monster = MakeMonster({0.0f, 0.0f, 0.0f});
  Record_Monster& offField = MakeMonster({0.0f, 0.0f, 0.0f});
  offField.InScreen = false;
  GroundFire& a = *ctr->GroundFire_List[0];
  GroundFire& b = *ctr->GroundFire_List[1];
  // Puts out the four fires placed above, so only the two set by hand below can burn the monster.
  ctr->Init();
  a.Set_GroundFire({0.3f, 0.0f, 0.0f});  // burns at once
  b.Set_GroundFire({-0.3f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(monster.taken, 60.0f);
  // 61 frames are about 1.02 s: each fire has burned at 0 s and at 1 s, 2 * 2 * 30 = 120, and the
  // burn at 2 s is still to come.
  Frames(61);  // a little over a second
  EXPECT_FLOAT_EQ(monster.taken, 120.0f);
  EXPECT_EQ(offField.hits, 0);

  ctr->Init();  // out, but shown where they were
  // Two more seconds of burning would have brought the total to 240.
  Frames(120);
  EXPECT_FLOAT_EQ(monster.taken, 120.0f);
  EXPECT_FALSE(a.Use);
  EXPECT_TRUE(a.object().ActiveSelf());
  EXPECT_EQ(a.object().Position(), glm::vec3(0.3f, 0.0f, 0.0f));
}

TEST_F(HazardTest, HammersShowWhileOneIsFreeAndReturnByTheirAnimationsCall) {
  Hammer_Ctr* ctr = nullptr;
  world.Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& object = w.CreateObject("Hammers");
    ctr = &object.AddComponent<Hammer_Ctr>();
    ctr->Pre_Hammer = BuildHammer;
    return object;
  });
  // No frame has run, so unlike the fires this pool is filled while Instantiate runs, and
  // Pre_Hammer has to be set in the builder.
  ASSERT_EQ(ctr->Hammer_List.size(), 10u);
  for (int i = 0; i < 11; ++i) ctr->StartNoti({static_cast<float>(i), 0.0f, 0.0f});
  int shown = 0;
  for (const auto& hammer : ctr->Hammer_List) shown += hammer->object().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 10);  // the eleventh broken tile gets no hint
  EXPECT_TRUE(ctr->Hammer_List[0]->FixText->ActiveSelf());

  Hammer& third = *ctr->Hammer_List[2];
  // The animation finds the method by this string, so the name has to stay as it is. It frees the
  // only hammer available to StartFix, which must therefore take the third.
  EXPECT_TRUE(third.CallByName("Active_Off"));  // the end of its animation
  ctr->StartFix({5.0f, 5.0f, 0.0f});
  EXPECT_TRUE(third.Use);
  EXPECT_EQ(third.object().Position(), glm::vec3(5.0f, 5.0f, 0.0f));
  // The hint was left on by StartNoti, so StartFix has to switch it off on a reused hammer.
  EXPECT_FALSE(third.FixText->ActiveSelf());
}

}  // namespace
