/*
 * Creates the battle objects that belong to the field and wires them into the components that
 * drive them. BuildFieldViews is the entry: with a goal it adds the guardian, the fire lines and
 * the life plate, and with or without one it adds the damage numbers, then the hit flash if a main
 * camera exists. Positions are read from the goal once, at build time. The life plate and the
 * numbers live on canvases, so they convert between world units and canvas pixels with
 * kCanvasPixelsPerUnit.
 */
#include "battle/flow/Battle_Field_View.h"

#include <memory>

#include "battle/flow/DamageText.h"
#include "battle/flow/DamageText_Manager.h"
#include "battle/flow/Effect_View.h"
#include "battle/flow/FireLine.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Guardian.h"
#include "battle/flow/Hit_Effect.h"
#include "battle/flow/Ingame_Manager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"

namespace theme = engine::theme;

namespace {

// Beside the keep, on its right, a little forward.
constexpr glm::vec3 kGuardianOffset{1.25f, -0.15f, 0.0f};
constexpr float kGuardianScale = 0.36f;
constexpr float kTransformedScale = 0.44f;
// Numbers draw above the field and below the HUD strip and popups.
constexpr int kNumberCanvasOrder = -1;
constexpr float kNumberTime = 0.7f;
// A number starts over the struck monster's health bar, not on it, and rises from there (world
// units); a crowd of them then stacks above the bars and leaves them to read.
constexpr float kNumberLift = 0.45f;
constexpr float kNumberRise = 0.45f;
constexpr float kNumberSize = 40.0f;
constexpr float kSkillNumberSize = 52.0f;
// The scenes have up to three routes; a flame this wide touches a monster on its road.
constexpr int kFireLines = 3;
// The keep's life plate sits on the keep's lower part, in canvas pixels.
constexpr glm::vec2 kLifePlateOffset{0.0f, -80.0f};
constexpr glm::vec2 kLifePlateSize{170.0f, 44.0f};
constexpr glm::vec2 kLifeBarSize{154.0f, 30.0f};
// Radius of the trigger circle around each flame, in world units.
constexpr float kFireReach = 0.45f;

// Without a texture store this gives an empty sprite, so the objects are still built.
engine::Sprite Art(const char* name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(name) : engine::Sprite{};
}

// The clip lifts "Rise" from 0.45 to 0.9 units over 0.7 s and pops its scale to 1.12 before
// settling at 1. The label stays opaque until 0.45 s, then fades to 0 just as the clip ends. The
// track paths are object names, so they must match the hierarchy NumberTemplate builds.
std::shared_ptr<const engine::AnimatorController> NumberClips() {
  engine::AnimationClip clip;
  clip.length = kNumberTime;
  clip.tracks = {
      {"Rise",
       engine::TrackProperty::kPosition,
       {{0.0f, {0, kNumberLift, 0, 0}}, {kNumberTime, {0, kNumberLift + kNumberRise, 0, 0}}}},
      {"Rise",
       engine::TrackProperty::kScale,
       {{0.0f, {0.6f, 0.6f, 1, 0}}, {0.1f, {1.12f, 1.12f, 1, 0}}, {0.2f, {1, 1, 1, 0}}}},
      {"Rise/Label",
       engine::TrackProperty::kAlpha,
       {{0.0f, {1, 0, 0, 0}}, {0.45f, {1, 0, 0, 0}}, {kNumberTime, {0, 0, 0, 0}}}}};
  // Fires at the same moment the fade reaches 0; an earlier time would cut the number off while it
  // is still visible.
  clip.events.push_back({kNumberTime, "Active_Off"});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("DamageText", std::move(clip));
  return controller;
}

// One number: the pooled object, its rising child and the label, scaled back from the layer's
// world units to canvas pixels.
Object_Template NumberTemplate(float size, engine::Color colour) {
  // The size and colour are captured by value because the template is stored and runs after this
  // function has returned.
  return [size, colour](engine::World& w) -> engine::Object& {
    // One controller is built on the first call and shared by the numbers of both templates, since
    // both come from this same lambda.
    static const auto clips = NumberClips();
    engine::Object& number = w.CreateObject("DamageText");
    engine::Object& rise = w.CreateObject("Rise", &number);
    engine::kit::LabelOptions options;
    options.size = size;
    options.color = colour;
    engine::Text& label = engine::kit::Label(rise, {}, {260.0f, 80.0f}, "", options);
    // The alpha track looks for "Rise/Label", so the fade depends on this name.
    label.object().SetName("Label");
    // Cancels the layer's scale of kCanvasPixelsPerUnit, so a size of 40 stays 40 canvas pixels
    // while the rise above it is still measured in world units. The scale sits on the label
    // because the clip overwrites the scale of "Rise".
    label.object().SetLocalScale(glm::vec3(1.0f / engine::Camera::kCanvasPixelsPerUnit));
    auto& text = number.AddComponent<DamageText>();
    text.Tx_Damage = &label;
    text._Ani = &number.AddComponent<engine::Animator>(clips);
    return number;
  };
}

}  // namespace

Guardian& BuildGuardian(engine::Object& field, Ingame_Manager& hub) {
  engine::World& world = field.world();
  engine::Object& o = world.CreateObject("Guardian", &field);
  // Without a goal the guardian is placed relative to the world origin.
  const glm::vec3 keep = hub.Goal ? hub.Goal->object().Position() : glm::vec3(0.0f);
  o.SetPosition(keep + kGuardianOffset);
  auto& guardian = o.AddComponent<Guardian>();
  engine::Object& idle = world.CreateObject("Idle", &o);
  idle.SetLocalScale(glm::vec3(kGuardianScale));
  idle.AddComponent<engine::SpriteRenderer>(Art("battle/flow/guardian"));
  engine::Object& awake = world.CreateObject("Transformed", &o);
  awake.SetLocalScale(glm::vec3(kTransformedScale));
  awake.AddComponent<engine::SpriteRenderer>(Art("battle/flow/guardian"))
      .SetColor(theme::Hex(0xFFE08A));
  // Both looks use the same picture; the larger, tinted one starts hidden so that only the idle
  // one shows.
  awake.SetActive(false);
  guardian.Idle_Look = &idle;
  guardian.Trans_Look = &awake;
  hub.Guardian = &guardian;
  return guardian;
}

