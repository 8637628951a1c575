// The monster kinds of the story battle, built from their art in three facings with their clips,
// health gauge, pop and hit collider, and the keep that they walk to.
#include <array>
#include <string>

#include "battle/Battle_Scene_Parts.h"
#include "battle/board/Bullet.h"
#include "battle/board/Tile.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Shake_Object.h"
#include "battle/monsters/Monster_Animation.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/monsters/Monster_MidBoss.h"
#include "battle/monsters/Monster_Normal.h"
#include "battle/units/skills/Field_Mine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"

namespace {

// Monsters carry their colliders on this layer; units and effects query it alone.
constexpr int kMonsterLayer = 8;
constexpr float kGaugeHeight = 0.62f;  // above the feet, in the monster's own units
constexpr float kGaugeScale = 0.5f;
constexpr float kFillLeft = -0.56f;  // the fill's left end inside the gauge frame, gauge units
// The keep's jolt at each hit.
constexpr float kGoalShakeSeconds = 0.25f;
constexpr float kGoalShakeAmount = 0.08f;

// How a kind looks: its art's name and the size it is drawn at (before the pool's scale).
struct Kind_Look {
  const char* art;
  float body_scale;
  float hit_radius;
};
constexpr Kind_Look kNormal{"normal", 0.27f, 0.3f};
constexpr Kind_Look kFast{"fast", 0.24f, 0.26f};
constexpr Kind_Look kSlow{"slow", 0.32f, 0.36f};
constexpr Kind_Look kMidBoss{"midboss", 0.38f, 0.42f};

engine::Sprite Art(std::string_view name) {
  return engine::TextureStore::Art(name);
}

const std::shared_ptr<const engine::AnimatorController>& MonsterClips() {
  static std::shared_ptr<const engine::AnimatorController> clips = [] {
    std::string error;
    auto loaded = engine::AnimatorController::Load("art/battle/monsters/monster_clips.json", error);
    if (!loaded) engine::log::error("{}", error);
    return loaded;
  }();
  return clips;
}

template <class Kind>
engine::Object& BuildMonster(engine::World& world, const Kind_Look& look) {
  engine::Object& root = world.CreateObject("Monster");
  root.SetTag("Monster");
  root.SetLayer(kMonsterLayer);
  root.AddComponent<engine::CircleCollider>(look.hit_radius).SetTrigger(true);
  Kind& monster = root.AddComponent<Kind>();

  engine::Object& shadow = world.CreateObject("Shadow", &root);
  // Under every body, so that a crowd draws its shadows in one batch and its bodies in another.
  shadow.AddComponent<engine::SpriteRenderer>(Art("battle/units/shadow")).SetOrder(-1);
  shadow.SetLocalScale(glm::vec3(look.body_scale * 2.2f));

  engine::Object& body = world.CreateObject("Body", &root);
  body.SetLocalScale(glm::vec3(look.body_scale));  // the kind's size; facing flips its x
  monster.BodyObject = &body;
  engine::Object& sprite = world.CreateObject("Sprite", &body);
  const std::string base = std::string("battle/monsters/") + look.art;
  monster.Sp_Body = {&sprite.AddComponent<engine::SpriteRenderer>(Art(base + "_front"))};
  monster.Sp_Front = {Art(base + "_front")};
  monster.Sp_Side = {Art(base + "_side")};
  monster.Sp_Back = {Art(base + "_back")};
  if (MonsterClips()) {
    monster.Body_Ani = &body.AddComponent<engine::Animator>(MonsterClips());
    body.AddComponent<Monster_Animation>().Parents = &monster;
  }

  engine::Object& gauge = world.CreateObject("Hp_Gage", &root);
  gauge.SetLocalPosition({0.0f, kGaugeHeight * look.body_scale / kNormal.body_scale, 0.0f});
  gauge.SetLocalScale(glm::vec3(kGaugeScale));
  gauge.AddComponent<engine::SpriteRenderer>(Art("battle/monsters/hp_back"))
      .SetSortingLayer(engine::SortingLayer::kForeground);
  engine::Object& fill = world.CreateObject("Hp_Bar", &gauge);
  fill.SetLocalPosition({kFillLeft, 0.0f, 0.0f});
  // Every gauge's back, then every fill: one batch each however many monsters walk.
  fill.AddComponent<engine::SpriteRenderer>(Art("battle/monsters/hp_fill"))
      .SetSortingLayer(engine::SortingLayer::kForeground);
  fill.GetComponent<engine::SpriteRenderer>()->SetOrder(1);
  monster.Hp_Gage = &gauge;
  monster.Hp_Bar = &fill;

  engine::Object& pop = world.CreateObject("Soulless", &root);
  auto& particles = pop.AddComponent<engine::ParticleSystem>();
  particles.LoadSettings("monster_pop");
  particles.SetSprite(Art("battle/monsters/pop"));
  monster.Soulless = &particles;
  return root;
}

}  // namespace

