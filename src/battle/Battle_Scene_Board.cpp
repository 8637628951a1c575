// The field's art: the meadow, the roads and the props of the scenery tables, the board's zones
// and tiles, the route-entry signs, and the hammers, swamps and fires laid on the field.
#include <array>
#include <string>

#include "battle/Battle_Scene_Parts.h"
#include "battle/board/GroundFire.h"
#include "battle/board/GroundFire_Ctr.h"
#include "battle/board/Ground_Cover.h"
#include "battle/board/Hammer.h"
#include "battle/board/Hammer_Ctr.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/Map_Scenery.h"
#include "battle/board/Path_Info.h"
#include "battle/board/Road_Strip.h"
#include "battle/board/Stage_Tables.h"
#include "battle/board/Swamp.h"
#include "battle/board/Swamp_Ctr.h"
#include "battle/board/Tile.h"
#include "battle/board/Tile_Broken.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tile_Zone.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/PointerTarget.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"

namespace {

using engine::SortingLayer;

// Draw order of the flat field, back to front.
constexpr int kOrderGround = 0;
// Roads cover the ground, hazards lie on the roads, and tiles cover both, so a swamp or fire
// reaching under the board is hidden by it.
constexpr int kOrderRoad = 1;
constexpr int kOrderHazard = 2;
constexpr int kOrderTile = 3;
constexpr int kOrderTileTop = 4;  // borders, marks and overlays over the tiles

// A tile's art is 1.18 units wide; the zone scales tiles by 1.1, so neighbours meet at 1.3.
constexpr float kTileHalf = 0.59f;
constexpr uint32_t kBurstSeed = 31;  // the buff-tile burst's own randomness
constexpr float kBorder = 0.07f;     // half the width of a border strip
// Full height of the strip under a tile; the placement below uses half of it because pictures are
// placed by their centre.
constexpr float kBottomDepth = 0.2f;
constexpr float kFixHintScale = 0.6f;

engine::Sprite Art(std::string_view name) {
  return engine::TextureStore::Art(name);
}

// Adds a renderer to an existing object and returns it, so a caller can keep a handle to the
// picture apart from the object. Without a layer and order, the picture lands on the default layer
// at order 0.
engine::SpriteRenderer& Picture(engine::Object& object, const std::string& art,
                                SortingLayer layer = SortingLayer::kDefault, int order = 0) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>(Art(art));
  sprite.SetSortingLayer(layer);
  sprite.SetOrder(order);
  return sprite;
}

// The position is relative to the parent, so the offsets in the builders below scale and move with
// the root.
engine::Object& Child(engine::World& world, const char* name, engine::Object& parent,
                      glm::vec3 at = {}) {
  engine::Object& child = world.CreateObject(name, &parent);
  child.SetLocalPosition(at);
  return child;
}

// A failed load is logged and returns null, so building goes on and the caller passes the null to
// its Animator.
std::shared_ptr<const engine::AnimatorController> Clips(const char* asset) {
  std::string error;
  auto clips = engine::AnimatorController::Load(asset, error);
  if (!clips) engine::log::error("{}", error);
  return clips;
}

// A scenery piece: one picture on the layer and order of its kind.
Object_Template Piece(const char* name, std::string art, SortingLayer layer, int order) {
  // The template runs after this function has returned, so it owns its copy of the art name. The
  // object name is kept as a bare pointer and must therefore be a string literal or otherwise
  // outlive the template.
  return [name, art = std::move(art), layer, order](engine::World& world) -> engine::Object& {
    engine::Object& o = world.CreateObject(name);
    Picture(o, art, layer, order);
    return o;
  };
}

