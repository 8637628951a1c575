/*
 * Follows pooled effects from StartEffect until their particles are gone and they are free again,
 * and checks that the shipped effect files parse. MakeEffect builds a hidden effect around a real
 * particle system, so its return to the pool comes from the particles' age and not from a call by
 * the test. A splash gets its damage, radius and spared target before StartEffect, which deals the
 * damage at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "battle/board/Explosion_Normal.h"
#include "battle/board/Explosion_Splash.h"
#include "battle/shots/Shots_Fixture.h"
#include "engine/particles/ParticleSystem.h"

namespace {

class EffectTest : public Shots_Fixture {
 protected:
  // An effect object of kind T whose one burst of particles lives `life` seconds.
  template <class T>
  T& MakeEffect(float life) {
    // With no rate and no play on awake, the five particles of the burst are the only ones. Equal
    // lower and upper lifetimes make the moment they die predictable.
    engine::ParticleSettings settings;
    settings.duration = 0.1f;
    settings.play_on_awake = false;
    settings.rate = 0.0f;
    settings.start_lifetime = {life, life};
    settings.bursts = {{0.0f, 5}};
    T* effect = nullptr;
    world.Instantiate([&](engine::World& w) -> engine::Object& {
      engine::Object& object = w.CreateObject("Effect");
      object.AddComponent<engine::ParticleSystem>(settings);
      object.AddComponent<engine::CircleCollider>(0.5f);
      // Added last, so the particle system and the collider are already on the object when the
      // effect joins it.
      effect = &object.AddComponent<T>();
      return object;
    });
    // Starts hidden like a pooled effect, so a test that finds it active knows StartEffect did it.
    effect->object().SetActive(false);
    return *effect;
  }
};

TEST_F(EffectTest, AnEffectReturnsToItsPoolWhenItsParticlesHaveDiedOut) {
  auto& effect = MakeEffect<Explosion_Normal>(0.5f);
  effect.StartEffect({2.0f, 1.0f, 0.0f});
  EXPECT_TRUE(effect.GetUse());
  EXPECT_TRUE(effect.object().ActiveSelf());
  EXPECT_EQ(effect.object().Position(), glm::vec3(2.0f, 1.0f, 0.0f));
  Frames(20);  // a third of a second
  EXPECT_TRUE(effect.GetUse());
  // Fifty frames in all, about 0.83 s, well past the particles' 0.5 s.
  Frames(30);
  EXPECT_FALSE(effect.GetUse());
  EXPECT_FALSE(effect.object().ActiveSelf());
  EXPECT_EQ(effect.object().Position(), glm::vec3(0.0f));
}

TEST_F(EffectTest, ASplashHurtsEveryMonsterAroundButItsTarget) {
  Record_Monster& target = MakeMonster({0.0f, 0.0f, 0.0f});
  Record_Monster& near = MakeMonster({1.5f, 0.0f, 0.0f});
  Record_Monster& other = MakeMonster({0.0f, -1.2f, 0.0f});
  Record_Monster& far = MakeMonster({4.0f, 0.0f, 0.0f});
  Record_Monster& dead = MakeMonster({0.5f, 0.5f, 0.0f});
  // At about 0.7 from the centre it is well within the radius of 2, so only being off the screen
  // spares it.
  dead.InScreen = false;
  auto& splash = MakeEffect<Explosion_Splash>(0.3f);
  splash.SetSplashAtt(20.0f, 2.0f, &target);
  EXPECT_EQ(splash.object().LocalScale(), glm::vec3(2.0f));  // the picture grows with the blast
  splash.SetAtt(30.0f);  // replaces the damage, keeps radius and spared target
  splash.StartEffect({0.0f, 0.0f, 0.0f});
  // No frame has run yet, so the damage has to come from StartEffect itself.
  EXPECT_EQ(target.hits, 0);
  EXPECT_FLOAT_EQ(near.taken, 30.0f);
  EXPECT_FLOAT_EQ(other.taken, 30.0f);
  EXPECT_EQ(far.hits, 0);
  EXPECT_EQ(dead.hits, 0);
  Frames(40);
  EXPECT_FALSE(splash.GetUse());
  // The scale must go back with the effect, or the next user of the pooled object would start at
  // double size.
  EXPECT_EQ(splash.object().LocalScale(), glm::vec3(1.0f));
}

}  // namespace

namespace {

TEST(ShotEffectSettingsTest, TheShippedEffectsReadAndPlayOutByThemselves) {
  for (const char* name : {"shot_burst", "shot_trail", "repair_sparkle"}) {
    std::ifstream file(std::filesystem::path(MORVANDEL_SOURCE_ASSETS) / "effects" /
                       (std::string(name) + ".json"));
    ASSERT_TRUE(file) << name;
    const std::string json((std::istreambuf_iterator<char>(file)), {});
    std::string error;
    const auto settings = engine::ParticleSettings::Parse(json, error);
    ASSERT_TRUE(settings) << name << ": " << error;
    // A pooled burst must end by itself or its effect never returns to the pool.
    if (std::string(name) != "shot_trail") {
      // The trail is exempt and only has to parse.
      EXPECT_FALSE(settings->looping) << name;
    }
  }
}

}  // namespace
