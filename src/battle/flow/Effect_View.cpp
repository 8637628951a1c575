/*
 * Assembles effect objects in code: each builder creates the object, gives it a picture or a
 * particle system, and attaches the component that drives it. The animated ones share a pattern in
 * which a one-state controller plays a short clip and its closing event calls a method by name to
 * retire the object. Each controller is a function-local static, built on the first call and
 * shared by later ones. Builders that take a parent attach their objects to it, while the critical
 * star and the soul token are made without one.
 */
#include "battle/flow/Effect_View.h"

#include <array>
#include <memory>
#include <string>

#include "battle/flow/ActiveOff.h"
#include "battle/flow/BezierCruve.h"
#include "battle/flow/Hit_Effect.h"
#include "battle/flow/Ingame_Effect.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"

namespace {

constexpr float kHitFlashTime = 0.35f;
constexpr float kCriticalTime = 0.35f;
constexpr float kBonusTime = 0.8f;
constexpr float kBonusRise = 0.8f;  // world units the bonus picture floats up
constexpr glm::vec3 kSoulScale{0.6f};

engine::Sprite Art(std::string_view name) {
  return engine::TextureStore::Art(name);
}

// An empty path animates the object that holds the Animator, and a name such as "Picture" picks
// the child so called. Alpha keys carry their value in the first of the four numbers, scale and
// position keys in the first three.
engine::AnimationTrack Track(const char* path, engine::TrackProperty property,
                             std::vector<engine::Keyframe> keys) {
  return {path, property, std::move(keys)};
}

// A controller of one state that plays once and calls `end_method` by name at its end.
std::shared_ptr<const engine::AnimatorController> OneShot(
    const char* state, float length, std::vector<engine::AnimationTrack> tracks,
    const char* end_method) {
  engine::AnimationClip clip;
  clip.length = length;
  clip.tracks = std::move(tracks);
  // The event sits exactly at the clip's length, so the object is not retired before its last
  // keyframe. The name must match a method that a component on the animated object offers for
  // calling by name.
  clip.events.push_back({length, end_method});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState(state, std::move(clip));
  return controller;
}

}  // namespace

engine::Object& BuildHitFlash(engine::World& world, engine::Object& parent) {
  // Full strength is reached after 0.06 s and the remaining 0.29 s fade it out.
  static const auto clips = OneShot(
      "Hit", kHitFlashTime,
      {Track(
          "", engine::TrackProperty::kAlpha,
          {{0.0f, {0.0f, 0, 0, 0}}, {0.06f, {1.0f, 0, 0, 0}}, {kHitFlashTime, {0.0f, 0, 0, 0}}})},
      "Active_Off");
  engine::Object& flash = world.CreateObject("Hit_Effect", &parent);
  flash.SetLocalPosition({0.0f, 0.0f, 0.0f});
  auto& picture = flash.AddComponent<engine::SpriteRenderer>(Art("battle/shots/hit_flash"));
  picture.SetSortingLayer(engine::SortingLayer::kForeground);
  // Starts transparent, matching the clip's first key, so the picture cannot show at full strength
  // before the animation takes over.
  picture.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  // Stretched over the whole canvas, taller screens included.
  const glm::vec2 size = picture.GetSprite().size;
  // A sprite without a size would divide by zero here, so the scale is then left alone. Otherwise
  // the width fits the canvas exactly and the height exceeds it by 30 %.
  if (size.x > 0.0f && size.y > 0.0f)
    flash.SetLocalScale({engine::Camera::kCanvasWidth / size.x,
                         engine::Camera::kCanvasHeight * 1.3f / size.y, 1.0f});
  flash.AddComponent<engine::Animator>(clips);
  flash.AddComponent<Hit_Effect>();
  flash.SetActive(false);
  return flash;
}