void SetMonsterTemplates(Monster_Ctr& spawner) {
  engine::World& world = spawner.world();
  engine::Object& self = spawner.object();
  // Monsters hear projectiles and hazards, never each other nor the board's tiles: a crowd on
  // one road would otherwise pair every monster with every other.
  engine::Physics& physics = engine::Physics::Of(world);
  physics.SetLayersTouch(kMonsterLayer, kMonsterLayer, false);
  physics.SetLayersTouch(kMonsterLayer, Tile::kLayer, false);
  // Projectiles look for their target only: other shots, tiles, units and hazards pass unheard.
  // Mines wait for monsters only.
  for (int layer = 0; layer < 32; ++layer)
    if (layer != kMonsterLayer) {
      physics.SetLayersTouch(Bullet::kLayer, layer, false);
      physics.SetLayersTouch(Field_Mine::kLayer, layer, false);
    }
  spawner.Tr_Monster_Normal = &world.CreateObject("Normal", &self);
  spawner.Tr_Monster_Speed = &world.CreateObject("Speed", &self);
  spawner.Tr_Monster_Slow = &world.CreateObject("Slow", &self);
  spawner.Tr_Monster_MidBoss = &world.CreateObject("MidBoss", &self);
  spawner.Tr_Monster_Boss = &world.CreateObject("Boss", &self);
  spawner.Pre_Monster = {
      [](engine::World& w) -> engine::Object& { return BuildMonster<Monster_Normal>(w, kNormal); },
      [](engine::World& w) -> engine::Object& { return BuildMonster<Monster_Normal>(w, kFast); },
      [](engine::World& w) -> engine::Object& { return BuildMonster<Monster_Normal>(w, kSlow); },
      [](engine::World& w) -> engine::Object& {
        return BuildMonster<Monster_MidBoss>(w, kMidBoss);
      }};
}

void BuildGoalView(Goal& goal) {
  engine::World& world = goal.world();
  engine::Object& keep = world.CreateObject("Keep", &goal.object());
  // The gate, at the art's lower middle, stands on the goal's point.
  keep.SetLocalPosition({0.0f, -0.4f, 0.0f});
  keep.SetLocalScale(glm::vec3(0.42f));
  keep.AddComponent<engine::SpriteRenderer>(Art("battle/flow/goal_keep"));
  auto& shake = keep.AddComponent<Shake_Object>();
  shake.shakeDuration = kGoalShakeSeconds;
  shake.shakeAmount = kGoalShakeAmount;
  goal.Shake = &shake;
  // Heals, shield, invincibility and the fire line show on the keep itself.
  uint32_t seed = 0;
  const auto effect = [&](const char* name, const char* settings, glm::vec3 at) {
    engine::Object& holder = world.CreateObject(name, &goal.object());
    holder.SetLocalPosition(at);
    auto& particles = holder.AddComponent<engine::ParticleSystem>();
    particles.UseOwnSeed(++seed);  // only a look: it leaves the battle's draws alone
    particles.LoadSettings(settings);
    particles.SetSprite(Art("battle/shots/spark"));
    particles.SetSortingLayer(engine::SortingLayer::kForeground);
    return engine::Handle<engine::ParticleSystem>(&particles);
  };
  constexpr glm::vec3 kKeepMiddle{0.0f, 0.5f, 0.0f};
  goal.Ps_GoalHeal = effect("Ps_GoalHeal", "goal_heal", {0.0f, 0.1f, 0.0f});
  goal.Ps_GoalMaxHeal = effect("Ps_GoalMaxHeal", "goal_max_heal", kKeepMiddle);
  goal.Ps_GoalShield = effect("Ps_GoalShield", "goal_shield", kKeepMiddle);
  goal.Ps_Invincible = effect("Ps_Invincible", "goal_invincible", kKeepMiddle);
  goal.Ps_FireAura = effect("Ps_FireAura", "goal_fire_aura", {0.0f, 0.1f, 0.0f});
  goal.Ps_FireLineOn = effect("Ps_FireLineOn", "goal_fire_burst", kKeepMiddle);
  goal.Ps_GetSoulPiece = effect("Ps_GetSoulPiece", "goal_soul_piece", kKeepMiddle);
  goal.Ps_FireLineActive = effect("Ps_FireLineActive", "goal_fire_burst", {0.0f, 0.1f, 0.0f});
}
