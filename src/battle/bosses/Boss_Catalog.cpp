/*
 * Builds bosses as object trees in code and hands the builders to the spawner. One boss number,
 * counted from 0 through the parts in order, picks the art name, the row of values and the
 * component class, so these must stay in step. BuildStageBoss makes the common parts first, then
 * AddOwnParts adds the receiver and effects of the concrete class. SetStageBossTemplates turns a
 * part's numbers into builders that run only when called; the icons and the fall figures are made
 * separately.
 */
#include "battle/bosses/Boss_Catalog.h"

#include <fmt/format.h>

#include <memory>

#include "battle/bosses/Boss_1_1.h"
#include "battle/bosses/Boss_1_2.h"
#include "battle/bosses/Boss_1_3.h"
#include "battle/bosses/Boss_1_4.h"
#include "battle/bosses/Boss_1_5.h"
#include "battle/bosses/Boss_2_1.h"
#include "battle/bosses/Boss_2_2.h"
#include "battle/bosses/Boss_2_3.h"
#include "battle/bosses/Boss_2_4.h"
#include "battle/bosses/Boss_2_5.h"
#include "battle/bosses/Boss_3_1.h"
#include "battle/bosses/Boss_3_2.h"
#include "battle/bosses/Boss_3_3.h"
#include "battle/bosses/Boss_3_4.h"
#include "battle/bosses/Boss_3_5.h"
#include "battle/bosses/Boss_Fall.h"
#include "battle/bosses/Monster_Ani_1_3.h"
#include "battle/bosses/Monster_Ani_1_5.h"
#include "battle/bosses/SkillBall.h"
#include "battle/flow/DamageText_Manager.h"
#include "battle/monsters/Monster_Animation.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Widgets.h"

