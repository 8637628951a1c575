#include "battle/board/Tower_View.h"

#include <array>
#include <string>

#include "battle/Battle_Hub.h"
#include "battle/board/Tower.h"
#include "battle/board/Unit_Flourish.h"
#include "battle/units/Unit_Catalog.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/PointerTarget.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"

namespace {

// Sizes in world units.
constexpr float kBodyHeight = 0.15f;    // the body stands a little above the tile's centre
constexpr float kBadgeHeight = -0.42f;  // the star badge sits at the unit's feet
constexpr float kDropProbe = 0.2f;      // the collider that tells which tile is under a drag
constexpr float kTouchRadius = 0.6f;    // taps and drags
constexpr glm::vec3 kBodyScale{0.55f};  // Kessrin art is drawn large
constexpr glm::vec3 kBadgeScale{0.75f};
// Drawing order within the default layer, against the bodies' 0.
constexpr int kShadowOrder = -1;
constexpr int kBadgeOrder = 1;  // the star over it one higher
// The look-only effects of a unit draw from seeds of their own, so that summoning a unit leaves
// the battle's random draws as they were; the card and the summon count vary them.
constexpr uint32_t kStarBurstSeed = 101;
constexpr uint32_t kPowerUpSeed = 102;

constexpr int kCardCount = 30;
constexpr std::array<const char*, 5> kFamilies = {"ghost", "human", "animal", "fairy", "machine"};

engine::Sprite Art(std::string_view name) {
  return engine::TextureStore::Art(name);
}

engine::Object& Child(engine::World& world, const char* name, engine::Object& parent,
                      glm::vec3 at = {}) {
  engine::Object& child = world.CreateObject(name, &parent);
  child.SetLocalPosition(at);
  return child;
}

engine::SpriteRenderer& Picture(engine::Object& object, const std::string& art) {
  return object.AddComponent<engine::SpriteRenderer>(Art(art));
}

engine::ParticleSystem& Burst(engine::Object& object, const char* effect, uint32_t seed) {
  auto& ps = object.AddComponent<engine::ParticleSystem>();
  ps.LoadSettings(effect);
  ps.SetSortingLayer(engine::SortingLayer::kForeground);
  ps.UseOwnSeed(seed);
  return ps;
}

// The flash laid over the body, the star called out over the head, the burst of stars of a star
// gain and the rising arrows of a power-up.
void Flourishes(engine::World& world, Tower& unit, engine::Object& body, int card_index) {
  auto& flourish = unit.object().AddComponent<Unit_Flourish>();
  flourish.Body = unit.Tower_Body;
  engine::Object& flash = Child(world, "Flash", body);
  flourish.Flash = &flash.AddComponent<engine::SpriteRenderer>();
  flash.SetActive(false);

  engine::Object& callout = Child(world, "Callout", unit.object());
  auto& back = Picture(callout, "battle/units/star_back");
  back.SetSortingLayer(engine::SortingLayer::kForeground);
  auto& star = Picture(Child(world, "Callout_Star", callout), "battle/units/star_1");
  star.SetSortingLayer(engine::SortingLayer::kForeground);
  star.SetOrder(1);
  callout.SetActive(false);
  flourish.Callout = &star;
  flourish.CalloutBack = &back;

  const Battle_Hub* hub = Battle_Hub::Current();
  const uint32_t vary = static_cast<uint32_t>(card_index) * 31u +
                        (hub ? static_cast<uint32_t>(hub->CreateCount) * 7u : 0u);
  flourish.Ps_Stars =
      &Burst(Child(world, "Ps_Stars", unit.object()), "unit_star_pop", kStarBurstSeed + vary);
  unit.Ps_PowerUpEffect =
      &Burst(Child(world, "Ps_PowerUp", unit.object()), "unit_power_up", kPowerUpSeed + vary);
  flourish.Clips = unit.Tower_Ani;
}

}  // namespace

engine::Object& BuildUnit(engine::World& world, int card_index) {
  engine::Object& root = world.CreateObject("Tower");
  root.SetLayer(Tower::kLayer);
  root.AddComponent<engine::CircleCollider>(kDropProbe);
  engine::PointerTarget::Circle(root, kTouchRadius);
  Tower& unit = AddUnitType(root, card_index);

  engine::Object& range = Child(world, "Range", root);
  engine::Object& ring = Child(world, "Range_Out", range);
  Picture(ring, "battle/units/range_ring");
  engine::Object& core = Child(world, "Range_In", range, {0.0f, -0.35f, 0.0f});
  Picture(core, "battle/units/range_core");
  range.SetActive(false);
  unit.Range = &range;
  unit.Range_Out = &ring;
  unit.Range_In = &core;

  // Shadows lie under every unit and badges over every unit, so that a full board draws all its
  // shadows, all its bodies and all its badges in a few batches instead of switching art pages
  // unit by unit.
  Picture(Child(world, "Shadow", root, {0.0f, -0.38f, 0.0f}), "battle/units/shadow")
      .SetOrder(kShadowOrder);

  const std::string family = kFamilies[static_cast<size_t>(card_index) % kFamilies.size()];
  std::string art = UnitArt(card_index);
  if (art.empty()) art = "kessrin/" + family;
  engine::Object& body = Child(world, "Body", root, {0.0f, kBodyHeight, 0.0f});
  body.SetLocalScale(kBodyScale);
  unit.Tower_Body = &Picture(body, art);
  // The darkening laid over the body while another unit is dragged: the body's silhouette,
  // which the unit tints dark.
  engine::Object& hide = Child(world, "Hide", body);
  auto& hide_sprite = Picture(hide, art);
  hide.SetActive(false);
  unit.Hide.push_back(&hide_sprite);

  engine::Object& badge = Child(world, "Star", root, {0.0f, kBadgeHeight, 0.0f});
  badge.SetLocalScale(kBadgeScale);
  unit.Sp_StarBack = &Picture(badge, "battle/units/star_back");
  unit.Sp_StarImage = &Picture(Child(world, "Star_Image", badge), "battle/units/star_1");
  unit.Sp_StarBack->SetOrder(kBadgeOrder);
  unit.Sp_StarImage->SetOrder(kBadgeOrder + 1);
  DressUnitType(world, unit, card_index);
  Flourishes(world, unit, body, card_index);
  return root;
}

void LoadUnitStars(Battle_Hub& hub) {
  for (int star = 1; star <= Tower::kMaxStar; ++star)
    hub.Sp_TowerStar[star - 1] = Art("battle/units/star_" + std::to_string(star));
  hub.Sp_TowerImage.assign(kCardCount, engine::Sprite{});
  // A card without a picture of its own shows its unit's body.
  for (int card = 0; card < kCardCount; ++card) {
    std::string art = UnitCardArt(card);
    if (art.empty()) art = UnitArt(card);
    if (art.empty())
      art = std::string("kessrin/") + kFamilies[static_cast<size_t>(card) % kFamilies.size()];
    hub.Sp_TowerImage[static_cast<size_t>(card)] = Art(art);
  }
}
