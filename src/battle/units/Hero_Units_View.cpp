/*
 * Builds the objects hero units fight with, in two ways. Parts that a unit keeps, such as a thrown
 * shot or skill particles, are made at once as its children; plain shots, clouds, arrows, swords
 * and the skill pool's objects are handed over as builders that make a new object when called.
 * DressHeroUnit first takes the plain shot from a table and then runs the card's own dresser,
 * which may set Pre_Bullet itself. BuildHeroSkillParts serves the scene instead of a unit: it
 * gives the skill pool its builders and puts up the walls.
 */
#include "battle/units/Hero_Units_View.h"

#include <array>

#include "battle/board/Bullet_Normal.h"
#include "battle/board/Meteo_View.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/units/Arron_Skill.h"
#include "battle/units/Baron_Skill.h"
#include "battle/units/Bullet_Bill.h"
#include "battle/units/Frank_Mine.h"
#include "battle/units/Frank_MineShot.h"
#include "battle/units/Hilda_Skill.h"
#include "battle/units/Kail_Skill.h"
#include "battle/units/Kail_SkillShot.h"
#include "battle/units/Sael_Skill.h"
#include "battle/units/Sael_SkillShot.h"
#include "battle/units/SparkCloud.h"
#include "battle/units/Tower_17.h"
#include "battle/units/Tower_18.h"
#include "battle/units/Tower_19.h"
#include "battle/units/Tower_20.h"
#include "battle/units/Tower_20_Skill.h"
#include "battle/units/Tower_21.h"
#include "battle/units/Tower_24.h"
#include "battle/units/Tower_26.h"
#include "battle/units/Tower_26_Skill.h"
#include "battle/units/Tower_27.h"
#include "battle/units/Tower_30.h"
#include "battle/units/Unit_View_Parts.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace unit_view;

// Sizes and places in world units.
constexpr float kMineTrigger = 0.35f;
constexpr glm::vec2 kRockSize{0.9f, 0.8f};
constexpr float kCloudRadius = 0.9f;  // Sael's cloud; Spark's pulses reach 1 whatever its look
constexpr glm::vec3 kSwordStart{0.0f, 8.0f, 0.0f};  // the sword falls from high above the field
constexpr glm::vec3 kSwordEnd{0.0f, 0.55f, 0.0f};   // its blade tip reaches the monster's feet
// The shower's launch area: a meteor falls (-14, -13) from its launch, so this lands on the
// field's middle.
constexpr glm::vec3 kShowerStart{14.0f, 13.0f, 0.0f};
// The walls stand well outside any window's view, so arrows vanish off screen.
constexpr float kWallX = 8.0f;
constexpr float kWallY = 14.0f;
// The walls are centred on their lines, so half of this reaches inward: the side walls' inner
// faces stand at x = -7.5 and 7.5.
constexpr float kWallThickness = 1.0f;

// A thrown object of the unit: hidden under it until thrown, a picture with a trail.
template <class T, class Unit>
engine::Object& Throwable(engine::World& world, Unit& unit, const char* art) {
  engine::Object& thrown = Child(world, "SkillShot", unit.object());
  Particles(thrown, "unit_lob_trail");
  Picture(thrown, art, engine::SortingLayer::kForeground);
  // T needs a Parents handle that takes this Unit class. It is set here once, and the thrown
  // object reads its launch point and reports its landing through it.
  thrown.AddComponent<T>().Parents = &unit;
  thrown.SetActive(false);
  return thrown;
}

// The thrown nail wears the same picture as the trap from BuildNailTrap, so what lies on the road
// matches what was thrown.
void Dress_17(engine::World& world, Tower_17& unit) {
  unit.MineShot = &Throwable<Frank_MineShot>(world, unit, "battle/units/nail_17");
}

void Dress_18(Tower_18& unit) {
  // A builder instead of a finished object, because SparkCloud destroys its object after the last
  // pulse and the next cast needs a new one. The cloud gets no collider, since its pulses query
  // the physics themselves, and no Animator is added here, so they show as a punch in scale.
  unit.Skill_Cloud = [](engine::World& world) -> engine::Object& {
    engine::Object& cloud = world.CreateObject("Skill_Cloud");
    Picture(cloud, "battle/units/cloud_18", engine::SortingLayer::kForeground);
    Particles(Child(world, "Sparks", cloud), "unit_storm").Play();
    cloud.AddComponent<SparkCloud>();
    return cloud;
  };
}

// The unit holds one skill shot and one burst, made here once as its children and kept for reuse,
// so neither is built again for a cast.
void Dress_19(engine::World& world, Tower_19& unit) {
  engine::Object& shot = Child(world, "SkillBullet", unit.object());
  shot.AddComponent<engine::CircleCollider>(kShotTrigger).SetTrigger(true);
  Particles(shot, "unit_soul_trail");
  Picture(shot, "battle/units/soul_19", engine::SortingLayer::kForeground);
  shot.AddComponent<Bullet_Bill>();
  unit.SkillBullet = &shot;
  engine::Object& burst = Child(world, "SkillExplosion", unit.object());
  Particles(burst, "unit_soul_burst");
  burst.AddComponent<Explosion_Normal>();
  unit.SkillExplosion = &burst;
}

