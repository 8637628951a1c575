#include <gtest/gtest.h>

#include "battle/flow/Camera_Effect.h"
#include "battle/flow/Shake_Object.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

class ShakeTest : public ::testing::Test {
 protected:
  static constexpr glm::vec3 kRest{1.0f, 2.0f, 0.0f};
  static constexpr float kStep = 0.02f;  // one physics step per frame

  Shake_Object& MakeShake(float duration) {
    engine::Object& layer = world.CreateObject("Ingame_Layer");
    layer.SetLocalPosition(kRest);
    auto& shake = layer.AddComponent<Shake_Object>();
    shake.shakeDuration = duration;
    shake.shakeAmount = 0.3f;
    world.Tick(0.0);
    return shake;
  }
  // Frames until the shake has ended, at most `limit`.
  int FramesToRest(Shake_Object& shake, int limit = 200) {
    int frames = 0;
    while (shake.ShakeTimer > 0.0f && frames < limit) {
      world.Tick(kStep);
      ++frames;
    }
    return frames;
  }

  engine::ManualClock clock;
  engine::World world{clock, 3};
};

TEST_F(ShakeTest, AShakeJoltsWithinItsAmountForItsTimeAndEndsExactlyAtRest) {
  Shake_Object& shake = MakeShake(0.5f);
  shake.SmallShake();
  EXPECT_FLOAT_EQ(shake.ShakeTimer, 0.48f);  // the first jolt comes at once
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    world.Tick(kStep);
    const glm::vec3 at = shake.object().LocalPosition();
    EXPECT_LE(glm::length(at - kRest), 0.3f + 1e-5f);
    moved = moved || at != kRest;
  }
  EXPECT_TRUE(moved);
  EXPECT_NEAR(FramesToRest(shake) + 10, 25, 1);  // 0.5 s of physics steps
  world.Tick(kStep);
  EXPECT_EQ(shake.ShakeTimer, 0.0f);
  EXPECT_EQ(shake.object().LocalPosition(), kRest);
}

TEST_F(ShakeTest, AShakeOfNoTimeMovesNothing) {
  Shake_Object& shake = MakeShake(0.0f);
  shake.SmallShake();
  world.Tick(kStep);
  EXPECT_EQ(shake.ShakeTimer, 0.0f);
  EXPECT_EQ(shake.object().LocalPosition(), kRest);
}

TEST_F(ShakeTest, TheTimerRunsInGameTimeAndASecondShakeRestartsItAtDoubleSpeed) {
  Shake_Object& shake = MakeShake(0.4f);
  shake.decreaseFactor = 2.0f;  // 0.4 s at twice the pace: 0.2 s
  shake.SmallShake();
  world.SetTimeScale(0.0f);
  for (int i = 0; i < 20; ++i) world.Tick(kStep);
  EXPECT_FLOAT_EQ(shake.ShakeTimer, 0.36f);  // paused after the first jolt: no step, no countdown
  world.SetTimeScale(1.0f);
  EXPECT_NEAR(FramesToRest(shake), 9, 1);
  world.Tick(kStep);  // its routine sees the timer run out and ends

  shake.decreaseFactor = 1.0f;
  shake.SmallShake();
  for (int i = 0; i < 5; ++i) world.Tick(kStep);
  shake.SmallShake();  // back to full, with two routines counting down
  EXPECT_NEAR(FramesToRest(shake), 10, 1);
  world.Tick(kStep);
  EXPECT_EQ(shake.object().LocalPosition(), kRest);
}

TEST_F(ShakeTest, TheCameraShakesHalfASecondFromItsRestPosition) {
  engine::Object& camera = world.CreateObject("Camera");
  camera.SetLocalPosition(kRest);
  auto& effect = camera.AddComponent<Camera_Effect>();
  world.Tick(0.0);
  effect.SmallShake();
  EXPECT_FLOAT_EQ(effect.shakeDuration, 0.48f);
  EXPECT_FLOAT_EQ(effect.shakeAmount, 0.2f);
  for (int i = 0; i < 23; ++i) world.Tick(kStep);
  EXPECT_GT(effect.shakeDuration, 0.0f);
  for (int i = 0; i < 3; ++i) world.Tick(kStep);
  EXPECT_EQ(effect.shakeDuration, 0.0f);
  EXPECT_EQ(camera.LocalPosition(), kRest);
}

// A shake is only a look: a battle that shakes its camera draws the same numbers after it as one
// that does not.
TEST_F(ShakeTest, ACameraShakeLeavesTheBattlesRandomDrawsAlone) {
  engine::ManualClock other_clock;
  engine::World still{other_clock, 3};
  engine::Object& camera = world.CreateObject("Camera");
  auto& effect = camera.AddComponent<Camera_Effect>();
  world.Tick(0.0);
  still.Tick(0.0);
  effect.SmallShake();
  for (int i = 0; i < 30; ++i) {
    world.Tick(kStep);
    still.Tick(kStep);
  }
  EXPECT_EQ(world.random().NextU32(), still.random().NextU32());
}

}  // namespace