// Builds one tile as a root with its overlays as children, and stores a handle to each in the Tile
// component, which reaches them through those fields and not by name. A new overlay needs both the
// child and the handle.
engine::Object& BuildTile(engine::World& world, const Board_Art& art) {
  engine::Object& root = world.CreateObject("Tile");
  Picture(root, art.tile, SortingLayer::kBackground, kOrderTile);
  // The trigger is 1.18 units square, the size of the tile's art, and leaves out the border strips
  // around it.
  root.AddComponent<engine::BoxCollider>(glm::vec2(2.0f * kTileHalf)).SetTrigger(true);
  Tile& tile = root.AddComponent<Tile>();

  const auto top = [&](engine::Object& o, const std::string& picture) -> engine::SpriteRenderer& {
    return Picture(o, picture, SortingLayer::kBackground, kOrderTileTop);
  };
  // Borders: left, top, right, bottom.
  const std::array<glm::vec3, 4> frame_at = {
      glm::vec3{-kTileHalf - kBorder, 0, 0}, glm::vec3{0, kTileHalf + kBorder, 0},
      glm::vec3{kTileHalf + kBorder, 0, 0}, glm::vec3{0, -kTileHalf - kBorder, 0}};
  // The index is the side number, so the positions above and Tile's use of Frames must keep the
  // same order. Each strip's centre lies 0.59 + 0.07 = 0.66 from the tile's centre.
  for (size_t k = 0; k < frame_at.size(); ++k) {
    engine::Object& strip = Child(world, "Frame", root, frame_at[k]);
    // Even sides (0 left, 2 right) take the vertical art, odd ones (1 top, 3 bottom) the
    // horizontal.
    top(strip, k % 2 == 0 ? art.frame_v : art.frame_h);
    tile.Frames[k] = &strip;
  }
  // Corners: top-left, top-right, bottom-right, bottom-left.
  const float c = kTileHalf + kBorder;
  const std::array<glm::vec3, 4> corner_at = {glm::vec3{-c, c, 0}, glm::vec3{c, c, 0},
                                              glm::vec3{c, -c, 0}, glm::vec3{-c, -c, 0}};
  // Each cap sits at 0.66 on both axes, where two border strips meet. The corners run clockwise
  // from the top left, and Edges depends on that order.
  for (size_t k = 0; k < corner_at.size(); ++k) {
    engine::Object& cap = Child(world, "Edge", root, corner_at[k]);
    top(cap, art.corner);
    tile.Edges[k] = &cap;
  }
  // The centre lies 0.83 below the tile's: 0.59 to the tile's edge, 0.14 for the whole border
  // strip and 0.1 for half the depth.
  engine::Object& bottom =
      Child(world, "Bottom", root, {0.0f, -kTileHalf - 2.0f * kBorder - kBottomDepth * 0.5f, 0});
  // Bottoms takes the renderer and Bottom the object, so the picture and the whole strip can be
  // handled separately.
  tile.Bottoms.emplace_back(&top(bottom, art.bottom));
  tile.Bottom = &bottom;

  engine::Object& select = Child(world, "Select_Frame", root);
  top(select, "battle/land/tile_select");
  tile.Select_Frame = &select;

  // Each row pairs the address of a handle in the tile with its mark's art, and the loop fills the
  // handle through that address. Swapping two pictures here would show the wrong buff on a tile.
  const std::array<std::pair<engine::Handle<engine::Object>*, const char*>, 3> buffs = {
      std::pair{&tile.BuffEffect_Speed, "battle/land/buff_speed"},
      std::pair{&tile.BuffEffect_Range, "battle/land/buff_range"},
      std::pair{&tile.BuffEffect_Power, "battle/land/buff_power"}};
  for (auto [handle, mark_art] : buffs) {
    engine::Object& mark = Child(world, "BuffEffect", root);
    top(mark, mark_art);
    *handle = &mark;
  }

  engine::Object& burst = Child(world, "Ps_CreateBuff", root);
  auto& burst_particles = burst.AddComponent<engine::ParticleSystem>();
  burst_particles.LoadSettings("tile_buff_burst");
  burst_particles.SetSprite(Art("battle/shots/spark"));
  burst_particles.UseOwnSeed(kBurstSeed);  // only a look: it leaves the battle's draws alone
  tile.Ps_CreateBuff = &burst_particles;

  engine::Object& broken = Child(world, "BorkenTile", root);
  top(broken, art.broken);
  // The tap area matches the tile's 1.18 square, and Parents leads from the tapped overlay back to
  // the tile it covers.
  engine::PointerTarget::Box(broken, glm::vec2(2.0f * kTileHalf));
  broken.AddComponent<Tile_Broken>().Parents = &tile;
  tile.BorkenTile = &broken;
  return root;
}

