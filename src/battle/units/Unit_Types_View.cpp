// The parts each unit type of the catalogue wears: its projectile and impact templates, its skill
// object, the skill gauge and the particles of its skill. Behaviour lives in the unit classes.
#include "battle/board/Bullet_Normal.h"
#include "battle/board/Bullet_Poison.h"
#include "battle/board/Explosion_Normal.h"
#include "battle/units/Bolt_Rod.h"
#include "battle/units/Lightning_Bolt.h"
#include "battle/units/Tower_01.h"
#include "battle/units/Tower_05.h"
#include "battle/units/Tower_1_Skill.h"
#include "battle/units/Tower_2_Skill.h"
#include "battle/units/Tower_3_Skill.h"
#include "battle/units/Tower_4_Skill.h"
#include "battle/units/Unit_Catalog.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"

namespace {

// Sizes in world units.
constexpr float kShotTrigger = 0.12f;
constexpr glm::vec3 kGaugeAt{0.62f, 0.05f, 0.0f};  // beside the body
constexpr glm::vec3 kRodTip{0.0f, 0.45f, 0.0f};

engine::Sprite Art(const std::string& name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(name) : engine::Sprite{};
}

engine::Object& Child(engine::World& world, const char* name, engine::Object& parent,
                      glm::vec3 at = {}) {
  engine::Object& child = world.CreateObject(name, &parent);
  child.SetLocalPosition(at);
  return child;
}

engine::SpriteRenderer& Picture(engine::Object& object, const std::string& art,
                                engine::SortingLayer layer = engine::SortingLayer::kDefault) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>(Art(art));
  sprite.SetSortingLayer(layer);
  return sprite;
}

engine::ParticleSystem& Particles(engine::Object& object, const char* effect) {
  auto& ps = object.AddComponent<engine::ParticleSystem>();
  ps.LoadSettings(effect);
  ps.SetSortingLayer(engine::SortingLayer::kForeground);
  return ps;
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
Object_Template Impact(const char* effect, const char* art = nullptr) {
  return [effect, art](engine::World& world) -> engine::Object& {
    engine::Object& impact = world.CreateObject("Explosion");
    Particles(impact, effect);
    if (art) Picture(Child(world, "Flash", impact), art, engine::SortingLayer::kForeground);
    impact.AddComponent<Explosion_Normal>();
    return impact;
  };
}

void Gauge(engine::World& world, Tower_Template& unit) {
  engine::Object& bar = Child(world, "SkillGage", unit.object(), kGaugeAt);
  Picture(bar, "battle/units/gauge_back");
  engine::Object& fill = Child(world, "Tr_SkillGage", bar, {0.0f, -0.25f, 0.0f});
  // The fill grows from the bar's foot: its picture sits above its pivot.
  Picture(Child(world, "Fill", fill, {0.0f, 0.25f, 0.0f}), "battle/units/gauge_fill");
  unit.Tr_SkillGage = &fill;
}

void Common(engine::World& world, Tower_Template& unit) {
  unit.Trans_Bullet = &Child(world, "Trans_Bullet", unit.object());
  unit.Trans_Explosion = &Child(world, "Trans_Explosion", unit.object());
  unit.Ps_LevelUp = &Particles(Child(world, "Ps_LevelUp", unit.object()), "unit_levelup");
  unit.Ps_SpawnEffect = &Particles(Child(world, "Ps_Spawn", unit.object()), "unit_levelup");
  unit.Ps_SkillReadyEffect =
      &Particles(Child(world, "Ps_SkillReady", unit.object()), "unit_skill_ready");
  unit.Ps_TowerStun = &Particles(Child(world, "Ps_Stun", unit.object(), {0, 0.5f, 0}), "unit_stun");
  if (unit.Loop() == Tower_Template::Shot_Loop::Gauge) Gauge(world, unit);
  unit.Pre_Bullet = Shot<Bullet_Normal>("battle/shots/bullet_normal");
  unit.Pre_Explosion = Impact("shot_burst");
}

void Dress_01(engine::World&, Tower_01& unit) {
  unit.Pre_Skill_Bullet = Shot<Tower_1_Skill>("battle/units/skill_01", "unit_star_trail");
  unit.Pre_Skill_Explosion = Impact("unit_star_burst");
}

void Dress_02(engine::World& world, Tower_Template& unit) {
  engine::Object& smoke = Child(world, "Smoke", unit.object());
  Picture(smoke, "battle/units/smoke_02").SetOrder(-1);
  Particles(smoke, "unit_smoke");
  smoke.AddComponent<Tower_2_Skill>();
  unit.Skill_Bullet = &smoke;
  unit.Ps_Skill = &Particles(Child(world, "Ps_Skill", unit.object()), "unit_poison_puff");
}

void Dress_03(engine::World& world, Tower_Template& unit) {
  engine::Object& gust = Child(world, "Gust", unit.object());
  Particles(gust, "unit_gust");
  gust.AddComponent<Tower_3_Skill>();
  unit.Skill_Bullet = &gust;
}

void Dress_04(engine::World& world, Tower_Template& unit) {
  engine::Object& shard = Child(world, "Shard", unit.object());
  shard.SetLayer(Bullet::kLayer);
  shard.AddComponent<engine::CircleCollider>(kShotTrigger).SetTrigger(true);
  Particles(shard, "unit_frost_trail");
  Picture(shard, "battle/units/skill_04", engine::SortingLayer::kForeground);
  shard.AddComponent<Tower_4_Skill>();
  unit.Skill_Bullet = &shard;
}

void Dress_05(engine::World& world, Tower_05& unit) {
  unit.Pre_Bullet = {};
  unit.Pre_Explosion = Impact("unit_spark", "battle/units/spark_05");
  unit.Ps_SkillEffect = &Particles(Child(world, "Ps_SkillEffect", unit.object()), "unit_coil");
  unit.Ps_Range = &Particles(Child(world, "Ps_Range", unit.object()), "unit_range_pulse");
}

}  // namespace

