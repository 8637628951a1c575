// The parts each unit type of the catalogue wears: its projectile and impact templates, its skill
// object, the skill gauge and the particles of its skill. Behaviour lives in the unit classes.
#include "battle/board/Bullet_Normal.h"
#include "battle/board/Bullet_Poison.h"
#include "battle/board/Explosion_Magnetic.h"
#include "battle/board/Explosion_Normal.h"
#include "battle/board/Explosion_Splash.h"
#include "battle/board/Meteo_View.h"
#include "battle/units/Bolt_Rod.h"
#include "battle/units/Hero_Units_View.h"
#include "battle/units/Lightning_Bolt.h"
#include "battle/units/Roccon_Mine.h"
#include "battle/units/Roccon_MineShot.h"
#include "battle/units/Tower_01.h"
#include "battle/units/Tower_05.h"
#include "battle/units/Tower_08.h"
#include "battle/units/Tower_09.h"
#include "battle/units/Tower_10.h"
#include "battle/units/Tower_11.h"
#include "battle/units/Tower_12.h"
#include "battle/units/Tower_13.h"
#include "battle/units/Tower_14.h"
#include "battle/units/Tower_15.h"
#include "battle/units/Tower_16.h"
#include "battle/units/Tower_1_Skill.h"
#include "battle/units/Tower_2_Skill.h"
#include "battle/units/Tower_3_Skill.h"
#include "battle/units/Tower_4_Skill.h"
#include "battle/units/Tower_8_Skill.h"
#include "battle/units/Tower_9_Skill.h"
#include "battle/units/Unit_Catalog.h"
#include "battle/units/Unit_View_Parts.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"

