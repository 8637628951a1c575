/*
 * Drives the effect services through a live battle world: playing and stopping effects by index,
 * the random bonus after a merge, and the fixed pool of critical flashes. Each world test fills a
 * service's public lists or builders first, then ticks once with zero time so the service can set
 * itself up, and only then makes requests. Results are read from the objects' activity and
 * position, the hub's gold and the collected errors. A last test, with no world, parses the effect
 * settings files and checks which of them loop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/flow/Effect_Manager.h"
#include "battle/flow/EtcEffect_Ctr.h"
#include "battle/flow/Ingame_Effect.h"
#include "battle/shots2/Shots2_Fixture.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"

namespace {

class EffectServicesTest : public Shots2_Fixture {
 protected:
  // Builds an idle effect that plays only on request. It loops, so during a test nothing but a
  // stop ends it, and a parent lets a test nest one effect under another.
  engine::ParticleSystem& Effect(const char* name, engine::Object* parent = nullptr) {
    engine::ParticleSettings settings;
    settings.play_on_awake = false;
    settings.looping = true;
    settings.rate = 20.0f;
    return world.CreateObject(name, parent).AddComponent<engine::ParticleSystem>(settings);
  }
};

TEST_F(EffectServicesTest, IndexedEffectsPlayWhereAskedStopWithTheirPartsAndRefuseABadIndex) {
  auto& effects = world.CreateObject("EtcEffect_Ctr").AddComponent<EtcEffect_Ctr>();
  engine::ParticleSystem& warning = Effect("Warning");
  engine::ParticleSystem& spark = Effect("Spark", &warning.object());
  effects.Effect_List = {&Effect("A"), &warning};
  world.Tick(0.0);
  effects.EffectPlay({3.0f, 4.0f, 0.0f}, 1);
  spark.Play();
  // Ten frames of 1/60 s at 20 particles a second give about three particles, enough for the count
  // to be above zero.
  Frames(10);
  EXPECT_EQ(warning.object().Position(), glm::vec3(3.0f, 4.0f, 0.0f));
  EXPECT_GT(warning.ParticleCount(), 0);
  // Only the parent is in the list, yet the spark beneath it must die too, so the stop has to
  // reach child effects.
  effects.EffectStop(1);
  EXPECT_FALSE(warning.IsAlive());
  EXPECT_FALSE(spark.IsAlive());
  EXPECT_TRUE(errors.empty());
  // The list holds two effects, so 2 is one past its end and -1 is before its start. Each call
  // must report one error rather than touch the list.
  effects.EffectPlay({0, 0, 0}, 2);
  effects.EffectStop(-1);
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(EffectServicesTest, TheMergeBonusPaysSoulsOrLaysASpeedTileWhenNoTileIsFree) {
  auto& effects = world.CreateObject("EtcEffect_Ctr").AddComponent<EtcEffect_Ctr>();
  std::vector<engine::Object*> pictures;
  for (const char* name : {"Souls", "Summon", "Speed"}) {
    pictures.push_back(&world.CreateObject(name));
    effects.JimEffect_List.emplace_back(pictures.back());
  }
  world.Tick(0.0);
  for (engine::Object* picture : pictures) EXPECT_FALSE(picture->ActiveSelf());
  int souls = 0;
  int speed = 0;
  for (int i = 0; i < 40; ++i) {
    // All pictures are hidden before each draw, so an active one afterwards belongs to this round
    // alone.
    for (engine::Object* picture : pictures) picture->SetActive(false);
    const int before = hub->Ingame_Gold;
    effects.JimEffect({1.0f, 2.0f, 0.0f});
    const bool paid = hub->Ingame_Gold == before + EtcEffect_Ctr::kBonusSouls;
    EXPECT_EQ(paid, pictures[0]->ActiveSelf());
    EXPECT_FALSE(pictures[1]->ActiveSelf());  // no board, so no free tile to summon on
    // Exactly one of the two outcomes shows per call: the souls picture together with the payment,
    // or the speed picture with the gold unchanged.
    EXPECT_NE(pictures[0]->ActiveSelf(), pictures[2]->ActiveSelf());
    if (!paid) {
      EXPECT_EQ(hub->Ingame_Gold, before);
    }
    souls += paid;
    speed += pictures[2]->ActiveSelf();
  }
  EXPECT_GT(souls, 10);
  EXPECT_GT(speed, 10);
  EXPECT_EQ(pictures[2]->Position(), glm::vec3(1.0f, 3.0f, 0.0f));  // a unit above the merge
}

TEST_F(EffectServicesTest, TheCriticalPoolShowsTheFirstFreeOfTenAndDropsTheEleventh) {
  engine::Object& holder = world.CreateObject("Effect_Manager");
  engine::Object& critical = world.CreateObject("Critical");
  auto& manager = holder.AddComponent<Effect_Manager>();
  manager.Critical = &critical;
  manager.Pre_Cri = [](engine::World& w) -> engine::Object& {
    engine::Object& flash = w.CreateObject("Cri");
    flash.AddComponent<Ingame_Effect>();
    return flash;
  };
  world.Tick(0.0);
  ASSERT_EQ(manager.Cri_List.size(), 10u);
  EXPECT_EQ(Effect_Manager::inst.Get(), &manager);
  EXPECT_EQ(manager.Cri_List[0]->Parent(), &critical);
  const auto effect = [&](size_t i) { return manager.Cri_List[i]->GetComponent<Ingame_Effect>(); };
  // Eleven requests meet ten flashes. The last, at x = 10, finds none free and must not take over
  // a busy one, so flash i still stands at x = i below.
  for (int i = 0; i < 11; ++i) manager.Play_CriEffect({static_cast<float>(i), 0.0f, 0.0f});
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_TRUE(effect(i)->Use);
    EXPECT_EQ(manager.Cri_List[i]->Position().x, static_cast<float>(i));
  }
  effect(3)->Use_Off();
  EXPECT_FALSE(manager.Cri_List[3]->ActiveSelf());
  // Flash 3 is the only free one after its release, so the new request must land there.
  manager.Play_CriEffect({20.0f, 0.0f, 0.0f});
  EXPECT_EQ(manager.Cri_List[3]->Position().x, 20.0f);

  // The static handle must read as empty once its manager is destroyed, or a later battle would
  // reach a dead object.
  world.Destroy(holder);
  world.Tick(0.0);
  EXPECT_FALSE(Effect_Manager::inst);
}

}  // namespace

namespace {

TEST(Shots2EffectSettingsTest, TheShippedEffectsReadAndTheOneShotsEndByThemselves) {
  for (const char* name : {"meteor_impact", "magnet_swirl", "boss_warning", "boss_strike",
                           "boss_destroy", "boss_summon"}) {
    SCOPED_TRACE(name);
    std::string error;
    const auto settings = engine::ParticleSettings::Parse(
        engine::Assets::ReadFile(std::string("effects/") + name + ".json").value_or(""), error);
    ASSERT_TRUE(settings) << error;
    // The warning stays on its target until the boss strikes; every other effect must end or
    // its pooled object never comes back.
    EXPECT_EQ(settings->looping, std::string(name) == "boss_warning");
  }
}

}  // namespace