namespace {

// Has to agree with Boss_3_5::kMonsterMask, which is 1u << 8; otherwise the shaman's query would
// miss objects on this layer.
constexpr int kMonsterLayer = 8;
constexpr float kBodyScale = 0.5f;  // the art's size before the pool's 1.5
constexpr float kHitRadius = 0.55f;
constexpr float kArtPixelsPerUnit = 100.0f;
constexpr float kGaugeGap = 0.16f;  // world units from the top of the art to the bar's centre
constexpr float kGaugeScale = 0.85f;
constexpr float kStunBelowGauge = 0.2f;
// Measured in the gauge's own units, so on the boss the fill starts 0.56 * 0.85 = 0.476 left of
// the bar's centre.
constexpr float kFillLeft = -0.56f;
constexpr float kEffectHeight = 0.8f;    // skill effects play around the boss's chest
constexpr float kBallCountSize = 30.0f;  // canvas pixels: it fits inside the ball's core

// What a template sets: the walking speed, the seconds between skills, and how far the art
// reaches above the feet (its topmost drawn pixel over its front, side and back pictures, in the
// art's own pixels), which puts the health bar over the boss's head and clear of its face.
struct Boss_Values {
  float speed;
  float skill_delay;
  float head;
};
// The row index is the boss number, so row 7 is boss 2_3. A new row in the middle would shift the
// numbers used by AddBoss, BossArtName and PartBosses.
constexpr std::array<Boss_Values, kStageBossCount> kValues{{
    {0.4f, 12.0f, 271.0f},   // 1_1 bell-ringer
    {0.5f, 11.0f, 250.0f},   // 1_2 fog-horn
    {0.45f, 12.0f, 291.0f},  // 1_3 raven
    {0.45f, 9.0f, 270.0f},   // 1_4 mushroom
    {0.4f, 13.0f, 278.0f},   // 1_5 chieftain
    {0.5f, 14.0f, 301.0f},   // 2_1 juggler
    {0.5f, 11.0f, 280.0f},   // 2_2 drummer
    {0.5f, 11.0f, 280.0f},   // 2_3 padlock golem
    {0.45f, 12.0f, 301.0f},  // 2_4 catapult crab
    {0.55f, 13.0f, 254.0f},  // 2_5 veiled ghost
    {0.5f, 10.0f, 276.0f},   // 3_1 jelly (no timed skill)
    {0.45f, 9.0f, 236.0f},   // 3_2 sponge turtle
    {0.5f, 8.0f, 241.0f},    // 3_3 rocket boar
    {0.45f, 16.0f, 300.0f},  // 3_4 scale knight
    {0.4f, 12.0f, 284.0f},   // 3_5 lantern shaman
}};

// Where the bar sits above the feet, in the boss's own units (before the pool's scale).
float GaugeHeight(int number) {
  // For boss 1_1 this is 271 / 100 * 0.5 + 0.16 = 1.515. The body scale is counted in because the
  // art is shrunk while the gauge hangs on the unscaled root.
  return kValues[number].head / kArtPixelsPerUnit * kBodyScale + kGaugeGap;
}

engine::Sprite Art(std::string_view name) {
  return engine::TextureStore::Art(name);
}

const std::shared_ptr<const engine::AnimatorController>& BossClips() {
  // Loaded at the first call and then shared. A failed load is logged and stays null without
  // another try, and bosses are then built with no animator.
  static std::shared_ptr<const engine::AnimatorController> clips = [] {
    std::string error;
    auto loaded = engine::AnimatorController::Load("art/battle/bosses/boss_clips.json", error);
    if (!loaded) engine::log::error("{}", error);
    return loaded;
  }();
  return clips;
}

engine::ParticleSystem& Effect(engine::World& world, engine::Object& parent, const char* name,
                               const char* settings, const std::string& sprite) {
  engine::Object& o = world.CreateObject(name, &parent);
  // Chest height is only the default; callers that need another place move the object afterwards.
  o.SetLocalPosition({0.0f, kEffectHeight, 0.0f});
  auto& particles = o.AddComponent<engine::ParticleSystem>();
  particles.LoadSettings(settings);
  // Sprite and layer are set after the settings are loaded, so they hold over whatever the
  // settings chose.
  particles.SetSprite(Art(sprite));
  particles.SetSortingLayer(engine::SortingLayer::kForeground);
  return particles;
}

// Only the concrete class depends on the number; the caller fills in the shared fields through the
// base reference. The default branch serves number 14.
Stage_Boss& AddBoss(engine::Object& root, int number) {
  switch (number) {
    case 0:
      return root.AddComponent<Boss_1_1>();
    case 1:
      return root.AddComponent<Boss_1_2>();
    case 2:
      return root.AddComponent<Boss_1_3>();
    case 3:
      return root.AddComponent<Boss_1_4>();
    case 4:
      return root.AddComponent<Boss_1_5>();
    case 5:
      return root.AddComponent<Boss_2_1>();
    case 6:
      return root.AddComponent<Boss_2_2>();
    case 7:
      return root.AddComponent<Boss_2_3>();
    case 8:
      return root.AddComponent<Boss_2_4>();
    case 9:
      return root.AddComponent<Boss_2_5>();
    case 10:
      return root.AddComponent<Boss_3_1>();
    case 11:
      return root.AddComponent<Boss_3_2>();
    case 12:
      return root.AddComponent<Boss_3_3>();
    case 13:
      return root.AddComponent<Boss_3_4>();
    default:
      return root.AddComponent<Boss_3_5>();
  }
}

// Boss_3_5 reaches this through Pre_SkillBall. The trigger circle sits on the unscaled root, so
// the body's half scale shrinks the picture but not the hit area.
engine::Object& BuildBall(engine::World& world) {
  engine::Object& root = world.CreateObject("SkillBall");
  root.SetTag("Monster");
  root.SetLayer(kMonsterLayer);
  root.AddComponent<engine::CircleCollider>(0.3f).SetTrigger(true);
  auto& ball = root.AddComponent<SkillBall>();
  engine::Object& body = world.CreateObject("Body", &root);
  body.SetLocalScale(glm::vec3(0.5f));
  ball.BodyObject = &body;
  body.AddComponent<engine::SpriteRenderer>(Art("battle/bosses/skill_ball"));
  engine::Object& core = world.CreateObject("Core", &body);
  core.AddComponent<engine::SpriteRenderer>(Art("battle/bosses/skill_ball_core"));
  ball.Tr_Core = &core;
  ball.Ps_Explosion = &Effect(world, root, "Explosion", "boss_destroy", "battle/shots/spark");
  // The hits left go on the battle's number layer, which is in world units like the numbers.
  if (DamageText_Manager* numbers = DamageText_Manager::inst.Get()) {
    engine::Object& layer = world.CreateObject("Ball_Count", &numbers->object());
    // The layer scales up by the canvas factor and the label below scales down by the same factor.
    // The text keeps its canvas size, while the mover between them can be placed in world units.
    layer.SetLocalScale(glm::vec3(engine::Camera::kCanvasPixelsPerUnit));
    engine::Object& mover = world.CreateObject("Count", &layer);
    engine::kit::LabelOptions options;
    options.size = kBallCountSize;
    engine::Text& count =
        engine::kit::Label(mover, {}, {120.0f, 48.0f}, std::to_string(SkillBall::kLives), options);
    count.object().SetLocalScale(glm::vec3(1.0f / engine::Camera::kCanvasPixelsPerUnit));
    // The counter starts hidden. With no number manager this block is skipped and the ball is
    // built without a counter.
    mover.SetActive(false);
    ball.Tr_Count = &mover;
    ball.Tx_Count = &count;
  }
  return root;
}

// The parts only some bosses have: receivers with effects, particles, the ball.
void AddOwnParts(engine::World& world, Stage_Boss& boss, engine::Object& root, engine::Object& body,
                 int number) {
  const std::string skill = "battle/bosses/" + BossArtName(number) + "_skill";
  // The raven aims with pulsing reticles until it strikes; the chieftain's drums burst out
  // once. Both mark the board through the battle's shared effects besides.
  if (auto* raven = dynamic_cast<Boss_1_3*>(&boss)) {
    // Boss and receiver are linked both ways. This receiver takes the place of the plain
    // Monster_Animation, hence the early return.
    auto& receiver = body.AddComponent<Monster_Ani_1_3>();
    receiver.Parents = raven;
    receiver.Ps_SkillReady = &Effect(world, root, "SkillReady", "boss_skill_aura", skill);
    raven->Monster_Body = &receiver;
    return;
  }
  if (auto* chief = dynamic_cast<Boss_1_5*>(&boss)) {
    auto& receiver = body.AddComponent<Monster_Ani_1_5>();
    receiver.Parents = chief;
    receiver.Ps_SkillReady = &Effect(world, root, "SkillReady", "boss_skill_burst", skill);
    chief->Monster_Body = &receiver;
    return;
  }
  // The other thirteen bosses share this receiver with a ready spark and a burst. Six of them get
  // extra parts below, matched by class; the remaining seven need nothing more.
  engine::ParticleSystem& ready =
      Effect(world, root, "SkillReady", "unit_skill_ready", "battle/shots/spark");
  engine::ParticleSystem& effect = Effect(world, root, "SkillEffect", "boss_skill_burst", skill);
  auto& receiver = body.AddComponent<Monster_Animation>();
  receiver.Parents = &boss;
  receiver.Ps_SkillReady = &ready;
  receiver.Ps_SkillEffect = &effect;
  if (auto* crab = dynamic_cast<Boss_2_4*>(&boss)) {
    engine::ParticleSystem& hit = Effect(world, root, "HitEffect", "boss_skill_burst", skill);
    // The handle is to the object rather than its particles, because Boss_2_4::CastSkill moves and
    // activates it before playing.
    crab->Tr_HitEffect = &hit.object();
  } else if (auto* jelly = dynamic_cast<Boss_3_1*>(&boss)) {
    jelly->Ps_Skill1 = &Effect(world, root, "Split", "boss_skill_burst", skill);
    jelly->Ps_Skill2 = &Effect(world, root, "Arrive", "monster_pop", skill);
  } else if (auto* turtle = dynamic_cast<Boss_3_2*>(&boss)) {
    turtle->Ps_Active = &Effect(world, root, "Absorb", "boss_skill_aura", skill);
    turtle->Ps_Heal = &Effect(world, root, "Heal", "unit_levelup", "battle/shots/spark");
  } else if (auto* boar = dynamic_cast<Boss_3_3*>(&boss)) {
    boar->Ps_Booster = &Effect(world, root, "Booster", "boss_skill_aura", skill);
  } else if (auto* knight = dynamic_cast<Boss_3_4*>(&boss)) {
    knight->Ps_Active = &Effect(world, root, "Equality", "boss_skill_aura", skill);
  } else if (auto* shaman = dynamic_cast<Boss_3_5*>(&boss)) {
    // Stores the builder, not a ball. It has to be set before CreateSkillBall runs, which leaves
    // the list empty without it.
    shaman->Pre_SkillBall = BuildBall;
  }
}

}  // namespace