void DressUnitType(engine::World& world, Tower& unit, int card_index) {
  auto* shaped = dynamic_cast<Tower_Template*>(&unit);
  if (!shaped) return;
  Common(world, *shaped);
  switch (card_index) {
    case 0:
      Dress_01(world, static_cast<Tower_01&>(unit));
      break;
    case 1:
      Dress_02(world, *shaped);
      break;
    case 2:
      Dress_03(world, *shaped);
      break;
    case 3:
      Dress_04(world, *shaped);
      break;
    case 4:
      Dress_05(world, static_cast<Tower_05&>(unit));
      break;
    case 5:
      shaped->Pre_Bullet = Shot<Bullet_Poison>("battle/shots/bullet_poison");
      break;
    default:
      break;
  }
  shaped->CreatePools();
}

engine::Object& BuildBoltRod(engine::World& world) {
  engine::Object& root = world.CreateObject("Bolt_Rod");
  auto& rod = root.AddComponent<Bolt_Rod>();
  Picture(Child(world, "Shadow", root, {0.0f, -0.3f, 0.0f}), "battle/units/shadow");
  rod.Body = &Picture(Child(world, "Body", root), "battle/units/rod");
  rod.Trans_Start = &Child(world, "Trans_Start", root, kRodTip);
  rod.Trans_Explosion = &Child(world, "Trans_Explosion", root);
  engine::Object& bolt = Child(world, "Bolt", root);
  auto& line = bolt.AddComponent<engine::LineRenderer>();
  line.SetWidth(0.08f);
  line.SetColor({0.75f, 0.9f, 1.0f, 1.0f});
  line.SetAdditive(true);
  line.SetSortingLayer(engine::SortingLayer::kForeground);
  bolt.AddComponent<Lightning_Bolt>();
  bolt.SetActive(false);
  rod.Bullet = &bolt;
  rod.Ps_Spawn = &Particles(Child(world, "Ps_Spawn", root), "unit_levelup");
  rod.Pre_Explosion = Impact("unit_spark", "battle/units/spark_05");
  rod.CreatePool();
  return root;
}
