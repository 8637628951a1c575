// The figures of the shipped units: every unit stands on a pivot its clips move, with the states
// the units play by name, each status it can be put under has something to show, and what
// happens to it (a summon, a star, a power-up, a refused drop) reads at any game speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/board/Tower.h"
#include "battle/board/Tower_View.h"
#include "battle/board/Unit_Flourish.h"
#include "battle/units/Tower_12.h"
#include "battle/units/Tower_15.h"
#include "battle/units/Tower_16.h"
#include "battle/units/Tower_21.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kCards = 30;
constexpr float kLargestSquare = 0.3f;  // world units

class UnitFiguresTest : public ::testing::Test {
 protected:
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
      clock.Advance(1.0 / 60);
      world.Tick(1.0 / 60);
    }
  }
  engine::ManualClock clock;
  engine::World world{clock, 3};
};

void ExpectStates(const engine::Animator* animator, const std::vector<std::string>& states,
                  const std::string& who) {
  ASSERT_TRUE(animator) << who;
  ASSERT_TRUE(animator->Controller()) << who;
  for (const std::string& state : states)
    EXPECT_GE(animator->Controller()->Find(state), 0) << who << " has no " << state;
}

float EventTime(const engine::Animator& animator, const std::string& state,
                const std::string& method) {
  const auto& clip = *animator.Controller()->States()[animator.Controller()->Find(state)].clip;
  for (const auto& event : clip.events)
    if (event.method == method) return event.time;
  return -1.0f;
}

TEST_F(UnitFiguresTest, EveryUnitHasItsClipsAndEveryStatusItsLook) {
  for (int card = 0; card < kCards; ++card) {
    const std::string who = "card " + std::to_string(card);
    Tower& unit = *BuildUnit(world, card).GetComponent<Tower>();
    ExpectStates(unit.Tower_Ani.Get(), {"Create", "Shot", "SkillReady"}, who);
    for (const engine::ParticleSystem* status :
         {unit.Ps_Buff_Speed.Get(), unit.Ps_Buff_Range.Get(), unit.Ps_Buff_Power.Get(),
          unit.Ps_Buff_Down.Get(), unit.Ps_RangeDebuff.Get()}) {
      ASSERT_TRUE(status) << who;
      EXPECT_TRUE(status->Settings().looping) << who << ": a status lasts until it ends";
      EXPECT_FALSE(status->Settings().sprite.empty()) << who;
    }
    // Without art a particle is a plain square, which only passes for a spark while it is small.
    std::vector<engine::ParticleSystem*> effects;
    unit.object().GetComponentsInChildren(effects, true);
    for (const engine::ParticleSystem* effect : effects) {
      const auto& settings = effect->Settings();
      float grows = 1.0f;
      for (const auto& key : settings.size_over_lifetime) grows = std::max(grows, key.value);
      if (settings.start_size.max * grows > kLargestSquare) {
        EXPECT_FALSE(settings.sprite.empty())
            << who << ": " << effect->object().Name() << " draws large squares";
      }
    }
    ASSERT_TRUE(unit.LockSkill) << who;
    EXPECT_FALSE(unit.LockSkill->ActiveSelf()) << who;
  }
  ExpectStates(static_cast<Tower_12*>(BuildUnit(world, 11).GetComponent<Tower>())->ChenAni.Get(),
               {"In", "Out", "Att"}, "Chen");
  ExpectStates(static_cast<Tower_15*>(BuildUnit(world, 14).GetComponent<Tower>())->LavaAni.Get(),
               {"Idle_1", "Idle_2", "Idle_3"}, "Lava");
  ExpectStates(static_cast<Tower_16*>(BuildUnit(world, 15).GetComponent<Tower>())->Body_Ani.Get(),
               {"Idle", "Gear"}, "gears");
  const auto* hilda = static_cast<Tower_21*>(BuildUnit(world, 20).GetComponent<Tower>());
  ExpectStates(hilda->Body_Ani.Get(), {"Skill"}, "Hilda");
  // The blow lands when the swing would have carried it without a clip.
  EXPECT_FLOAT_EQ(EventTime(*hilda->Body_Ani, "Skill", "DamageMonster"), Tower_21::kSwingToBlow);
}