std::string BossArtName(int number) {
  // Number 7 gives 7 / 5 + 1 = 2 and 7 % 5 + 1 = 3, so boss_2_3. The result is also the stem of
  // the art file names.
  return fmt::format("boss_{}_{}", number / 5 + 1, number % 5 + 1);
}

// The root carries the tag, layer, hit circle and boss component, and the scaled body with its
// sprite hangs below it. Gauge and effects are children of the root, so the body's scale does not
// reach them.
engine::Object& BuildStageBoss(engine::World& world, int number) {
  const std::string base = "battle/bosses/" + BossArtName(number);
  engine::Object& root = world.CreateObject(BossArtName(number));
  root.SetTag("Monster");
  root.SetLayer(kMonsterLayer);
  root.AddComponent<engine::CircleCollider>(kHitRadius).SetTrigger(true);
  // The art carries its own ground shadow.
  engine::Object& body = world.CreateObject("Body", &root);
  body.SetLocalScale(glm::vec3(kBodyScale));
  engine::Object& sprite = world.CreateObject("Sprite", &body);
  auto& renderer = sprite.AddComponent<engine::SpriteRenderer>(Art(base + "_front"));
  if (BossClips()) body.AddComponent<engine::Animator>(BossClips());

  Stage_Boss& boss = AddBoss(root, number);
  boss.DVIdx = number;
  boss.Speed = kValues[number].speed;
  boss.Boss_Skill_Delay = kValues[number].skill_delay;
  // The countdown starts full, so a new boss does not arrive with its skill already due.
  boss.SkillTimer = boss.Boss_Skill_Delay;
  boss.BodyObject = &body;
  boss.Body_Scale = kBodyScale;
  // This list and the three picture lists hold one entry because the whole body is a single
  // sprite.
  boss.Sp_Body = {&renderer};
  boss.Sp_Front = {Art(base + "_front")};
  boss.Sp_Side = {Art(base + "_side")};
  boss.Sp_Back = {Art(base + "_back")};
  // Null when the clips did not load, since no animator was added above.
  boss.Body_Ani = body.GetComponent<engine::Animator>();

  engine::Object& gauge = world.CreateObject("Hp_Gage", &root);
  gauge.SetLocalPosition({0.0f, GaugeHeight(number), 0.0f});
  gauge.SetLocalScale(glm::vec3(kGaugeScale));
  gauge.AddComponent<engine::SpriteRenderer>(Art("battle/monsters/hp_back"))
      .SetSortingLayer(engine::SortingLayer::kForeground);
  // A child of the gauge, so it is scaled, hidden and shown together with the bar's back.
  engine::Object& fill = world.CreateObject("Hp_Bar", &gauge);
  fill.SetLocalPosition({kFillLeft, 0.0f, 0.0f});
  fill.AddComponent<engine::SpriteRenderer>(Art("battle/monsters/hp_fill"))
      .SetSortingLayer(engine::SortingLayer::kForeground);
  boss.Hp_Gage = &gauge;
  boss.Hp_Bar = &fill;
  // Hidden at first; ShowGauge(true) brings it up, as Boss_3_2 and Boss_3_4 do when hit.
  gauge.SetActive(false);

  boss.Soulless = &Effect(world, root, "Soulless", "monster_pop", "battle/monsters/pop");
  // Moves this effect from chest height down to the root's own point.
  boss.Soulless->object().SetLocalPosition(glm::vec3(0.0f));
  engine::ParticleSystem& stun = Effect(world, root, "Stun", "unit_stun", "battle/shots/spark");
  // Just under the health bar: for boss 1_1 at 1.515 - 0.2 = 1.315.
  stun.object().SetLocalPosition({0.0f, GaugeHeight(number) - kStunBelowGauge, 0.0f});
  boss.Stun_Effect = &stun.object();
  // Off until a stun needs it; Boss_3_1::Resume switches it off again when the boss walks on.
  stun.object().SetActive(false);
  boss.Ps_Poison = &Effect(world, root, "Poison", "unit_poison_puff", "battle/shots/spark");
  boss.Ps_MonsterHeal = &Effect(world, root, "Heal", "unit_levelup", "battle/shots/spark");
  AddOwnParts(world, boss, root, body, number);
  return root;
}