// Turns the goal's world position into canvas pixels, then shifts the plate 80 pixels down onto
// the keep. The goal receives the bars and the label, so it must outlast none of them in use
// without checking its own pointers.
void BuildGoalLife(engine::Object& canvas, Goal& goal) {
  const glm::vec2 at =
      glm::vec2(goal.object().Position()) * engine::Camera::kCanvasPixelsPerUnit + kLifePlateOffset;
  engine::Object& plate = canvas.world().CreateObject("Goal_Life", &canvas);
  plate.AddComponent<engine::RectTransform>().At(at).Size(kLifePlateSize);
  plate.AddComponent<engine::Image>().SetColor(theme::kToast);
  // Each bar grows from its left end: its pivot sits there.
  auto bar = [&plate](const char* name, engine::Color colour, float height) -> engine::Object& {
    // The left end sits at -77, half of 154, so a full bar reaches +77 and leaves 8 pixels of the
    // 170-pixel plate on either side. Scaling the bar's width then shortens it from the right.
    engine::Object& o = plate.world().CreateObject(name, &plate);
    o.AddComponent<engine::RectTransform>()
        .At({-kLifeBarSize.x * 0.5f, 0.0f})
        .Size({kLifeBarSize.x, height})
        .Pivot({0.0f, 0.5f});
    auto& image = o.AddComponent<engine::Image>();
    image.SetSprite(Art("ui/bar_fill"));
    image.SetType(engine::Image::Type::kSliced);
    image.SetColor(colour);
    return o;
  };
  goal.Hp_Bar = &bar("Hp_Bar", theme::kGood, kLifeBarSize.y);
  // At 45% of the height, 13.5 of 30 pixels, the shield bar leaves part of the life bar visible
  // behind it.
  goal.Shield_Bar = &bar("Shield_Bar", theme::kDia, kLifeBarSize.y * 0.45f);
  goal.Shield_Bar->SetActive(false);
  engine::kit::LabelOptions options;
  options.size = theme::kCaption;
  goal.Tx_LifeCount = &engine::kit::Label(plate, {}, kLifePlateSize, "", options);
}

// Builds three lines whatever number of routes the scene has; all of them start at the goal's
// position and are appended to FireLine_List in route order.
void BuildFireLines(engine::Object& field, Goal& goal) {
  engine::World& world = field.world();
  for (int route = 0; route < kFireLines; ++route) {
    engine::Object& o = world.CreateObject("FireLine", &field);
    o.SetPosition(goal.object().Position());
    // A trigger reports contacts without pushing the monsters that walk through it.
    o.AddComponent<engine::CircleCollider>(kFireReach).SetTrigger(true);
    auto& flame = o.AddComponent<engine::ParticleSystem>();
    flame.LoadSettings("fire_line");
    flame.SetSprite(Art("battle/shots/spark"));
    flame.SetSortingLayer(engine::SortingLayer::kForeground);
    auto& line = o.AddComponent<FireLine>();
    line.Ps_Effect = &flame;
    goal.FireLine_List.emplace_back(&line);
  }
}

// The canvas has order -1, and each parent scales world units up to canvas pixels, so a number
// placed under it can use world coordinates directly.
DamageText_Manager& BuildDamageNumbers(engine::World& world) {
  engine::Object& layer = world.CreateObject("Damage_Canvas");
  engine::Canvas::Add(layer, kNumberCanvasOrder);
  engine::Object& o = world.CreateObject("DamageText_Manager", &layer);
  auto& numbers = o.AddComponent<DamageText_Manager>();
  // The fourth letter picks the field: 'N' in "Tr_Normal", 'S' in "Tr_Skill". Renaming either
  // parent must keep that difference.
  for (const char* name : {"Tr_Normal", "Tr_Skill"}) {
    engine::Object& parent = world.CreateObject(name, &o);
    parent.SetLocalScale(glm::vec3(engine::Camera::kCanvasPixelsPerUnit));
    (name[3] == 'N' ? numbers.Tr_Normal : numbers.Tr_Skill) = &parent;
  }
  numbers.Pre_Normal_Damage = NumberTemplate(kNumberSize, theme::kTextLight);
  numbers.Pre_Skill_Damage = NumberTemplate(kSkillNumberSize, theme::kGold);
  return numbers;
}

// hub.Goal must be set before this call, or the guardian, the fire lines and the life plate are
// left out. If the goal has no parent, its own object serves as the field.
void BuildFieldViews(engine::Object& canvas, Ingame_Manager& hub) {
  engine::World& world = hub.world();
  if (hub.Goal) {
    engine::Object* field = hub.Goal->object().Parent();
    BuildGuardian(field ? *field : hub.Goal->object(), hub);
    BuildFireLines(field ? *field : hub.Goal->object(), *hub.Goal);
    BuildGoalLife(canvas, *hub.Goal);
  }
  BuildDamageNumbers(world);
  // Without an object of this exact name no flash is built and the hub's two flash members are
  // left untouched.
  if (engine::Object* camera = world.FindObject("Main Camera")) {
    engine::Object& flash = BuildHitFlash(world, *camera);
    hub.Hit_Flash = &flash;
    hub.Hit_Effect = flash.GetComponent<Hit_Effect>();
  }
}