// Copies the board art and both shades out of the land, so the template does not depend on the
// reference once this returns. The inner lambda copies the art again because the zone keeps
// Pre_Tile after the outer call has ended.
Object_Template ZoneOf(const Land_Look& land) {
  return [art = land.board, base = land.zone_base,
          dark = land.zone_dark](engine::World& world) -> engine::Object& {
    engine::Object& root = world.CreateObject("Tile_Zone");
    Tile_Zone& zone = root.AddComponent<Tile_Zone>();
    zone.Pre_Tile = [art](engine::World& w) -> engine::Object& { return BuildTile(w, art); };
    zone.Base = base;
    zone.Dark = dark;
    return root;
  };
}

// The picture hangs on a child, offset up and to the right of the root, so the root's own position
// stays the spot the hammer was placed at.
engine::Object& BuildHammer(engine::World& world) {
  engine::Object& root = world.CreateObject("Hammer");
  auto& hammer = root.AddComponent<Hammer>();
  engine::Object& swing = Child(world, "Swing", root, {0.25f, 0.35f, 0.0f});
  Picture(swing, "battle/shots/hammer", SortingLayer::kForeground);
  // The hint: a soul under the hammer, for the souls a repair costs.
  engine::Object& hint = Child(world, "FixText", root, {-0.2f, -0.2f, 0.0f});
  hint.SetLocalScale(glm::vec3(kFixHintScale));
  Picture(hint, "battle/units/soul_icon", SortingLayer::kForeground);
  // The hint starts hidden; the Hammer component can reach it through the FixText handle set next.
  hint.SetActive(false);
  hammer.FixText = &hint;
  engine::Object& sparkle = Child(world, "Ps_Effect", root);
  auto& particles = sparkle.AddComponent<engine::ParticleSystem>();
  particles.LoadSettings("repair_sparkle");
  hammer.Ps_Effect = &particles;
  root.AddComponent<engine::Animator>(Clips("art/battle/land/hammer_clips.json"));
  return root;
}

engine::Object& BuildSwamp(engine::World& world) {
  engine::Object& root = world.CreateObject("Swamp");
  root.SetTag("Swamp");
  Picture(root, "battle/shots/swamp", SortingLayer::kBackground, kOrderHazard);
  // The trigger circle has a radius of 0.8, so the swamp's area is 1.6 units across, whatever the
  // size of its picture.
  root.AddComponent<engine::CircleCollider>(0.8f).SetTrigger(true);
  root.AddComponent<Swamp>();
  return root;
}

// Unlike the swamp, the fire gets neither a tag nor a collider from its builder, so code that
// looks for hazards by either will not find it.
engine::Object& BuildFire(engine::World& world) {
  engine::Object& root = world.CreateObject("GroundFire");
  Picture(root, "battle/shots/ground_fire", SortingLayer::kBackground, kOrderHazard);
  root.AddComponent<GroundFire>();
  return root;
}

}  // namespace

// Chooses the look of a part and returns a reference into the land table, not a copy.
const Land_Look& LandOf(int part) {
  const Land_Table& lands = Lands();
  // The first league part gives index 0 and the story parts before it give a negative one, which
  // sends them on to the story list.
  const int league = part - Stage_Tables::kFirstLeaguePart;
  if (league >= 0 && league < static_cast<int>(lands.league.size()))
    return lands.league[static_cast<size_t>(league)];
  // Story part 3 takes entry 2. A part outside 1 to 5, including a league part past the end of the
  // league list, falls back to entry 0.
  return lands.story[static_cast<size_t>(part >= 1 && part <= 5 ? part - 1 : 0)];
}