engine::Object& BuildCriticalEffect(engine::World& world) {
  // The star grows from 0.3 to 1.3 times its size in 0.1 s, then settles to 1.0 while it fades out
  // between 0.2 s and 0.35 s.
  static const auto clips =
      OneShot("On", kCriticalTime,
              {Track("", engine::TrackProperty::kScale,
                     {{0.0f, {0.3f, 0.3f, 1, 0}},
                      {0.1f, {1.3f, 1.3f, 1, 0}},
                      {kCriticalTime, {1.0f, 1.0f, 1, 0}}}),
               Track("", engine::TrackProperty::kAlpha,
                     {{0.0f, {1, 0, 0, 0}}, {0.2f, {1, 0, 0, 0}}, {kCriticalTime, {0, 0, 0, 0}}})},
              "Use_Off");
  // Left active and without a parent because it serves as a template: Effect_Manager hides, places
  // and parents the objects it instantiates from it.
  engine::Object& star = world.CreateObject("Critical");
  star.AddComponent<engine::SpriteRenderer>(Art("battle/shots/critical"))
      .SetSortingLayer(engine::SortingLayer::kForeground);
  star.AddComponent<engine::Animator>(clips);
  star.AddComponent<Ingame_Effect>();
  return star;
}

std::vector<engine::Handle<engine::Object>> BuildJimEffects(engine::World& world,
                                                            engine::Object& parent) {
  // The tracks move the child "Picture" and not the bonus object itself. EtcEffect_Ctr sets the
  // world position of the bonus object, and a position track on that same object would overwrite
  // it.
  static const auto clips = OneShot(
      "Show", kBonusTime,
      {Track("Picture", engine::TrackProperty::kPosition,
             {{0.0f, {0, 0, 0, 0}}, {kBonusTime, {0, kBonusRise, 0, 0}}}),
       Track("Picture", engine::TrackProperty::kScale,
             {{0.0f, {0.4f, 0.4f, 1, 0}}, {0.15f, {1.2f, 1.2f, 1, 0}}, {0.3f, {1, 1, 1, 0}}}),
       Track("Picture", engine::TrackProperty::kAlpha,
             {{0.0f, {1, 0, 0, 0}}, {0.55f, {1, 0, 0, 0}}, {kBonusTime, {0, 0, 0, 0}}})},
      "Active_Off");
  // The order must follow Jim_Bonus, since EtcEffect_Ctr uses that value as the index into the
  // returned list.
  constexpr std::array<const char*, 3> kArt = {
      "battle/units/soul_icon", "battle/shots/bonus_summon", "battle/shots/bonus_speed"};
  std::vector<engine::Handle<engine::Object>> bonuses;
  for (const char* art : kArt) {
    engine::Object& bonus = world.CreateObject("JimEffect", &parent);
    engine::Object& picture = world.CreateObject("Picture", &bonus);
    picture.AddComponent<engine::SpriteRenderer>(Art(art)).SetSortingLayer(
        engine::SortingLayer::kForeground);
    bonus.AddComponent<engine::Animator>(clips);
    bonus.AddComponent<ActiveOff>();
    bonus.SetActive(false);
    bonuses.emplace_back(&bonus);
  }
  return bonuses;
}

std::vector<engine::Handle<engine::ParticleSystem>> BuildBossEffects(engine::World& world,
                                                                     engine::Object& parent) {
  std::vector<engine::Handle<engine::ParticleSystem>> effects;
  // The position in this list is the index that EffectPlay and EffectStop take, so a new effect
  // belongs at the end. Each name also selects the settings to load.
  for (const char* name : {"boss_warning", "boss_strike", "boss_destroy", "boss_summon"}) {
    auto& effect = world.CreateObject(name, &parent).AddComponent<engine::ParticleSystem>();
    effect.LoadSettings(name);
    effect.SetSprite(Art("battle/shots/spark"));
    effect.SetSortingLayer(engine::SortingLayer::kForeground);
    effects.emplace_back(&effect);
  }
  return effects;
}

engine::Object& BuildSoulToken(engine::World& world) {
  engine::Object& token = world.CreateObject("SoulToken");
  engine::Object& picture = world.CreateObject("Picture", &token);
  // The scale goes on the child, which leaves the token's own scale at 1 for whatever moves it.
  picture.SetLocalScale(kSoulScale);
  picture.AddComponent<engine::SpriteRenderer>(Art("battle/units/soul_icon"))
      .SetSortingLayer(engine::SortingLayer::kForeground);
  token.AddComponent<BezierCruve>().Index = 4;
  return token;
}