namespace {

using namespace unit_view;

constexpr glm::vec3 kGaugeAt{0.62f, 0.05f, 0.0f};  // beside the body
constexpr glm::vec3 kRodTip{0.0f, 0.45f, 0.0f};
constexpr float kMineTrigger = 0.3f;
constexpr glm::vec3 kLockAt{0.62f, 0.42f, 0.0f};  // over the gauge it stops filling
constexpr glm::vec3 kFeet{0.0f, -0.38f, 0.0f};    // where the figure stands on its tile
constexpr int kGroundOrder = -1;                  // with the shadows, under the bodies
// Body props, in the body's own units (its art is drawn large and scaled down).
constexpr glm::vec3 kGroupRingAt{0.0f, -0.95f, 0.0f};
constexpr glm::vec3 kGroupRingScale{1.9f, 1.1f, 1.0f};
constexpr glm::vec3 kFlameAt{0.0f, 1.05f, 0.0f};
constexpr glm::vec3 kCogAt{0.55f, 0.35f, 0.0f};

// The figure stands on a pivot at its feet, so that the unit's clips ("Create", "Shot",
// "SkillReady" and its idle bob) squash, hop and tilt it about where it touches the ground,
// while its badge, gauge and statuses stay still.
void Figure(engine::World& world, Tower_Template& unit) {
  if (!unit.Tower_Body) return;
  engine::Object& body = unit.Tower_Body->object();
  engine::Object& pose = Child(world, "Pose", unit.object(), kFeet);
  engine::Object& motion = Child(world, "Motion", pose);
  const glm::vec3 at = body.LocalPosition();
  body.SetParent(&motion, false);
  body.SetLocalPosition(at - kFeet);
  unit.Tower_Ani = Clips(unit.object(), "unit");
}

// What a unit shows while a buff, a slow or a boss's range cut holds it: rising chevrons for
// speed, rings spreading from its feet for range, rising arrows for power, sinking arrows for a
// forced slow interval, rings closing in for a range cut, and a padlock while its gauge is locked.
void Statuses(engine::World& world, Tower& unit) {
  // Only looks: each effect draws from a seed of its own, so that dressing a unit leaves the
  // battle's random draws as they were.
  uint32_t seed = 0;
  const auto status = [&](const char* name, const char* effect) {
    engine::ParticleSystem& ps = Particles(Child(world, name, unit.object()), effect);
    ps.UseOwnSeed(++seed);
    return &ps;
  };
  unit.Ps_Buff_Speed = status("Ps_Buff_Speed", "unit_buff_speed");
  unit.Ps_Buff_Range = status("Ps_Buff_Range", "unit_buff_range");
  unit.Ps_Buff_Power = status("Ps_Buff_Power", "unit_buff_power");
  unit.Ps_Buff_Down = status("Ps_Buff_Down", "unit_buff_down");
  unit.Ps_RangeDebuff = status("Ps_RangeDebuff", "unit_range_debuff");
  // The rings lie on the ground, under the figure and over its shadow.
  for (engine::ParticleSystem* ring : {unit.Ps_Buff_Range.Get(), unit.Ps_RangeDebuff.Get()}) {
    ring->SetSortingLayer(engine::SortingLayer::kDefault);
    ring->SetOrder(kGroundOrder);
  }
  engine::Object& lock = Child(world, "LockSkill", unit.object(), kLockAt);
  Picture(lock, "battle/units/skill_lock", engine::SortingLayer::kForeground);
  lock.SetActive(false);
  unit.LockSkill = &lock;
}

// A splash impact: its particles and a ring the blast radius scales.
Object_Template Splash(const char* effect) {
  return [effect](engine::World& world) -> engine::Object& {
    engine::Object& impact = world.CreateObject("Explosion_Splash");
    Particles(impact, effect);
    Picture(Child(world, "Ring", impact), "battle/shots/impact_ring",
            engine::SortingLayer::kForeground)
        .SetColor({1.0f, 1.0f, 1.0f, 0.7f});
    impact.AddComponent<Explosion_Splash>();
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
  unit.Ps_SpawnEffect = &Particles(Child(world, "Ps_Spawn", unit.object()), "unit_summon_puff");
  unit.Ps_SkillReadyEffect =
      &Particles(Child(world, "Ps_SkillReady", unit.object()), "unit_skill_ready");
  unit.Ps_TowerStun = &Particles(Child(world, "Ps_Stun", unit.object(), {0, 0.5f, 0}), "unit_stun");
  Statuses(world, unit);
  Figure(world, unit);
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

void Dress_07(engine::World&, Tower_Template& unit) {
  unit.Pre_Bullet = Shot<Bullet_Normal>("battle/units/shot_07", "unit_streak_trail");
  unit.Pre_Explosion = Impact("unit_streak_hit", "battle/shots/hit_flash");
}

void Dress_08(engine::World& world, Tower_08& unit) {
  unit.Pre_Bullet = Shot<Bullet_Normal>("battle/units/shot_08");
  engine::Object& shot = Child(world, "Magnet_Shot", unit.object());
  shot.AddComponent<engine::CircleCollider>(kShotTrigger).SetTrigger(true);
  Particles(shot, "unit_magnet_trail");
  Picture(shot, "battle/units/skill_08", engine::SortingLayer::kForeground);
  shot.AddComponent<Tower_8_Skill>();
  unit.Skill_Bullet = &shot;
  engine::Object& swirl = BuildMagnet(world);
  swirl.SetParent(&unit.object(), false);
  swirl.SetActive(false);
  unit.Skill_Explosion = swirl.GetComponent<Explosion_Magnetic>();
}

void Dress_09(engine::World& world, Tower_09& unit) {
  unit.Pre_Bullet = Shot<Tower_9_Skill>("battle/units/shot_09", "unit_dart_trail");
  unit.Ps_SkillEffect = &Particles(Child(world, "Ps_SkillEffect", unit.object()), "unit_jay_burst");
}

void Dress_10(engine::World& world, Tower_10& unit) {
  unit.Pre_Bullet = Shot<Bullet_Normal>("battle/units/shot_10");
  unit.Skill_Effect = &Particles(Child(world, "Skill_Effect", unit.object()), "unit_veer_wind");
}

void Dress_11(engine::World& world, Tower_11& unit) {
  unit.Pre_Bullet = Shot<Bullet_Normal>("battle/units/shot_11", "unit_spark");
  for (int side = 0; side < 4; ++side) {
    engine::Object& rod = BuildBoltRod(world);
    rod.SetParent(&unit.object(), false);
    rod.SetActive(false);
    unit.Rod_List.emplace_back(rod.GetComponent<Bolt_Rod>());
  }
}

void Dress_12(engine::World& world, Tower_12& unit) {
  if (unit.Tower_Body) {
    // The group's ring under its feet, which its clips raise, pulse and fold away.
    engine::Object& group = Child(world, "Group", unit.Tower_Body->object(), kGroupRingAt);
    engine::Object& ring = Child(world, "Ring", group);
    ring.SetLocalScale(kGroupRingScale);
    engine::SpriteRenderer& art = Picture(ring, "battle/units/buff_ring");
    art.SetOrder(-1);
    art.SetColor({1.0f, 0.84f, 0.3f, 1.0f});
    group.SetActive(false);
    unit.ChenAni = Clips(unit.Tower_Body->object(), "unit_12");
  }
  unit.Pre_Bullet = Shot<Bullet_Normal>("battle/units/shot_12");
  unit.Pre_SkillBullet = Shot<Bullet_Normal>("battle/units/skill_12", "unit_chen_trail");
  unit.Pre_SkillExplosion = Splash("unit_chen_splash");
}

void Dress_13(engine::World&, Tower_13& unit) {
  unit.Pre_Bullet = Shot<Bullet_Normal>("battle/units/shot_13");
  unit.Pre_SkillBullet = Shot<Bullet_Normal>("battle/units/skill_13", "unit_note_trail");
}

void Dress_14(engine::World& world, Tower_14& unit) {
  unit.Pre_Bullet = Shot<Bullet_Normal>("battle/units/shot_14");
  engine::Object& shell = Child(world, "MineShot", unit.object());
  Picture(shell, "battle/shots/mine", engine::SortingLayer::kForeground);
  Particles(Child(world, "Trail", shell), "unit_shell_trail");
  shell.AddComponent<Roccon_MineShot>();
  unit.MineShot = &shell;
}

void Dress_15(engine::World& world, Tower_15& unit) {
  if (unit.Tower_Body) {
    // The fuel burns on its head: a full flame, a low red one, a grey ember.
    Prop(world, unit, "Flame", "battle/units/lava_flame", kFlameAt, 1);
    unit.LavaAni = Clips(unit.Tower_Body->object(), "unit_15");
  }
  unit.Pre_Bullet = Shot<Bullet_Normal>("battle/units/shot_15", "unit_ember_trail");
  unit.Pre_Explosion = Splash("unit_lava_splash");
  unit.Ps_Trans = &Particles(Child(world, "Ps_Trans", unit.object()), "unit_lava_smoke");
}

void Dress_16(engine::World& world, Tower_16& unit) {
  unit.Pre_Bullet = Shot<Bullet_Normal>("battle/units/shot_16", "unit_gear_trail");
  if (!unit.Tower_Body) return;
  // The cog behind its shoulder turns while the unit is part of a chain.
  Prop(world, unit, "Cog", "battle/units/gear_cog", kCogAt, -1).object().SetActive(false);
  unit.Body_Ani = Clips(unit.Tower_Body->object(), "unit_16");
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
    case 6:
      Dress_07(world, *shaped);
      break;
    case 7:
      Dress_08(world, static_cast<Tower_08&>(unit));
      break;
    case 8:
      Dress_09(world, static_cast<Tower_09&>(unit));
      break;
    case 9:
      Dress_10(world, static_cast<Tower_10&>(unit));
      break;
    case 10:
      Dress_11(world, static_cast<Tower_11&>(unit));
      break;
    case 11:
      Dress_12(world, static_cast<Tower_12&>(unit));
      break;
    case 12:
      Dress_13(world, static_cast<Tower_13&>(unit));
      break;
    case 13:
      Dress_14(world, static_cast<Tower_14&>(unit));
      break;
    case 14:
      Dress_15(world, static_cast<Tower_15&>(unit));
      break;
    case 15:
      Dress_16(world, static_cast<Tower_16&>(unit));
      break;
    default:
      DressHeroUnit(world, *shaped, card_index);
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

engine::Object& BuildRocconMine(engine::World& world) {
  engine::Object& root = world.CreateObject("Roccon_Mine");
  root.AddComponent<engine::CircleCollider>(kMineTrigger).SetTrigger(true);
  auto& mine = root.AddComponent<Roccon_Mine>();
  engine::Object& image = Child(world, "Image", root);
  Picture(image, "battle/shots/mine");
  mine.Image = &image;
  mine.Ps_Install = &Particles(Child(world, "Ps_Install", root), "unit_mine_set");
  mine.Ps_Explosion = &Particles(Child(world, "Ps_Explosion", root), "meteor_impact");
  return root;
}