// Returns a single template. BuildStoryBattle tells the stage check that there is one back and one
// road template, so a second entry here or in RoadTemplates needs that count raised as well.
std::vector<Object_Template> BackTemplates(const Land_Look& land) {
  return {[art = land.ground](engine::World& world) -> engine::Object& {
    engine::Object& ground = world.CreateObject("Ground");
    Picture(ground, art, SortingLayer::kBackground, kOrderGround);
    ground.AddComponent<Ground_Cover>();
    return ground;
  }};
}

std::vector<Object_Template> RoadTemplates(const Land_Look& land) {
  return {[art = land.road](engine::World& world) -> engine::Object& {
    engine::Object& piece = world.CreateObject("Road");
    auto& strip = piece.AddComponent<Road_Strip>();
    // The road object gets no renderer here; the strip is handed its art, layer and order as
    // fields instead. They must be set on each piece, since nothing else here places it above the
    // ground.
    strip.Art = art;
    strip.Layer = SortingLayer::kBackground;
    strip.Order = kOrderRoad;
    return piece;
  }};
}

std::vector<Object_Template> PropTemplates(const Land_Look& land) {
  std::vector<Object_Template> props;
  // Template i shows land.props[i], so reordering the land's list changes which prop an index
  // means. The stage check uses the same list's size as its limit, and an empty list gives no
  // templates.
  for (const std::string& art : land.props)
    props.push_back(Piece("Prop", art, SortingLayer::kDefault, 0));
  return props;
}

// Makes the file-local zone builder available to code outside this file.
Object_Template ZoneTemplate(const Land_Look& land) {
  return ZoneOf(land);
}

void SetBackTemplates(Map_Scenery& back, const Land_Look& land) {
  back.Pre_Back = BackTemplates(land);
}

void SetRoadTemplates(Map_Scenery& road, const Land_Look& land) {
  road.Pre_Back = RoadTemplates(land);
}

void SetPropTemplates(Map_Scenery& props, const Land_Look& land) {
  props.Pre_Back = PropTemplates(land);
}

void SetBoardTemplates(Tile_Ctr& board, const Land_Look& land) {
  board.PreTile_Zone = ZoneTemplate(land);
}

void BuildRouteIcons(Map_PathCount& routes) {
  engine::World& world = routes.world();
  // Loaded once and shared by all three icons; loading inside the loop would read the same clips
  // three times.
  auto clips = Clips("art/battle/land/route_sign_clips.json");
  // Icons are appended, so a second call on the same routes would add three more after the first
  // three.
  for (int r = 0; r < 3; ++r) {
    engine::Object& icon = Child(world, "Path_Info", routes.object());
    engine::Object& sign = Child(world, "Sign", icon);
    auto& info = icon.AddComponent<Path_Info>();
    // Entry 0 is the plain sign and entry 1 the boss sign; the renderer below starts with the
    // plain one.
    info.Sp_Icon = {Art("battle/land/route_sign"), Art("battle/land/route_sign_boss")};
    info.Icon = &Picture(sign, "battle/land/route_sign", SortingLayer::kForeground);
    // The arrow turns on the disc; its clip nudges it the way it points.
    engine::Object& turn = Child(world, "Turn", sign);
    // Order 1 puts the arrow over the disc, which has order 0 on the same layer. Turn sits between
    // them, so rotating it turns the arrow and leaves the disc upright.
    Picture(Child(world, "Arrow", turn), "battle/land/route_arrow", SortingLayer::kForeground, 1);
    info.Sign = &sign;
    info.Turn = &turn;
    icon.AddComponent<engine::Animator>(clips);
    // Every icon starts hidden and has to be switched on through its route's controller or
    // Path_Info.
    icon.SetActive(false);
    routes.Path_Info.emplace_back(&info);
  }
}

// Stores the builder functions themselves, so each call of a template makes a fresh object. They
// take no land, so hazards and hammers look the same in every part.
void SetHazardTemplates(Swamp_Ctr& swamps, GroundFire_Ctr& fires, Hammer_Ctr& hammers) {
  swamps.Swamp = BuildSwamp;
  fires.Pre_Fire = BuildFire;
  hammers.Pre_Hammer = BuildHammer;
}