void Dress_20(Tower_20& unit) {
  // Card 19 has a null entry in DressHeroUnit's table, so the plain shot has to be set here; it is
  // a Tower_20_Skill, not a Bullet_Normal.
  unit.Pre_Bullet = Shot<Tower_20_Skill>("battle/units/bolt_20", "unit_feather");
  unit.Pre_SkillBullet = [](engine::World& world) -> engine::Object& {
    engine::Object& arrow = world.CreateObject("Arrow");
    // The trigger is how the arrow meets things on its way, including the walls that
    // BuildHeroSkillParts sets around the field to end it.
    arrow.AddComponent<engine::CircleCollider>(kShotTrigger).SetTrigger(true);
    Particles(arrow, "unit_feather");
    Picture(arrow, "battle/units/arrow_20", engine::SortingLayer::kForeground);
    arrow.AddComponent<Arron_Skill>();
    return arrow;
  };
}

void Dress_21(engine::World& world, Tower_21& unit) {
  if (unit.Tower_Body) {
    // The relay goes on the same object as the clips, because the figure's event calls
    // DamageMonster there by name. Without a body both are left out.
    auto& relay = unit.Tower_Body->object().AddComponent<Hilda_Skill>();
    relay.Parents = &unit;
    unit.Relay = &relay;
    unit.Body_Ani = Clips(unit.Tower_Body->object(), "unit_21");
  }
  // Hangs on the unit, not on its body, so it exists even when there is no body to dress.
  unit.Ps_SkillEffect = &Particles(Child(world, "Ps_SkillEffect", unit.object()), "unit_quake");
}

void Dress_24(engine::World& world, Tower_24& unit) {
  // The pebble is only what flies; the rock that drops where it lands is a separate pooled object,
  // made by BuildRock.
  unit.SkillShot = &Throwable<Kail_SkillShot>(world, unit, "battle/units/pebble_24");
}

void Dress_26(Tower_26& unit) {
  // As with card 19, the table holds null for card 25 and the plain shot is set here.
  unit.Pre_Bullet = Shot<Tower_26_Skill>("battle/units/bolt_26", "unit_blade_trail");
  unit.Pre_Skill = [](engine::World& world) -> engine::Object& {
    engine::Object& root = world.CreateObject("Baron_Skill");
    engine::Object& sword = Child(world, "Sword", root);
    Picture(sword, "battle/units/sword_26", engine::SortingLayer::kForeground);
    auto& baron = root.AddComponent<Baron_Skill>();
    baron.Sword = &sword;
    // The order matters: entry 0 is the picture the sword already wears, entry 1 the one for a
    // sword stuck in the ground.
    baron.Sp_Sord = {Art("battle/units/sword_26"), Art("battle/units/sword_26_stuck")};
    baron.Ps_Hit = &Particles(Child(world, "Ps_Hit", root), "unit_sword_hit");
    // The fall is straight down, as both ends have x = 0, and covers 8 - 0.55 = 7.45 units.
    baron.ReadyPos = kSwordStart;
    baron.GoalPos = kSwordEnd;
    return root;
  };
}

void Dress_27(engine::World& world, Tower_27& unit) {
  unit.SkillShot = &Throwable<Sael_SkillShot>(world, unit, "battle/units/drop_27");
  unit.Pre_Skill = [](engine::World& world) -> engine::Object& {
    engine::Object& cloud = world.CreateObject("Sael_Skill");
    cloud.SetTag("SaelSkill");
    // Contact with this trigger is what makes Sael_Skill slow a monster, so the radius here alone
    // sets the area covered; StartCloud takes no range.
    cloud.AddComponent<engine::CircleCollider>(kCloudRadius).SetTrigger(true);
    engine::SpriteRenderer& mist = Picture(cloud, "battle/units/mist_27");
    mist.SetSortingLayer(engine::SortingLayer::kBackground);
    mist.SetOrder(5);  // over the road, under the monsters
    Particles(Child(world, "Flakes", cloud), "unit_mist").Play();
    cloud.AddComponent<Sael_Skill>();
    return cloud;
  };
}

void Dress_30(engine::World& world, Tower_30& unit) {
  unit.Ps_SkillEffect = &Particles(Child(world, "Ps_SkillEffect", unit.object()), "unit_gift");
}

}  // namespace

