#pragma once
// The small builders the unit types' dressings share: art by name, named children, pictures,
// particles, homing shots and impacts. Behaviour lives in the unit classes.
#include <string>

#include "battle/board/Bullet.h"
#include "battle/board/Explosion_Normal.h"
#include "battle/board/Object_Template.h"
#include "battle/board/Tower.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"

namespace unit_view {

// Sizes in world units.
inline constexpr float kShotTrigger = 0.12f;

inline engine::Sprite Art(const std::string& name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(name) : engine::Sprite{};
}

inline engine::Object& Child(engine::World& world, const char* name, engine::Object& parent,
                             glm::vec3 at = {}) {
  engine::Object& child = world.CreateObject(name, &parent);
  child.SetLocalPosition(at);
  return child;
}

inline engine::SpriteRenderer& Picture(
    engine::Object& object, const std::string& art,
    engine::SortingLayer layer = engine::SortingLayer::kDefault) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>(Art(art));
  sprite.SetSortingLayer(layer);
  return sprite;
}

inline engine::ParticleSystem& Particles(engine::Object& object, const char* effect) {
  auto& ps = object.AddComponent<engine::ParticleSystem>();
  ps.LoadSettings(effect);
  ps.SetSortingLayer(engine::SortingLayer::kForeground);
  return ps;
}

// An animator on `object` with the clips of art/battle/units/clips/<file>.json, or none when they
// cannot be read (a test's scratch asset folder): the unit then shows its clips' plainer stand-ins.
inline engine::Animator* Clips(engine::Object& object, const std::string& file) {
  auto clips = engine::AnimatorController::Shared("art/battle/units/clips/" + file + ".json");
  return clips ? &object.AddComponent<engine::Animator>(std::move(clips)) : nullptr;
}

// A prop the body's clips show, hide and move, drawn with the body.
inline engine::SpriteRenderer& Prop(engine::World& world, Tower& unit, const char* name,
                                    const std::string& art, glm::vec3 at, int order) {
  engine::Object& prop = Child(world, name, unit.Tower_Body->object(), at);
  auto& sprite = Picture(prop, art);
  sprite.SetOrder(order);
  return sprite;
}

// A homing projectile of kind T drawn as `art`, with a trail.
template <class T>
Object_Template Shot(const char* art, const char* trail = "shot_trail") {
  return [art, trail](engine::World& world) -> engine::Object& {
    engine::Object& shot = world.CreateObject("Bullet");
    shot.SetLayer(Bullet::kLayer);
    shot.AddComponent<engine::CircleCollider>(kShotTrigger).SetTrigger(true);
    Particles(shot, trail);
    Picture(shot, art, engine::SortingLayer::kForeground);
    shot.AddComponent<T>();
    return shot;
  };
}

// An impact: its particles, and a picture shown while they play.
inline Object_Template Impact(const char* effect, const char* art = nullptr) {
  return [effect, art](engine::World& world) -> engine::Object& {
    engine::Object& impact = world.CreateObject("Explosion");
    Particles(impact, effect);
    if (art) Picture(Child(world, "Flash", impact), art, engine::SortingLayer::kForeground);
    impact.AddComponent<Explosion_Normal>();
    return impact;
  };
}

}  // namespace unit_view
