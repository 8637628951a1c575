/*
 * Tests four small self-running components: a sprite flip-book, an image fade, a timed
 * self-destruction and a rotator. Their fields are set before the component first runs, either
 * inside a builder, on a hidden object or before the first tick. The world is then run to moments
 * on either side of each expected change.
 */
#include <gtest/gtest.h>

#include "battle/flow/AutoFadeImage.h"
#include "battle/flow/AutoRotateObject.h"
#include "battle/flow/SelfDestruct.h"
#include "battle/flow/SpriteAnim.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"

namespace {

class SmallComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::tween::TweenSystem::Of(world); }
  void Run(float seconds, float frame = 1.0f / 64.0f) {
    for (; seconds > 1e-5f; seconds -= frame) world.Tick(std::min(seconds, frame));
  }
  engine::ManualClock clock;
  engine::World world{clock, 2};
};

TEST_F(SmallComponentsTest, ASingleRunFlipBookHidesItselfOnItsLastFrameEvenWhilePaused) {
  engine::Sprite a;
  a.size = {10.0f, 10.0f};
  engine::Sprite b = a;
  b.size = {20.0f, 20.0f};
  // Game time stands still for the whole test, so the flip-book can only advance on real time.
  world.SetTimeScale(0.0f);
  world.Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& spark = w.CreateObject("Spark");
    spark.AddComponent<engine::SpriteRenderer>();
    auto& anim = spark.AddComponent<SpriteAnim>();
    anim.sprites = {a, b};
    anim.speed = 0.25f;
    anim.isLoop = false;
    return spark;
  });
  engine::Object& spark = *world.FindObject("Spark");
  auto& picture = *spark.GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(picture.GetSprite().size.x, 10.0f);
  // At 0.25 s a frame, the first picture shown twice lasts until 0.5 s. At 0.3 s it is still up,
  // and at 0.55 s the second has replaced it and the object is hidden.
  Run(0.3f);
  EXPECT_EQ(picture.GetSprite().size.x, 10.0f);  // the first frame shows twice
  EXPECT_TRUE(spark.ActiveSelf());
  Run(0.25f);
  EXPECT_EQ(picture.GetSprite().size.x, 20.0f);
  EXPECT_FALSE(spark.ActiveSelf());
}

TEST_F(SmallComponentsTest, AFadeRunsItsCyclesAndEndsOnTheFadeInAlpha) {
  engine::Object& holder = world.CreateObject("Glow");
  // Hidden while its fields are set, so that the fade starts with these values when the object is
  // shown.
  holder.SetActive(false);
  auto& image = holder.AddComponent<engine::Image>();
  auto& fade = holder.AddComponent<AutoFadeImage>();
  fade.Loop = 2;
  fade.Time = 1.0f;
  fade.fadeIn = 0.9f;
  fade.fadeOut = 0.2f;
  holder.SetActive(true);
  // A one-second cycle is lowest at 0.5 s, so 0.48 s reads close to 0.2. Two cycles end at 2 s,
  // before the check at 2.13 s.
  Run(0.48f);  // near the bottom of the first cycle
  EXPECT_NEAR(image.GetColor().a, 0.2f, 0.06f);
  Run(1.65f);
  EXPECT_NEAR(image.GetColor().a, 0.9f, 1e-4f);
  Run(1.0f);
  EXPECT_NEAR(image.GetColor().a, 0.9f, 1e-4f);  // two cycles, then it rests
}

TEST_F(SmallComponentsTest, SelfDestructionWaitsItsTimeAndAZeroTimeKeepsTheObject) {
  engine::Object& brief = world.CreateObject("Brief");
  brief.AddComponent<SelfDestruct>().selfdestruct_in = 1.0f;
  engine::Object& kept = world.CreateObject("Kept");
  kept.AddComponent<SelfDestruct>().selfdestruct_in = 0.0f;
  // The objects may be destroyed during the runs below, so their survival is asked of handles, not
  // of the references.
  const engine::Handle<engine::Object> brief_handle(&brief), kept_handle(&kept);
  Run(0.9f);
  EXPECT_TRUE(brief_handle);
  Run(0.2f);
  EXPECT_FALSE(brief_handle);
  Run(10.0f, 0.1f);
  EXPECT_TRUE(kept_handle);
}

TEST_F(SmallComponentsTest, ARotatorTurnsByItsAngleFromWhereItStandsEachTimeItIsShown) {
  engine::Object& hand = world.CreateObject("Hand");
  hand.SetLocalRotation(10.0f);
  hand.SetActive(false);
  auto& turn = hand.AddComponent<AutoRotateObject>();
  turn.Angle = 90;
  turn.Time = 0.5f;
  turn.Loop = 1;
  hand.SetActive(true);
  // The turn takes 0.5 s and is added to the starting angle: 10 + 90 = 100. A rotator that turned
  // to an absolute angle would end at 90.
  Run(0.6f);
  EXPECT_NEAR(hand.LocalRotation(), 100.0f, 1e-3f);
}

}  // namespace
