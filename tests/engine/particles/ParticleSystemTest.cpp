/*
 * Drives particle effects frame by frame under a hand-made clock and checks how many particles
 * live, when an effect counts as emitting or alive, and what it draws. Most tests build settings,
 * attach them to an object in the fixture's world, tick that world by fixed steps and then compare
 * counts with sums done by hand. Others draw into a list and inspect its vertices, or read
 * settings from JSON text and files. Later ones cover an effect born inside a physics step and the
 * random numbers effects take from their world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Particles.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// One burst of ten particles that live half a second, like a hit spark.
ParticleSettings Spark() {
  // The cycle (0.2 s) is shorter than a particle's life (0.5 s), so there is a stretch where
  // emission is over but the effect is still alive. With a rate of zero and equal lifetime ends,
  // all ten appear and die together, which keeps the counts exact.
  ParticleSettings s;
  s.duration = 0.2f;
  s.rate = 0.0f;
  s.bursts = {{0.0f, 10}};
  s.start_lifetime = {0.5f, 0.5f};
  return s;
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& Effect(ParticleSettings settings, World& in) {
    Object& o = in.CreateObject("effect");
    return o.AddComponent<ParticleSystem>(std::move(settings));
  }
  ParticleSystem& Effect(ParticleSettings settings) { return Effect(std::move(settings), world); }
  // The split into frames matters: a single long tick is cut to 0.1 s of particle time, so
  // Frames(5, 0.1) and Frames(1, 0.5) do not give the same result.
  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) world.Tick(seconds);
  }

  // Must stay above the world, which takes it in its constructor: members are built in this order
  // and destroyed in reverse, so the clock outlives the world.
  ManualClock clock;
  World world{clock};
};

TEST_F(ParticleSystemTest, BurstIsAliveUntilItsLastParticleDies) {
  ParticleSystem& spark = Effect(Spark());
  EXPECT_TRUE(spark.IsAlive());  // playing on awake, nothing emitted yet
  Frames(1, 0.01);
  EXPECT_EQ(spark.ParticleCount(), 10);
  Frames(19, 0.01);  // 0.2 s: the cycle is over
  EXPECT_FALSE(spark.IsEmitting());
  EXPECT_TRUE(spark.IsAlive());
  // Frames add up over the test: 1 + 19 + 28 = 48 here and 51 after the next call, one check on
  // each side of the 0.5 s lifetime with room for rounding.
  Frames(28, 0.01);  // 0.48 s
  EXPECT_TRUE(spark.IsAlive());
  Frames(3, 0.01);  // 0.51 s
  EXPECT_FALSE(spark.IsAlive());
  EXPECT_EQ(spark.ParticleCount(), 0);

  spark.Play();  // a pooled effect plays again
  Frames(1, 0.01);
  EXPECT_EQ(spark.ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, OnlyEffectsStillPlayingAreAdvanced) {
  // A reference to the world's own system, so each later Count() shows the state at that moment.
  // Starting, dying out and hiding must all change it.
  const Particles& running = Particles::Of(world);
  ParticleSettings waiting = Spark();
  waiting.play_on_awake = false;
  ParticleSystem& spark = Effect(waiting);
  ParticleSystem& hidden = Effect(waiting);
  hidden.object().SetActive(false);
  // Playing an effect on an inactive object must not enter it in the running list, or the count
  // below would be 1.
  hidden.Play();
  Frames(1, 0.01);
  EXPECT_EQ(running.Count(), 0u);

  spark.Play();
  EXPECT_EQ(running.Count(), 1u);
  Frames(52, 0.01);  // its particles are gone at 0.5 s
  EXPECT_FALSE(spark.IsAlive());
  EXPECT_EQ(running.Count(), 0u);

  spark.Play();
  Frames(1, 0.01);
  EXPECT_EQ(running.Count(), 1u);
  EXPECT_EQ(spark.ParticleCount(), 10) << "a played-out effect plays again in full";
  spark.object().SetActive(false);
  // No frame runs between hiding and this check, so hiding has to take the effect off the list at
  // once.
  EXPECT_EQ(running.Count(), 0u);
}

TEST_F(ParticleSystemTest, GameSpeedZeroHoldsScaledEffectsOnly) {
  world.SetTimeScale(0.0f);
  ParticleSystem& held = Effect(Spark());
  ParticleSettings unscaled = Spark();
  unscaled.unscaled_time = true;
  ParticleSystem& free = Effect(unscaled);
  Frames(1, 0.05);
  EXPECT_EQ(held.ParticleCount(), 0);
  EXPECT_EQ(free.ParticleCount(), 10);
  Frames(100, 0.05);
  // After 101 frames the held effect has still seen no game time: it has emitted nothing, yet
  // counts as alive because its cycle is not over.
  EXPECT_TRUE(held.IsAlive());
  EXPECT_FALSE(free.IsAlive());

  world.SetTimeScale(3.0f);  // 0.15 s of game time a frame
  // Three frames make 0.45 s, short of the 0.5 s lifetime, and the fourth makes 0.6 s. This also
  // needs the 0.1 s frame limit to apply before the time scale: limited afterwards, four frames
  // would give only 0.4 s and the effect would still be alive.
  Frames(3, 0.05);
  EXPECT_TRUE(held.IsAlive());
  Frames(1, 0.05);
  EXPECT_FALSE(held.IsAlive());
}

TEST_F(ParticleSystemTest, LoopingEmitsUntilStoppedThenLivesOutOrClears) {
  ParticleSettings stream;
  stream.looping = true;
  stream.duration = 0.5f;
  stream.rate = 20.0f;
  stream.start_lifetime = {0.3f, 0.3f};
  ParticleSystem& keep = Effect(stream);
  ParticleSystem& clear = Effect(stream);
  // Two seconds, or four cycles of 0.5 s, so the count has long settled and a looping effect is
  // shown to carry on past its duration.
  Frames(120, 1.0 / 60);
  EXPECT_TRUE(keep.IsEmitting());
  EXPECT_NEAR(keep.ParticleCount(), 6, 1);  // 20 a second living 0.3 s
  keep.Stop();
  clear.Stop(ParticleSystem::StopMode::kClear);
  EXPECT_FALSE(clear.IsAlive());
  EXPECT_TRUE(keep.IsAlive());
  // 19 frames are about 0.317 s, just over the 0.3 s that the youngest particle can still live
  // after Stop().
  Frames(19, 1.0 / 60);
  EXPECT_FALSE(keep.IsAlive());
}

TEST_F(ParticleSystemTest, NewSettingsStopAnEffectThatPlayedOnAwake) {
  ParticleSystem& effect = Effect(ParticleSettings{});  // plays on awake, emits without end
  ASSERT_TRUE(effect.IsEmitting());
  ParticleSettings quiet = Spark();
  quiet.play_on_awake = false;
  effect.SetSettings(quiet);
  // Checked before any tick: replacing the settings must itself end the play begun on awake, not
  // wait for the next frame.
  EXPECT_FALSE(effect.IsEmitting());
  Frames(30, 1.0 / 60);
  EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, RateAndBurstsRepeatEachCycleUpToTheLimit) {
  ParticleSettings s;
  s.looping = true;
  s.duration = 1.0f;
  s.rate = 10.0f;
  s.bursts = {{0.5f, 5}};
  // Longer than the whole test (4.04 s), so no particle dies and the count equals the number
  // emitted so far.
  s.start_lifetime = {10.0f, 10.0f};
  s.max_particles = 40;
  ParticleSystem& effect = Effect(s);
  Frames(102, 0.02);  // two cycles and a little: 2 x (10 + 5), the next due at 2.1 s
  EXPECT_EQ(effect.ParticleCount(), 30);
  // 4.04 s in all would give 4 x 15 = 60 particles, so the limit of 40 is what holds the count.
  // The first check, at 30, lies below it and tests the emission alone.
  Frames(100, 0.02);
  EXPECT_EQ(effect.ParticleCount(), 40);
}

TEST_F(ParticleSystemTest, HidingClearsAndShowingPlaysOnAwakeAgain) {
  ParticleSystem& spark = Effect(Spark());
  Frames(1, 0.01);
  spark.object().SetActive(false);
  EXPECT_FALSE(spark.IsAlive());
  spark.Play();  // a hidden effect does not start
  EXPECT_FALSE(spark.IsAlive());
  spark.object().SetActive(true);
  Frames(1, 0.01);
  EXPECT_EQ(spark.ParticleCount(), 10);

  ParticleSettings manual = Spark();
  manual.play_on_awake = false;
  ParticleSystem& waiting = Effect(manual);
  Frames(5, 0.01);
  EXPECT_FALSE(waiting.IsAlive());
}

// Draws a fresh world's effect after a few frames.
std::vector<DrawVertex> DrawnAfterFrames(uint64_t seed) {
  // Each call has its own clock and world, so two runs have nothing in common but the seed passed
  // in.
  ManualClock clock;
  World w{clock, seed};
  // Speed, size and colour are given as ranges and the shape is a cone, so random draws reach both
  // the positions and the colours compared later.
  ParticleSettings s;
  s.shape.kind = ParticleShape::Kind::kCone;
  s.shape.radius = 0.3f;
  s.start_speed = {1.0f, 3.0f};
  s.start_size = {0.1f, 0.4f};
  s.start_color = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  ParticleSystem& effect = w.CreateObject("fx").AddComponent<ParticleSystem>(s);
  for (int i = 0; i < 30; ++i) w.Tick(1.0 / 60);
  DrawList list;
  DrawContext context{list, glm::mat3(1.0f), 100.0f};
  effect.Draw(context);
  return list.Vertices();
}

TEST_F(ParticleSystemTest, TheWorldSeedDecidesEveryDraw) {
  const auto a = DrawnAfterFrames(7);
  const auto b = DrawnAfterFrames(7);
  const auto c = DrawnAfterFrames(8);
  // Without this an effect that drew nothing would pass the loop below without comparing a single
  // vertex.
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].color, b[i].color);
  }
  // Another seed changes the values drawn but not how many particles there are. The check also
  // guards the index into c below.
  ASSERT_EQ(a.size(), c.size());
  EXPECT_NE(a[0].position, c[0].position);
}

TEST_F(ParticleSystemTest, DrawsQuadsInWindowPixelsWithSizeAndColourOverLifetime) {
  // One motionless particle with no random range in size or lifetime, so each corner can be worked
  // out by hand.
  ParticleSettings s = Spark();
  s.bursts = {{0.0f, 1}};
  s.start_speed = {0.0f, 0.0f};
  s.start_size = {1.0f, 1.0f};
  s.start_lifetime = {1.0f, 1.0f};
  s.size_over_lifetime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
  s.color_over_lifetime = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
  s.blend = Blend::kAdditive;
  s.space = SimulationSpace::kLocal;
  ParticleSystem& effect = Effect(s);
  effect.object().SetPosition({2.0f, 1.0f, 0.0f});
  effect.SetSprite(Sprite{TextureId{5}, {0.5f, 0.0f}, {1.0f, 0.5f}, {20.0f, 10.0f}});
  Frames(1, 0.5);  // a frame longer than the limit counts as 0.1 s
  Frames(4, 0.1);  // the particle is half-way through its life

  // World units to pixels: 100 to the unit, y pointing down from a 1000-pixel-high window.
  const glm::mat3 to_window(100.0f, 0.0f, 0.0f, 0.0f, -100.0f, 0.0f, 0.0f, 1000.0f, 1.0f);
  DrawList list;
  // The last value is the opacity of the group being drawn. It multiplies the particle's own
  // alpha: 0.5 from the fade x 0.5 here = 0.25.
  DrawContext context{list, to_window, 100.0f, 0.5f};
  effect.Draw(context);
  ASSERT_EQ(list.Vertices().size(), 4u);
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(list.Batches()[0].texture, TextureId{5});
  EXPECT_EQ(list.Batches()[0].blend, Blend::kAdditive);
  const auto& v = list.Vertices();
  // Half size (0.5 units high, twice as wide for the 2:1 sprite) around (200, 900).
  EXPECT_NEAR(v[0].position.x, 150.0f, 0.01f);
  // The particle is 0.5 units high, 50 pixels, so y runs from 900 - 25 to 900 + 25. The 20 x 10
  // sprite makes it 100 pixels wide, so x runs from 150 to 250. Vertices 0 and 2 are opposite
  // corners.
  EXPECT_NEAR(v[0].position.y, 875.0f, 0.01f);
  EXPECT_NEAR(v[2].position.x, 250.0f, 0.01f);
  EXPECT_NEAR(v[2].position.y, 925.0f, 0.01f);
  EXPECT_EQ(v[0].uv, glm::vec2(0.5f, 0.0f));
  EXPECT_EQ(v[2].uv, glm::vec2(1.0f, 0.5f));
  EXPECT_NEAR(v[0].color.a, 0.25f, 0.001f);  // half faded, in a half-transparent group
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
  ParticleSettings s = Spark();
  s.bursts = {{0.0f, 1}};
  s.start_speed = {0.0f, 0.0f};
  s.space = SimulationSpace::kWorld;
  ParticleSystem& trail = Effect(s);
  ParticleSettings local = s;
  local.space = SimulationSpace::kLocal;
  ParticleSystem& glow = Effect(local);
  Frames(1, 0.01);
  // Both objects move only after their particle is born, so any difference in the drawing comes
  // from the simulation space.
  trail.object().SetPosition({3.0f, 0.0f, 0.0f});
  glow.object().SetPosition({3.0f, 0.0f, 0.0f});
  DrawList list;
  DrawContext context{list, glm::mat3(1.0f), 1.0f};
  trail.Draw(context);
  glow.Draw(context);
  ASSERT_EQ(list.Vertices().size(), 8u);
  // Vertices 0 to 3 belong to the trail and 4 to 7 to the glow, in the order drawn. Averaging two
  // corners gives the middle of the quad, whatever its size.
  EXPECT_NEAR((list.Vertices()[0].position.x + list.Vertices()[1].position.x) / 2, 0.0f, 1e-4f);
  EXPECT_NEAR((list.Vertices()[4].position.x + list.Vertices()[5].position.x) / 2, 3.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, ReadsEffectFiles) {
  std::string error;
  const auto s = ParticleSettings::Parse(R"({
    "duration": 0.6, "looping": true, "play_on_awake": false, "unscaled_time": true,
    "simulation_space": "world", "max_particles": 64,
    "start_lifetime": [0.4, 0.2], "start_speed": 2, "start_size": [0.1, 0.3],
    "start_rotation": [0, 360], "start_color": ["#ff8000", [0, 0, 1, 0.5]],
    "gravity": 4.5,
    "emission": {"rate": 12, "bursts": [{"time": 0.3, "count": 4}, {"time": 0, "count": 8}]},
    "shape": {"kind": "cone", "radius": 0.2, "angle": 15, "offset": [0, 0.5], "rotation": 90},
    "size_over_lifetime": [[1, 0], [0, 1]],
    "color_over_lifetime": [[0, "#ffffffff"], [1, "#ffffff00"]],
    "blend": "additive"
  })",
                                         error);
  ASSERT_TRUE(s) << error;
  EXPECT_FLOAT_EQ(s->duration, 0.6f);
  EXPECT_TRUE(s->looping && !s->play_on_awake && s->unscaled_time);
  EXPECT_EQ(s->space, SimulationSpace::kWorld);
  EXPECT_EQ(s->max_particles, 64);
  EXPECT_FLOAT_EQ(s->start_lifetime.min, 0.2f);  // ends given either way round
  EXPECT_FLOAT_EQ(s->start_speed.max, 2.0f);
  EXPECT_NEAR(s->start_color.min.g, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(s->start_color.max, Color(0, 0, 1, 0.5f));
  ASSERT_EQ(s->bursts.size(), 2u);
  EXPECT_EQ(s->bursts[0].count, 8);  // sorted by time
  EXPECT_EQ(s->shape.kind, ParticleShape::Kind::kCone);
  EXPECT_EQ(s->shape.offset, glm::vec2(0.0f, 0.5f));
  // The file lists the keys as 1 then 0, so they must be put in order first: size 1 at birth falls
  // to 0 at death, which gives 0.75 a quarter of the way.
  EXPECT_FLOAT_EQ(s->SizeAt(0.25f), 0.75f);
  EXPECT_FLOAT_EQ(s->ColorAt(0.5f).a, 0.5f);
  EXPECT_EQ(s->blend, Blend::kAdditive);

  // The error is matched as a part of the message, so wording around it may change, but the key at
  // fault must still be named where the table has it.
  struct Bad {
    const char* json;
    const char* error;
  };
  const Bad bad[] = {
      {"{", "not valid JSON"},
      {R"({"lifetime": 1})", "effect: unknown key \"lifetime\""},
      {R"({"start_color": "orange"})", "start_color: expected"},
      {R"({"max_particles": 1e12})", "max_particles: expected a whole number from 1 to 10000"},
      {R"({"emission": {"bursts": [{"count": -3}]}})", "count: expected a whole number"},
      {R"({"duration": 0})", "duration: must be above 0"},
      {R"({"shape": {"kind": "star"}})", "shape kind"},
      {R"({"start_speed": [1, "fast"]})", "start_speed: expected a number"},
  };
  for (const Bad& b : bad) {
    EXPECT_FALSE(ParticleSettings::Parse(b.json, error)) << b.json;
    // The same string serves every case, so a failure that left it unwritten would show the
    // previous case's message and be caught here.
    EXPECT_NE(error.find(b.error), std::string::npos) << b.json << " gave: " << error;
  }
}

TEST_F(ParticleSystemTest, LoadsSettingsByNameFromTheEffectsFolder) {
  const auto root = std::filesystem::temp_directory_path() / "morvandel-particles-test";
  std::filesystem::create_directories(root / "effects");
  // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
  // file before LoadSettings reads it.
  std::ofstream(root / "effects" / "poof.json") << R"({"duration": 0.3, "max_particles": 7})";
  // The asset root is shared by the whole process, so it is kept here and put back at the end for
  // the tests that follow. The checks between are all EXPECT, which do not leave the function on
  // failure, so the restore is still reached.
  const auto previous = Assets::Root();
  Assets::SetRoot(root);
  ParticleSystem& effect = Effect({});
  EXPECT_TRUE(effect.LoadSettings("poof"));
  EXPECT_EQ(effect.Settings().max_particles, 7);
  EXPECT_FALSE(effect.LoadSettings("missing"));
  // A failed load must leave the settings already in place as they were.
  EXPECT_EQ(effect.Settings().max_particles, 7);

  // Another asset folder's effect of the same name is its own, though the first one was read.
  const auto other = root / "other";
  std::filesystem::create_directories(other / "effects");
  std::ofstream(other / "effects" / "poof.json") << R"({"duration": 0.3, "max_particles": 9})";
  // Settings remembered by name alone would still give 7 here. Going back to the first root below
  // must give 7 again, not 9.
  Assets::SetRoot(other);
  EXPECT_TRUE(effect.LoadSettings("poof"));
  EXPECT_EQ(effect.Settings().max_particles, 9);
  Assets::SetRoot(root);
  EXPECT_TRUE(effect.LoadSettings("poof"));
  EXPECT_EQ(effect.Settings().max_particles, 7);
  Assets::SetRoot(previous);
  std::filesystem::remove_all(root);
}

// Shows an effect the first time something touches it, as a mine does.
class FlashOnTouch : public Component {
 public:
  void OnTriggerEnter(Collider& /*other*/) override {
    flash = &object().AddComponent<ParticleSystem>(Spark());
  }
  // Points at a component that belongs to the object; null until the first touch.
  ParticleSystem* flash = nullptr;
};