// Parts 1 to 3 use their own five bosses in order. Part 4 mixes 2_4, 3_1, 1_3, 3_4 and 2_2, and
// part 5 mixes 1_5, 2_1, 3_2, 2_5 and 3_5. An unlisted part gets the bosses of part 1.
std::array<int, kBossTemplatesPerScene> PartBosses(int part) {
  switch (part) {
    case 2:
      return {5, 6, 7, 8, 9};
    case 3:
      return {10, 11, 12, 13, 14};
    case 4:
      return {8, 10, 2, 13, 6};
    case 5:
      return {4, 5, 11, 9, 14};
    default:
      return {0, 1, 2, 3, 4};
  }
}

void SetStageBossTemplates(Monster_Ctr& spawner, int part) {
  const std::array<int, kBossTemplatesPerScene> bosses = PartBosses(part);
  for (int i = 0; i < kBossTemplatesPerScene; ++i) {
    const int number = bosses[i];
    // The number is captured by value, so each builder keeps its own boss after the loop has moved
    // on.
    spawner.Pre_BossMonster[i] = [number](engine::World& world) -> engine::Object& {
      return BuildStageBoss(world, number);
    };
  }
}

std::vector<engine::Sprite> StageBossIcons() {
  std::vector<engine::Sprite> icons;
  // Icons follow the boss numbers, so the icon at index n belongs to the boss whose DVIdx is n.
  for (int number = 0; number < kStageBossCount; ++number)
    icons.push_back(Art("battle/bosses/" + BossArtName(number) + "_icon"));
  return icons;
}

