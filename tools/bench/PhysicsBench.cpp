// Engine update cost of a busy battle: monsters walking through hazards and tiles, shots
// homing on them, units asking which monsters are in range, a few effects, and a couple of
// thousand moving pictures (plain objects standing in for sprites). Reports allocations per
// frame as well: the steady state should make none.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counting replacements of the global allocation functions; GCC takes free() of memory from a
// replaced operator new for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using namespace engine;

constexpr int kMonsterLayer = 8;

// Walks a loop of the field each physics step, as monsters walk their routes, at about one
// unit per second.
class Walker : public Component {
 public:
  Walker(float phase, glm::vec2 radii) : phase_(phase), radii_(radii) {}
  void OnPhysicsStep() override {
    phase_ += Time::kPhysicsStep / radii_.y;
    object().SetPosition({radii_.x * std::cos(phase_), radii_.y * std::sin(phase_), 0.0f});
  }

 private:
  float phase_;
  glm::vec2 radii_;
};

// Flies at a monster and starts again from its unit when it touches one.
class Shot : public Component {
 public:
  Shot(glm::vec2 home, Object& target) : home_(home), target_(&target) {}
  void OnFrame() override {
    const glm::vec3 p = object().Position();
    const glm::vec3 t = target_->Position();
    object().SetPosition(p + (t - p) * 0.3f);
  }
  void OnTriggerEnter(Collider& other) override {
    if (&other.object() == target_.Get()) object().SetPosition({home_, 0.0f});
  }

 private:
  glm::vec2 home_;
  Handle<Object> target_;
};

// Looks for monsters in range every frame, as a unit choosing its target.
class Seeker : public Component {
 public:
  void OnFrame() override {
    Physics::Of(world()).OverlapCircle({object().Position().x, object().Position().y}, 2.5f,
                                       1u << kMonsterLayer, found_);
    benchmark::DoNotOptimize(found_.data());
  }

 private:
  std::vector<Collider*> found_;
};

// A picture that bobs, standing in for an animated sprite.
class Bob : public Component {
 public:
  explicit Bob(float phase) : phase_(phase) {}
  void OnFrame() override {
    phase_ += world().time().delta;
    glm::vec3 p = object().LocalPosition();
    p.y = 0.05f * std::sin(phase_ * 6.0f);
    object().SetLocalPosition(p);
  }

 private:
  float phase_;
};

// 240 monsters on `routes` loops (1: all in one crowded file, touching eight neighbours each;
// 3: spread over three routes, as in a stage).
void BuildBattle(World& world, int routes) {
  const glm::vec2 radii[3] = {{4.0f, 7.0f}, {3.0f, 5.5f}, {2.0f, 4.0f}};
  std::vector<Object*> monsters;
  for (int i = 0; i < 240; ++i) {
    const int route = i % routes;
    const int on_route = 240 / routes;
    Object& m = world.CreateObject("monster");
    m.SetLayer(kMonsterLayer);
    m.AddComponent<CircleCollider>(0.3f).SetTrigger(true);
    m.AddComponent<Walker>(6.2832f * static_cast<float>(i / routes) / static_cast<float>(on_route),
                           radii[route]);
    monsters.push_back(&m);
  }
  for (int i = 0; i < 30; ++i) {
    Object& tile = world.CreateObject("tile");
    tile.SetLayer(13);
    tile.SetPosition({static_cast<float>(i % 6) - 2.5f, static_cast<float>(i / 6) - 2.0f, 0.0f});
    tile.AddComponent<BoxCollider>(glm::vec2{1.0f, 1.0f}).SetTrigger(true);
    tile.AddComponent<Seeker>();
  }
  for (int i = 0; i < 3; ++i) {
    Object& swamp = world.CreateObject("swamp");
    swamp.SetPosition({4.0f * static_cast<float>(i - 1), 6.5f, 0.0f});
    swamp.AddComponent<CircleCollider>(1.0f).SetTrigger(true);
  }
  for (int i = 0; i < 27; ++i) {
    const glm::vec2 home{static_cast<float>(i % 6) - 2.5f, static_cast<float>(i / 6) - 2.0f};
    Object& shot = world.CreateObject("shot");
    shot.SetPosition({home, 0.0f});
    shot.AddComponent<CircleCollider>(0.1f).SetTrigger(true);
    shot.AddComponent<Shot>(home, *monsters[static_cast<size_t>(i * 7)]);
  }
  for (int i = 0; i < 2000; ++i) {
    Object& picture = world.CreateObject("picture");
    picture.SetPosition({static_cast<float>(i % 40) * 0.25f - 5.0f,
                         static_cast<float>(i / 40) * 0.35f - 9.0f, 0.0f});
    picture.AddComponent<Bob>(static_cast<float>(i));
  }
  ParticleSettings glow;
  glow.looping = true;
  glow.rate = 30.0f;
  glow.start_lifetime = {0.5f, 1.0f};
  for (int i = 0; i < 8; ++i) world.CreateObject("effect").AddComponent<ParticleSystem>(glow);
}

void BM_BattleFrame(benchmark::State& state) {
  ManualClock clock;
  World world{clock};
  world.SetTimeScale(static_cast<float>(state.range(0)));
  BuildBattle(world, static_cast<int>(state.range(1)));
  for (int i = 0; i < 120; ++i) world.Tick(1.0 / 60);  // pools and scratch lists warm up
  const long before = allocations.load();
  long frames = 0;
  for (auto _ : state) {
    world.Tick(1.0 / 60);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
  state.counters["contacts"] = static_cast<double>(Physics::Of(world).ContactCount());
}
// Arguments: game speed, routes.
BENCHMARK(BM_BattleFrame)
    ->Args({1, 3})
    ->Args({3, 3})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