TEST_F(ParticleSystemTest, AnEffectCanBeMadeInsideAPhysicsStep) {
  // The world's first effect, made during the physics step, adds the particle system while
  // the world is walking through its systems (with one more after the physics).
  struct Idle : System {};
  // Asking for the physics first puts it ahead of Idle among the systems, so the walk still has a
  // system to visit after the physics step adds a new one.
  Physics::Of(world);
  world.AddSystem<Idle>();
  Object& mine = world.CreateObject("mine");
  mine.AddComponent<CircleCollider>(0.5f).SetTrigger(true);
  auto& flash = mine.AddComponent<FlashOnTouch>();
  // Neither object is given a position, so both circles sit at the same place and touch from the
  // first physics step.
  world.CreateObject("monster").AddComponent<CircleCollider>(0.3f);
  // GetSystem only looks, whereas Particles::Of would create the system and spoil the case being
  // tested.
  ASSERT_EQ(world.GetSystem<Particles>(), nullptr);
  Frames(2, 0.02);
  ASSERT_NE(flash.flash, nullptr);
  EXPECT_EQ(flash.flash->ParticleCount(), 10);
}

}  // namespace
TEST_F(ParticleSystemTest, AnEffectWithItsOwnSeedLeavesTheWorldsDrawsAlone) {
  // Two worlds of one seed: effects made while a scene is built, with and without own seeds.
  ManualClock other_clock;
  World other{other_clock};
  const auto build = [](World& in, bool own_seed) {
    in.Instantiate([own_seed](World& w) -> Object& {
      Object& root = w.CreateObject("scene");
      auto& effect = w.CreateObject("effect", &root).AddComponent<ParticleSystem>(Spark());
      // The seed is set after AddComponent has returned, so adding the component during a build
      // must not already have drawn from the world.
      if (own_seed) effect.UseOwnSeed(7);
      return root;
    });
  };
  // Draws from a copy of the world's generator, which shows the next number without using it up.
  // Both worlds have the same default seed, so the value serves for the second one too.
  const uint32_t untouched = Random(world.random()).NextU32();
  build(world, true);
  EXPECT_EQ(world.random().NextU32(), untouched);
  build(other, false);
  EXPECT_NE(other.random().NextU32(), untouched);  // a seed drawn from the world moves its draws
}

}  // namespace engine
