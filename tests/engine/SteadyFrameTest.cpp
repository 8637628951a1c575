// A battle-sized frame of routines, tweens, animators and events allocates nothing once warm.
// Counts every allocation of the test program through a replaced global operator new.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// The address sanitizer brings its own operator new; under it the frames still run (and are
// checked for memory faults) but allocations are not counted.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The pair above allocates with malloc, so free is the matching release; the compiler cannot see
// that through the replaced operator.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop
#endif

namespace engine {
namespace {

class Unit : public Component {
 public:
  Routine Shot(float interval) {
    while (true) {
      co_await Seconds(interval);
      ++shots;
      if (hits) hits->Raise(shots);
    }
  }
  void OnHit(int) { ++heard; }
  void Step() { ++steps; }
  ENGINE_NAMED_METHODS(Unit);
  Event<int>* hits = nullptr;
  int shots = 0;
  int heard = 0;
  int steps = 0;
};
ENGINE_METHOD_TABLE(Unit, Component, {"Step", &Unit::Step})

TEST(SteadyFrameTest, BattleFrameAllocatesNothing) {
  constexpr int kObjects = 2000;
  constexpr int kRoutines = 500;
  constexpr int kTweens = 500;
  constexpr int kAnimators = 200;
  ManualClock clock;
  World world(clock);
  Event<int> hits;

  auto controller = std::make_shared<AnimatorController>();
  AnimationClip walk;
  walk.length = 0.4f;
  walk.loop = true;
  walk.tracks = {{"", TrackProperty::kScale, {{0.0f, {1, 1, 1, 0}}, {0.2f, {1.1f, 0.9f, 1, 0}}}}};
  walk.events = {{0.1f, "Step"}};
  controller->AddState("Walk", walk);

  std::vector<Unit*> units;
  for (int i = 0; i < kObjects; ++i) {
    Object& o = world.CreateObject("unit");
    o.SetPosition({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
    Unit& u = o.AddComponent<Unit>();
    units.push_back(&u);
    if (i < kRoutines) {
      u.hits = &hits;
      u.StartRoutine(u.Shot(0.05f + 0.001f * static_cast<float>(i % 50)));
      hits.Subscribe(&u, &Unit::OnHit);
    }
    if (i < kTweens)
      tween::LocalMove(o, o.LocalPosition() + glm::vec3(0, 0.5f, 0), 0.3f)
          .SetLoops(-1, tween::LoopType::kYoyo);
    if (i >= kObjects - kAnimators) o.AddComponent<Animator>(controller);
  }
  // Only the first routines raise the event, so each frame raises it a few dozen times.
  for (int i = 0; i < 120; ++i) world.Tick(1.0 / 60);

  const long before = g_allocations.load();
  const auto start = std::chrono::steady_clock::now();
  constexpr int kFrames = 240;
  for (int i = 0; i < kFrames; ++i) world.Tick(1.0 / 60);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  if (kCountsAllocations) {
    EXPECT_EQ(g_allocations.load() - before, 0);
  }

  EXPECT_GT(units[0]->shots, 50);
  EXPECT_GT(units[0]->heard, 1000);
  EXPECT_GE(units[kObjects - 1]->steps, 14);  // 6 s of 0.4 s laps
  std::printf("steady frame: %.3f ms\n",
              std::chrono::duration<double, std::milli>(elapsed).count() / kFrames);
}

}  // namespace
}  // namespace engine