void DressHeroUnit(engine::World& world, Tower_Template& unit, int card_index) {
  // The plain shot of each card from 16 on; Frank and Fan fire none, Arron and Baron their own.
  constexpr std::array<const char*, 14> kShots = {nullptr,
                                                  "battle/units/shot_18",
                                                  "battle/units/shot_19",
                                                  nullptr,
                                                  "battle/units/shot_21",
                                                  "battle/units/shot_22",
                                                  nullptr,
                                                  "battle/units/shot_24",
                                                  "battle/units/shot_25",
                                                  nullptr,
                                                  "battle/units/shot_27",
                                                  "battle/units/shot_28",
                                                  "battle/units/shot_29",
                                                  "battle/units/shot_30"};
  // The table starts at card 16: card 17 gives index 1, which is shot_18. Card 15 gives -1 and
  // card 30 gives 14, both outside the 14 entries, so nothing is read for them. A null entry
  // leaves Pre_Bullet as it was.
  const int hero = card_index - 16;
  if (hero >= 0 && hero < static_cast<int>(kShots.size()) && kShots[static_cast<size_t>(hero)])
    unit.Pre_Bullet = Shot<Bullet_Normal>(kShots[static_cast<size_t>(hero)]);
  // The casts are unchecked, so `unit` must really be of the class its card stands for, which is
  // numbered one higher: card 16 is taken as a Tower_17. A wrong pairing is undefined behaviour.
  switch (card_index) {
    case 16:
      Dress_17(world, static_cast<Tower_17&>(unit));
      break;
    case 17:
      Dress_18(static_cast<Tower_18&>(unit));
      break;
    case 18:
      Dress_19(world, static_cast<Tower_19&>(unit));
      break;
    case 19:
      Dress_20(static_cast<Tower_20&>(unit));
      break;
    case 20:
      Dress_21(world, static_cast<Tower_21&>(unit));
      break;
    case 23:
      Dress_24(world, static_cast<Tower_24&>(unit));
      break;
    case 25:
      Dress_26(static_cast<Tower_26&>(unit));
      break;
    case 26:
      Dress_27(world, static_cast<Tower_27&>(unit));
      break;
    case 29:
      Dress_30(world, static_cast<Tower_30&>(unit));
      break;
    // Cards whose only part is the plain shot end here, such as 21 and 24, and so does card 22,
    // which has not even that.
    default:
      break;
  }
}

engine::Object& BuildNailTrap(engine::World& world) {
  engine::Object& root = world.CreateObject("Frank_Mine");
  root.AddComponent<engine::CircleCollider>(kMineTrigger).SetTrigger(true);
  auto& trap = root.AddComponent<Frank_Mine>();
  // Picture, laying dust and blast are separate children, so the picture can be hidden while the
  // blast still plays.
  engine::Object& image = Child(world, "Image", root);
  engine::SpriteRenderer& nails = Picture(image, "battle/units/nail_17");
  // Same layer and order as Sael's mist, so the trap lies over the road and under the monsters.
  nails.SetSortingLayer(engine::SortingLayer::kBackground);
  nails.SetOrder(5);
  trap.Image = &image;
  trap.Ps_Install = &Particles(Child(world, "Ps_Install", root), "unit_nail_set");
  trap.Ps_Explosion = &Particles(Child(world, "Ps_Explosion", root), "unit_nail_blast");
  return root;
}

engine::Object& BuildRock(engine::World& world) {
  engine::Object& root = world.CreateObject("Kail_Skill");
  root.SetTag("Rock");
  // Added before Kail_Skill, whose OnCreated looks for a BoxCollider on this object; the other
  // order could leave the rock without its handle and so unable to switch the collider off.
  root.AddComponent<engine::BoxCollider>(kRockSize).SetTrigger(true);
  auto& rock = root.AddComponent<Kail_Skill>();
  rock.Rock_Image = &Picture(Child(world, "Rock_Image", root), "battle/units/rock_24");
  rock.Ps_Smoke = &Particles(Child(world, "Ps_Smoke", root), "unit_rock_dust");
  return root;
}

void BuildHeroSkillParts(engine::World& world, engine::Object& field, Skill_Ctr& skills) {
  world.CreateObject("Etc", &field);
  skills.Trans_Start = &Child(world, "Trans_Start", skills.object(), kShowerStart);
  // These are the functions themselves, not built objects, so nothing is made until the pool calls
  // them.
  skills.Pre_Meteo = BuildMeteor;
  skills.Pre_Rock = BuildRock;
  skills.Pre_Nail = BuildNailTrap;
  // Centre and full size of each wall. The sides are 1 by 28 and the top and bottom 16 by 1, so
  // they overlap at the corners, as at x 7.5 to 8 and y 13.5 to 14, and leave no gap.
  const struct {
    glm::vec3 at;
    glm::vec2 size;
  } walls[] = {{{-kWallX, 0, 0}, {kWallThickness, 2 * kWallY}},
               {{kWallX, 0, 0}, {kWallThickness, 2 * kWallY}},
               {{0, kWallY, 0}, {2 * kWallX, kWallThickness}},
               {{0, -kWallY, 0}, {2 * kWallX, kWallThickness}}};
  for (const auto& wall : walls) {
    engine::Object& side = Child(world, "Wall", field, wall.at);
    // All four share one tag, so a single comparison recognises any of them.
    side.SetTag("Wall");
    side.AddComponent<engine::BoxCollider>(wall.size);
  }
}