// Prepares three hidden figures, each with its own smoke and stars, so that one fall need not take
// the picture or particles of another.
engine::Object& BuildBossFall(engine::World& world, engine::Object& parent) {
  constexpr int kFigures = 3;
  constexpr int kFigureOrder = 5;  // over the monsters on the road
  engine::Object& root = world.CreateObject("Boss_Fall", &parent);
  auto& fall = root.AddComponent<Boss_Fall>();
  uint32_t seed = 0;
  // The bursts draw in world space, placed where the figure fell.
  const auto burst = [&](const char* name, const char* settings) {
    // The bursts hang on the root, not on the figure, so hiding a figure does not hide its
    // particles.
    auto& particles = world.CreateObject(name, &root).AddComponent<engine::ParticleSystem>();
    particles.LoadSettings(settings);
    particles.SetSortingLayer(engine::SortingLayer::kForeground);
    // The counter is shared by the six calls, giving seeds 1 to 6: the bursts differ from one
    // another, yet get the same seeds whenever this is built.
    particles.UseOwnSeed(++seed);  // only a look: it leaves the battle's draws alone
    return &particles;
  };
  for (int i = 0; i < kFigures; ++i) {
    engine::Object& figure = world.CreateObject("Figure", &root);
    auto& picture = figure.AddComponent<engine::SpriteRenderer>();
    picture.SetOrder(kFigureOrder);
    figure.SetActive(false);
    Boss_Fall::Figure entry;
    entry.Picture = &picture;
    entry.Ps_Burst = burst("Smoke", "boss_fall_smoke");
    entry.Ps_Stars = burst("Stars", "boss_fall_stars");
    fall.Figures.push_back(std::move(entry));
  }
  return root;
}
