#include <gtest/gtest.h>

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/NamedMethods.h"
#include "engine/core/World.h"
#include "engine/render/Tintable.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

constexpr double kFrame = 1.0 / 60;

class Mover : public Component, public Tintable {
 public:
  void MoveComplate() { ++completions; }
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  ENGINE_NAMED_METHODS(Mover);
  int completions = 0;
  Color color{1.0f};
};
ENGINE_METHOD_TABLE(Mover, Component, {"MoveComplate", &Mover::MoveComplate})

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() {
    world.SetErrorHandler([this](const std::string& e) { errors.push_back(e); });
    object = &world.CreateObject("o");
    mover = &object->AddComponent<Mover>();
  }
  void Frames(int n, double seconds = kFrame) {
    for (int i = 0; i < n; ++i) world.Tick(seconds);
  }
  float X() const { return object->Position().x; }

  std::vector<std::string> errors;
  ManualClock clock;
  World world{clock};
  Object* object;
  Mover* mover;
};

TEST(EaseTest, CurvesHaveTheirShapes) {
  struct Case {
    Ease ease;
    float at_half;
  };
  const Case cases[] = {
      {Ease::kLinear, 0.5f},      {Ease::kOutQuad, 0.75f},       {Ease::kInQuad, 0.25f},
      {Ease::kInCubic, 0.125f},   {Ease::kOutCubic, 0.875f},     {Ease::kInOutQuart, 0.5f},
      {Ease::kInQuint, 0.03125f}, {Ease::kInOutSine, 0.5f},      {Ease::kOutExpo, 0.96875f},
      {Ease::kInOutCirc, 0.5f},   {Ease::kOutBounce, 0.765625f}, {Ease::kInOutBack, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.at_half, 1e-4f);
  }
  for (int e = 0; e <= static_cast<int>(Ease::kInOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
  }
  EXPECT_GT(Evaluate(Ease::kOutBack, 0.6f), 1.0f);     // overshoots
  EXPECT_LT(Evaluate(Ease::kInBack, 0.2f), 0.0f);      // winds up
  EXPECT_GT(Evaluate(Ease::kOutElastic, 0.1f), 1.0f);  // springs past
  // The smooth step is clamped, half way at the middle, and at rest at both ends.
  EXPECT_EQ(SmoothStep(-1.0f), 0.0f);
  EXPECT_EQ(SmoothStep(2.0f), 1.0f);
  EXPECT_FLOAT_EQ(SmoothStep(0.5f), 0.5f);
  EXPECT_NEAR(SmoothStep(0.01f), 0.0003f, 1e-5f);
}

TEST_F(TweenTest, MoveEasesToItsEndAndCompletesByName) {
  object->SetPosition({1, 0, 0});
  Move(*object, {3, 0, 0}, 0.2f).SetEase(Ease::kLinear).OnComplete(mover, "MoveComplate");
  Frames(6);  // half way
  EXPECT_NEAR(X(), 2.0f, 1e-3f);
  EXPECT_EQ(mover->completions, 0);
  Frames(7);
  EXPECT_FLOAT_EQ(X(), 3.0f);
  EXPECT_EQ(mover->completions, 1);
  EXPECT_FALSE(IsTweening(*object));
  // The default ease is out-quad.
  Move(*object, {5, 0, 0}, 0.2f);
  Frames(6);
  EXPECT_NEAR(X(), 3.0f + 2.0f * 0.75f, 1e-2f);
  // A name that the component does not have fails loudly at once.
  Move(*object, {0, 0, 0}, 0.2f).OnComplete(mover, "MoveComplete");
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    int loops;
    float after_1_5_loops;  // position after one and a half loops of 0 -> 1
    float at_end;           // after every loop has played
  };
  const Case cases[] = {
      {LoopType::kRestart, 3, 0.5f, 1.0f},
      {LoopType::kYoyo, 2, 0.5f, 0.0f},
      {LoopType::kYoyo, 3, 0.5f, 1.0f},
      {LoopType::kIncremental, 3, 1.5f, 3.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
    object->SetPosition({0, 0, 0});
    Move(*object, {1, 0, 0}, 1.0f).SetEase(Ease::kLinear).SetLoops(c.loops, c.type);
    Frames(15, 0.1);
    EXPECT_NEAR(X(), c.after_1_5_loops, 1e-3f);
    Frames(30, 0.1);
    EXPECT_NEAR(X(), c.at_end, 1e-3f);
    EXPECT_FALSE(IsTweening(*object));
  }
  // Endless: still going after many loops, and a long frame crosses several loops at once.
  object->SetPosition({0, 0, 0});
  Tween endless = Move(*object, {1, 0, 0}, 0.1f).SetEase(Ease::kLinear).SetLoops(-1);
  Frames(100, 0.1 * 0.25);
  world.SetTimeScale(3.0f);
  Frames(1, 0.1);  // 0.3 s of game time: three loops
  EXPECT_TRUE(endless.IsActive());
  endless.Kill();
  EXPECT_FALSE(endless.IsActive());
  endless.Kill();  // a stale handle is harmless
}

TEST_F(TweenTest, GameSpeedGovernsTweensUnlessTheyIgnoreIt) {
  Object& ui = world.CreateObject("ui");
  Move(*object, {1, 0, 0}, 0.5f).SetEase(Ease::kLinear).SetDelay(0.1f);
  LocalMove(ui, {1, 0, 0}, 0.5f).SetEase(Ease::kLinear).SetIgnoreTimeScale();
  world.SetTimeScale(0.0f);
  Frames(15, 0.02);  // 0.3 s of real time
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_NEAR(ui.LocalPosition().x, 0.6f, 1e-3f);
  world.SetTimeScale(2.0f);
  Frames(10, 0.02);  // 0.4 s of game time: 0.1 s of delay, then 0.3 s of the move
  EXPECT_NEAR(X(), 0.6f, 1e-3f);
}

TEST_F(TweenTest, TweenEndsWithItsTargetOrOwnerWithoutCompleting) {
  Object& other = world.CreateObject("other");
  auto& owner = other.AddComponent<Mover>();
  int lambda_calls = 0;
  Tween with_owner = Move(*object, {1, 0, 0}, 0.1f).OnComplete(&owner, "MoveComplate");
  Tween with_lambda = Scale(other, 2.0f, 0.1f).OnComplete([&] { ++lambda_calls; });
  Tween on_other = Move(other, {1, 0, 0}, 1.0f);
  Frames(2);
  world.Destroy(other);  // the owner of one and the target of the others
  Frames(1);
  on_other.Kill(true);  // completing a tween of a destroyed target must not touch it
  const float x = X();
  Frames(20);
  EXPECT_FALSE(with_owner.IsActive());
  EXPECT_FALSE(with_lambda.IsActive());
  EXPECT_FLOAT_EQ(X(), x);  // the target is left where it was
  EXPECT_EQ(lambda_calls, 0);
  EXPECT_EQ(world.GetSystem<TweenSystem>()->ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetOptionallyCompletes) {
  Move(*object, {4, 0, 0}, 1.0f).OnComplete(mover, "MoveComplate");
  Scale(*object, 3.0f, 1.0f);
  Fade(*mover, 0.0f, 1.0f);  // on the component, not the object
  Frames(3);
  EXPECT_EQ(Kill(*object), 2);
  const float x = X();
  Frames(3);
  EXPECT_FLOAT_EQ(X(), x);
  EXPECT_EQ(mover->completions, 0);
  EXPECT_TRUE(IsTweening(*mover));

  Move(*object, {4, 0, 0}, 1.0f).OnComplete(mover, "MoveComplate");
  Frames(1);
  EXPECT_EQ(Kill(*object, true), 1);
  EXPECT_FLOAT_EQ(X(), 4.0f);
  EXPECT_EQ(mover->completions, 1);
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenOnTheSameTarget) {
  // The chain of a popup: scale in, then a delayed fade out that deactivates it.
  int done = 0;
  Scale(*object, 0.0f, 0.1f).OnComplete(mover, [&] {
    Scale(*object, 1.0f, 0.1f).SetEase(Ease::kLinear).OnComplete(mover, [&] { ++done; });
  });
  Frames(6);
  EXPECT_FLOAT_EQ(object->LocalScale().x, 0.0f);  // the follow-up starts in the next frame
  Frames(1);
  EXPECT_NEAR(object->LocalScale().x, 1.0f / 6.0f, 1e-3f);
  Frames(6);
  EXPECT_EQ(done, 1);
  Delay(*mover, 0.25f).OnComplete(mover, [&] { ++done; });
  Frames(14);
  EXPECT_EQ(done, 1);
  Frames(2);
  EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, FadeAndTintGoThroughTheTintable) {
  mover->color = {1, 0, 0, 1};
  Fade(*mover, 0.0f, 0.1f);
  Frames(7);
  EXPECT_EQ(mover->color, Color(1, 0, 0, 0));
  Tint(*mover, {0, 0, 1, 1}, 0.1f).SetEase(Ease::kLinear);
  Frames(3);
  EXPECT_NEAR(mover->color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(mover->color.a, 0.5f, 1e-3f);
}

TEST_F(TweenTest, PunchesAndShakesComeBackToWhereTheyStarted) {
  object->SetLocalPosition({2, 1, 0});
  float peak = 0.0f;
  PunchScale(*object, {0.5f, 0.5f, 0.0f}, 0.5f);
  for (int i = 0; i < 31; ++i) {
    Frames(1);
    peak = std::max(peak, object->LocalScale().x);
  }
  EXPECT_FLOAT_EQ(object->LocalScale().x, 1.0f);
  EXPECT_GT(peak, 1.35f);
  EXPECT_LT(peak, 1.5f);

  // The same seed shakes the same way, within the strength, and ends at rest.
  auto shake_path = [](uint64_t seed) {
    ManualClock c;
    World w(c, seed);
    Object& o = w.CreateObject("o");
    o.SetLocalPosition({2, 1, 0});
    ShakePosition(o, 0.5f, {0.3f, 0.3f, 0.0f});
    std::vector<glm::vec3> path;
    for (int i = 0; i < 31; ++i) {
      w.Tick(kFrame);
      path.push_back(o.LocalPosition());
    }
    return path;
  };
  const auto a = shake_path(7);
  EXPECT_EQ(a, shake_path(7));
  EXPECT_NE(a, shake_path(8));
  for (const auto& p : a) EXPECT_LE(glm::length(glm::vec2(p) - glm::vec2(2, 1)), 0.3f + 1e-4f);
  EXPECT_EQ(a.back(), glm::vec3(2, 1, 0));
}

TEST_F(TweenTest, FollowClosesAShareOfTheWayEachFrame) {
  // With a follow time of 0.6 s, 70 % of the gap remains after a frame at 60 Hz, 39 % at 30 Hz.
  EXPECT_NEAR(FollowStep({10, 0, 0}, {0, 0, 0}, 0.6f, 1.0f / 60).x, 6.98f, 0.01f);
  EXPECT_NEAR(FollowStep({10, 0, 0}, {0, 0, 0}, 0.6f, 1.0f / 30).x, 3.94f, 0.01f);
  EXPECT_EQ(FollowStep({10, 5, 0}, {1, 2, 0}, 0.0f, 0.1f), glm::vec3(1, 2, 0));
  // Homing on a point moving away at 1 unit/s: the gap settles instead of growing.
  glm::vec3 point{5, 0, 0};
  object->SetPosition({0, 0, 0});
  for (int i = 0; i < 120; ++i) {
    point.x += 1.0f / 60;
    world.Tick(kFrame);
    Follow(*object, point, 0.6f);
  }
  EXPECT_LT(point.x - X(), 0.05f);
  world.SetTimeScale(0.0f);
  world.Tick(kFrame);
  const float x = X();
  Follow(*object, point + glm::vec3(10, 0, 0), 0.6f);  // no game time, no move
  EXPECT_FLOAT_EQ(X(), x);
}

}  // namespace
}  // namespace engine::tween