// The figure drops onto its tile, squashes as it lands and settles into its idle bob; the badge
// under it stays where it is.
TEST_F(UnitFiguresTest, APlacedUnitDropsInAndSquashesOnLanding) {
  Tower& unit = *BuildUnit(world, 0).GetComponent<Tower>();
  engine::Object* motion = unit.object().Find("Pose/Motion");
  ASSERT_TRUE(motion);
  ASSERT_EQ(unit.Tower_Body->object().Parent(), motion);
  const glm::vec3 badge = unit.object().Find("Star")->LocalPosition();
  unit.Tower_Ani->Play("Create", true);
  Run(0.1);
  EXPECT_GT(motion->LocalPosition().y, 0.1f) << "still in the air";
  Run(0.14);
  EXPECT_GT(motion->LocalScale().x, 1.1f) << "wide on landing";
  EXPECT_LT(motion->LocalScale().y, 0.9f);
  Run(0.5);
  EXPECT_EQ(unit.Tower_Ani->CurrentState(), "Idle");
  EXPECT_EQ(unit.object().Find("Star")->LocalPosition(), badge);
}

// Each flourish plays its own clip at its normal pace even at triple speed, where the battle's
// clips run three times as fast, and hands the figure back to its idle bob afterwards.
TEST_F(UnitFiguresTest, EachFlourishPlaysItsClipAtItsNormalPaceAtTripleSpeed) {
  struct Case {
    const char* state;
    void (*play)(Unit_Flourish&);
  };
  const Case cases[] = {
      {"Create", [](Unit_Flourish& f) { f.Summoned(); }},
      {"StarUp",
       [](Unit_Flourish& f) {
         f.StarUp(engine::Sprite{}, {1, 1, 1, 1});
       }},
      {"PowerUp", [](Unit_Flourish& f) { f.PoweredUp(); }},
      {"Refuse", [](Unit_Flourish& f) { f.Refused(); }},
  };
  world.SetTimeScale(3.0f);
  for (const Case& c : cases) {
    Tower& unit = *BuildUnit(world, 3).GetComponent<Tower>();
    auto* flourish = unit.object().GetComponent<Unit_Flourish>();
    ASSERT_TRUE(flourish);
    Run(0.05);
    c.play(*flourish);
    Run(0.3);  // the length of a flourish's clip at normal speed is 0.5 s
    EXPECT_EQ(unit.Tower_Ani->CurrentState(), c.state) << "cut short at triple speed";
    EXPECT_NEAR(unit.Tower_Ani->Speed(), 1.0f / 3.0f, 1e-4f) << c.state;
    Run(0.4);
    EXPECT_EQ(unit.Tower_Ani->CurrentState(), "Idle") << c.state;
    EXPECT_EQ(unit.Tower_Ani->Speed(), 1.0f) << c.state << ": the idle bob runs at game speed";
    EXPECT_EQ(unit.object().Find("Pose/Motion")->LocalRotation(), 0.0f) << c.state;
  }
}

// A star gain flashes the body and calls the new star out over the unit in the badge's colour,
// on real time, then puts both away.
TEST_F(UnitFiguresTest, AStarGainFlashesAndCallsOutTheNewStar) {
  Tower& unit = *BuildUnit(world, 0).GetComponent<Tower>();
  auto& flourish = *unit.object().GetComponent<Unit_Flourish>();
  engine::Sprite star;
  star.size = {40.0f, 40.0f};
  const engine::Color back{0.1f, 0.5f, 0.9f, 1.0f};
  engine::Object& callout = *unit.object().Find("Callout");
  Run(0.05);
  EXPECT_FALSE(callout.ActiveSelf());
  world.SetTimeScale(3.0f);
  flourish.StarUp(star, back);
  Run(0.1);
  EXPECT_TRUE(flourish.Flash->object().ActiveSelf());
  EXPECT_TRUE(callout.ActiveSelf());
  EXPECT_EQ(flourish.Callout->GetSprite().size, star.size);
  EXPECT_GT(callout.LocalPosition().y, 0.3f) << "over the unit's head";
  EXPECT_FLOAT_EQ(flourish.CalloutBack->GetColor().r, back.r);
  Run(0.4);
  EXPECT_FALSE(flourish.Flash->object().ActiveSelf());
  EXPECT_TRUE(callout.ActiveSelf()) << "a call-out lasts a second of real time";
  Run(0.6);
  EXPECT_FALSE(callout.ActiveSelf());
}

}  // namespace
