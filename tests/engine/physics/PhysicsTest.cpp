#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

constexpr int kMonsterLayer = 8;
constexpr uint32_t kMonsterMask = 1u << kMonsterLayer;  // 256
constexpr int kTileLayer = 13;

// Writes every trigger hook it hears as "<own object>+<other object>" (enter) or "-" (exit).
class ContactLog : public Component {
 public:
  explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
  void OnTriggerEnter(Collider& other) override { Write("+", other); }
  void OnTriggerExit(Collider& other) override { Write("-", other); }

 private:
  void Write(const char* what, Collider& other) {
    log_.push_back(object().Name() + what + other.object().Name());
  }
  std::vector<std::string>& log_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetErrorHandler([](const std::string& e) { ADD_FAILURE() << e; });
  }
  // One frame of exactly one physics step at time scale 1.
  void Step() { world.Tick(Time::kPhysicsStep); }

  Object& Circle(const std::string& name, glm::vec2 at, float radius, int layer,
                 bool trigger = true) {
    Object& o = world.CreateObject(name);
    o.SetLayer(layer);
    o.SetPosition({at, 0.0f});
    o.AddComponent<CircleCollider>(radius).SetTrigger(trigger);
    o.AddComponent<ContactLog>(log);
    return o;
  }
  std::vector<std::string> NamesOf(const std::vector<Collider*>& found) {
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->object().Name());
    return names;
  }

  ManualClock clock;
  World world{clock};
  std::vector<std::string> log;
  std::vector<Collider*> found;
};

TEST_F(PhysicsTest, QueriesFindActiveCollidersOnMaskedLayersInCreationOrder) {
  // Created far apart first and close together later, so tree order differs from creation.
  Circle("m1", {0.5f, 0.0f}, 0.3f, kMonsterLayer);
  Circle("far", {9.0f, 9.0f}, 0.3f, kMonsterLayer);
  Circle("m2", {-0.5f, 0.2f}, 0.3f, kMonsterLayer);
  Object& tile = world.CreateObject("tile");
  tile.SetLayer(kTileLayer);
  tile.AddComponent<BoxCollider>(glm::vec2{1.0f, 1.0f}).SetTrigger(true);
  Circle("hidden", {0.0f, 0.0f}, 0.3f, kMonsterLayer).SetActive(false);
  Circle("off", {0.0f, 0.0f}, 0.3f, kMonsterLayer).GetComponent<Collider>()->SetEnabled(false);
  Circle("dying", {0.0f, 0.0f}, 0.3f, kMonsterLayer);
  world.Destroy(*world.FindObject("dying"));
  Circle("m3", {0.0f, -1.1f}, 0.3f, kMonsterLayer);  // its centre lies outside the area
  Physics& physics = Physics::Of(world);

  physics.OverlapCircle({0.0f, 0.0f}, 1.0f, kMonsterMask, found);
  EXPECT_EQ(NamesOf(found), (Names{"m1", "m2", "m3"}));
  physics.OverlapCircle({0.0f, 0.0f}, 1.0f, Physics::kAllLayers, found);
  EXPECT_EQ(NamesOf(found), (Names{"m1", "m2", "tile", "m3"}));
  physics.OverlapCircle({0.0f, 0.0f}, 1.0f, 1u << kTileLayer, found);
  EXPECT_EQ(NamesOf(found), (Names{"tile"}));

  physics.OverlapPoint({0.45f, 0.45f}, Physics::kAllLayers, found);
  EXPECT_EQ(NamesOf(found), (Names{"tile"}));  // inside the box, outside m1's circle
  physics.OverlapBox({0.0f, -1.0f}, {0.2f, 0.2f}, 45.0f, kMonsterMask, found);
  EXPECT_EQ(NamesOf(found), (Names{"m3"}));

  // Queries see where objects stand now, without waiting for a physics step.
  world.FindObject("far")->SetPosition({0.0f, 0.5f, 0.0f});
  world.FindObject("m1")->SetActive(false);
  physics.OverlapCircle({0.0f, 0.0f}, 1.0f, kMonsterMask, found);
  EXPECT_EQ(NamesOf(found), (Names{"far", "m2", "m3"}));
}

TEST_F(PhysicsTest, BoxTurnsAndScalesWithItsObject) {
  Object& tile = world.CreateObject("tile");
  tile.SetLayer(kTileLayer);
  tile.AddComponent<BoxCollider>(glm::vec2{2.0f, 0.2f}).SetOffset({1.0f, 0.0f});
  Physics& physics = Physics::Of(world);
  physics.OverlapPoint({1.9f, 0.0f}, Physics::kAllLayers, found);
  EXPECT_EQ(found.size(), 1u);
  tile.SetRotation(90.0f);  // the box now stands up along +y
  physics.OverlapPoint({1.9f, 0.0f}, Physics::kAllLayers, found);
  EXPECT_TRUE(found.empty());
  physics.OverlapPoint({0.0f, 1.9f}, Physics::kAllLayers, found);
  EXPECT_EQ(found.size(), 1u);
  tile.SetLocalScale({0.5f, 1.0f, 1.0f});
  physics.OverlapPoint({0.0f, 1.5f}, Physics::kAllLayers, found);
  EXPECT_TRUE(found.empty());
}

TEST_F(PhysicsTest, ContactEntersOnceAndExitsOnceWithExitsFirst) {
  Object& unit = Circle("unit", {-5.0f, 0.0f}, 0.2f, 0, false);
  Circle("a", {0.0f, 0.0f}, 0.4f, kTileLayer);
  Circle("b", {1.0f, 0.0f}, 0.4f, kTileLayer);
  Step();
  EXPECT_TRUE(log.empty());

  unit.SetPosition({0.0f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(log, (Names{"unit+a", "a+unit"}));
  log.clear();
  unit.SetPosition({0.05f, 0.0f, 0.0f});  // still inside
  Step();
  Step();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Physics::Of(world).ContactCount(), 1u);

  unit.SetPosition({1.0f, 0.0f, 0.0f});  // from a straight into b in one step
  Step();
  EXPECT_EQ(log, (Names{"unit-a", "a-unit", "unit+b", "b+unit"}));
  log.clear();
  unit.SetPosition({5.0f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(log, (Names{"unit-b", "b-unit"}));
  EXPECT_EQ(Physics::Of(world).ContactCount(), 0u);
}

TEST_F(PhysicsTest, TwoSolidCollidersOrTwoOnOneObjectMakeNoContact) {
  Circle("rock", {0.0f, 0.0f}, 0.5f, 0, false);
  Circle("wall", {0.2f, 0.0f}, 0.5f, 0, false);
  Object& both = Circle("both", {5.0f, 0.0f}, 0.5f, 0);
  both.AddComponent<CircleCollider>(0.3f).SetTrigger(true);
  Step();
  EXPECT_TRUE(log.empty());
}

// Monsters among monsters need no contacts: with their layer told not to touch itself they pass
// through each other unheard, and still touch everything else, in both directions.
TEST_F(PhysicsTest, LayersToldNotToTouchMakeNoContactWithEachOther) {
  Physics::Of(world).SetLayersTouch(kMonsterLayer, kMonsterLayer, false);
  Circle("m1", {0.0f, 0.0f}, 0.5f, kMonsterLayer);
  Object& m2 = Circle("m2", {3.0f, 0.0f}, 0.5f, kMonsterLayer);
  Circle("tile", {0.0f, 0.3f}, 0.4f, kTileLayer);
  Step();
  EXPECT_EQ(log, (Names{"m1+tile", "tile+m1"}));
  log.clear();
  m2.SetPosition({0.2f, 0.0f, 0.0f});  // onto m1 and the tile
  Step();
  EXPECT_EQ(log, (Names{"m2+tile", "tile+m2"}));
  EXPECT_EQ(Physics::Of(world).ContactCount(), 2u);

  // Allowed again, a pair that meets from then on makes its contact.
  log.clear();
  Physics::Of(world).SetLayersTouch(kMonsterLayer, kMonsterLayer, true);
  m2.SetPosition({5.0f, 0.0f, 0.0f});
  Step();
  log.clear();
  m2.SetPosition({0.1f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(log, (Names{"m1+m2", "m2+m1", "m2+tile", "tile+m2"}));
}

// The physics re-reads only colliders it was told changed: a parent's move, a new size and a new
// layer must each reach queries and contacts at once. A pooled mine takes its layer after its
// collider is enabled, so it must then be found under that layer and no longer under its first.
TEST_F(PhysicsTest, QueriesAndContactsFollowParentsSizesAndLayersAsTheyChange) {
  Physics& physics = Physics::Of(world);
  physics.SetLayersTouch(kTileLayer, 0, false);
  Object& carrier = world.CreateObject("carrier");
  Object& held = world.CreateObject("held", &carrier);
  auto& circle = held.AddComponent<CircleCollider>(0.2f);
  circle.SetTrigger(true);
  held.AddComponent<ContactLog>(log);
  Circle("tile", {3.0f, 0.0f}, 0.3f, kTileLayer);
  physics.OverlapPoint({0.0f, 0.0f}, 1u, found);
  EXPECT_EQ(NamesOf(found), (Names{"held"}));

  carrier.SetPosition({3.0f, 0.0f, 0.0f});
  physics.OverlapPoint({3.0f, 0.0f}, 1u, found);
  EXPECT_EQ(NamesOf(found), (Names{"held"}));
  physics.OverlapPoint({0.0f, 0.0f}, Physics::kAllLayers, found);
  EXPECT_TRUE(found.empty());
  Step();
  EXPECT_TRUE(log.empty()) << "layer 0 does not touch tiles";

  held.SetLayer(kMonsterLayer);
  physics.OverlapPoint({3.0f, 0.0f}, kMonsterMask, found);
  EXPECT_EQ(NamesOf(found), (Names{"held"}));
  physics.OverlapPoint({3.0f, 0.0f}, 1u, found);
  EXPECT_TRUE(found.empty());
  carrier.SetPosition({3.05f, 0.0f, 0.0f});  // a small move within its box in the tree
  Step();
  EXPECT_EQ(log, (Names{"held+tile", "tile+held"}));

  circle.SetRadius(1.0f);
  physics.OverlapPoint({3.9f, 0.0f}, kMonsterMask, found);
  EXPECT_EQ(NamesOf(found), (Names{"held"}));
}

// Each way a collider can stop taking part ends its contact with exactly one exit. An object that
// went away hears nothing; one that only lost its collider hears its exit too.
TEST_F(PhysicsTest, ContactExitsWhenAColliderIsHiddenDisabledOrDestroyed) {
  struct Case {
    const char* name;
    void (*leave)(World&, Object&);
    bool exit_before_next_step;  // destruction reports at the end of the frame
    Names exits;
  };
  const Names swamp_only{"swamp-monster"};
  const Names both{"swamp-monster", "monster-swamp"};
  const Case cases[] = {
      {"hide", [](World&, Object& o) { o.SetActive(false); }, false, swamp_only},
      {"hide parent",
       [](World& w, Object& o) {
         Object& parent = w.CreateObject("parent");
         o.SetParent(&parent);
         parent.SetActive(false);
       },
       false, swamp_only},
      {"disable collider", [](World&, Object& o) { o.GetComponent<Collider>()->SetEnabled(false); },
       false, both},
      {"destroy object", [](World& w, Object& o) { w.Destroy(o); }, true, swamp_only},
      {"destroy collider", [](World& w, Object& o) { w.Destroy(*o.GetComponent<Collider>()); },
       true, both},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World fresh{clock};
    std::vector<std::string> lines;
    Object& swamp = fresh.CreateObject("swamp");
    swamp.AddComponent<BoxCollider>(glm::vec2{2.0f, 2.0f}).SetTrigger(true);
    swamp.AddComponent<ContactLog>(lines);
    Object& monster = fresh.CreateObject("monster");
    monster.SetLayer(kMonsterLayer);
    monster.AddComponent<CircleCollider>(0.3f).SetTrigger(true);
    monster.AddComponent<ContactLog>(lines);
    fresh.Tick(Time::kPhysicsStep);
    ASSERT_EQ(lines, (Names{"swamp+monster", "monster+swamp"}));
    lines.clear();

    c.leave(fresh, monster);
    fresh.Tick(0.001);  // a frame without a physics step
    EXPECT_EQ(lines, c.exit_before_next_step ? c.exits : Names{});
    for (int i = 0; i < 3; ++i) fresh.Tick(Time::kPhysicsStep);
    EXPECT_EQ(lines, c.exits);
    EXPECT_EQ(Physics::Of(fresh).ContactCount(), 0u);
  }
}

TEST_F(PhysicsTest, ShownAgainInPlaceEntersAgain) {
  Circle("swamp", {0.0f, 0.0f}, 1.0f, 0);
  Object& monster = Circle("monster", {0.0f, 0.0f}, 0.3f, kMonsterLayer);
  Step();
  log.clear();
  monster.SetActive(false);
  monster.SetActive(true);  // within the same frame, as a pool does on reuse
  Step();
  // The reused monster hears the old contact end before the new one begins.
  EXPECT_EQ(log, (Names{"swamp-monster", "monster-swamp", "swamp+monster", "monster+swamp"}));
}

TEST_F(PhysicsTest, ShownThenPlacedInTheSameFrameDoesNotSweepFromWhereItWas) {
  Circle("monster", {2.0f, 0.0f}, 0.3f, kMonsterLayer);
  Object& shot = Circle("shot", {0.0f, 0.0f}, 0.1f, 0);
  shot.SetActive(false);
  Step();
  shot.SetActive(true);
  shot.SetPosition({4.0f, 0.0f, 0.0f});  // shown at the origin, then sent to its launch point
  Step();
  Step();
  EXPECT_TRUE(log.empty());
}

// A shot that flies on its own at 15 units per second, moved once per frame.
class Flight : public Component {
 public:
  void OnFrame() override {
    glm::vec3 p = object().Position();
    p.x += 15.0f * world().time().delta;
    object().SetPosition(p);
  }
};

TEST_F(PhysicsTest, FastShotDoesNotTunnelThroughAMonsterAtTripleSpeed) {
  // At triple speed a 60 Hz frame moves the shot 0.75 units: more than the monster's 0.6 width
  // plus its own, so no frame ends with the two overlapping.
  world.SetTimeScale(3.0f);
  Object& monster = Circle("monster", {0.0f, 0.0f}, 0.3f, kMonsterLayer);
  Object& shot = Circle("shot", {-1.875f, 0.0f}, 0.05f, 0);  // frames end at -0.375, 0.375
  shot.AddComponent<Flight>();
  std::vector<Collider*> seen;
  bool ever_overlapping_at_frame_end = false;
  for (int frame = 0; frame < 12; ++frame) {
    world.Tick(1.0 / 60);
    Physics::Of(world).OverlapCircle({shot.Position().x, 0.0f}, 0.05f, kMonsterMask, seen);
    ever_overlapping_at_frame_end |= !seen.empty();
  }
  ASSERT_GT(shot.Position().x, 2.0f);
  EXPECT_FALSE(ever_overlapping_at_frame_end);
  EXPECT_EQ(log, (Names{"monster+shot", "shot+monster", "monster-shot", "shot-monster"}));
  (void)monster;
}

TEST_F(PhysicsTest, SweptContactsArriveInTheOrderTheyHappened) {
  Circle("near", {1.0f, 0.0f}, 0.2f, 0);
  Circle("far", {3.0f, 0.0f}, 0.2f, 0);
  Object& dragged = Circle("dragged", {0.0f, 0.0f}, 0.1f, 0, false);
  Circle("goal", {5.0f, 0.0f}, 0.3f, 0);
  Step();
  dragged.SetPosition({5.0f, 0.0f, 0.0f});  // through near and far, ending on goal
  Step();
  EXPECT_EQ(log,
            (Names{"near+dragged", "dragged+near", "near-dragged", "dragged-near", "far+dragged",
                   "dragged+far", "far-dragged", "dragged-far", "dragged+goal", "goal+dragged"}));
}

// A blast that shrinks as it flies is swept with the size it started the step with, so it can
// reach past where its box ends; the cheap test that skips far pairs must not skip that one.
TEST_F(PhysicsTest, ColliderShrinkingAsItMovesMeetsAllItsSweepCrosses) {
  Circle("beyond", {5.5f, 0.0f}, 0.1f, 0);
  Object& blast = Circle("blast", {0.0f, 0.0f}, 1.0f, 0);
  Step();
  blast.SetPosition({5.0f, 0.0f, 0.0f});
  blast.GetComponent<CircleCollider>()->SetRadius(0.01f);
  Step();
  EXPECT_EQ(log, (Names{"beyond+blast", "blast+beyond", "beyond-blast", "blast-beyond"}));
}

// A shot that hits its target and goes away inside its own enter hook.
class SelfEndingShot : public Component {
 public:
  enum class Ending { kDestroy, kHide };
  SelfEndingShot(Ending ending, int& hits) : ending_(ending), hits_(hits) {}
  void OnTriggerEnter(Collider& /*other*/) override {
    ++hits_;
    if (ending_ == Ending::kDestroy) {
      world().Destroy(object());
    } else {
      object().SetActive(false);
    }
  }

 private:
  Ending ending_;
  int& hits_;
};

TEST_F(PhysicsTest, ShotEndingItselfInItsEnterHookHitsOnceAndLeavesOnce) {
  for (auto ending : {SelfEndingShot::Ending::kDestroy, SelfEndingShot::Ending::kHide}) {
    World fresh{clock};
    std::vector<std::string> lines;
    int hits = 0;
    for (float y : {0.25f, -0.25f}) {
      Object& m = fresh.CreateObject(y > 0 ? "m1" : "m2");
      m.SetLayer(kMonsterLayer);
      m.SetPosition({0.0f, y, 0.0f});
      m.AddComponent<CircleCollider>(0.2f).SetTrigger(true);
      m.AddComponent<ContactLog>(lines);
    }
    Object& shot = fresh.CreateObject("shot");
    shot.SetPosition({-3.0f, 0.0f, 0.0f});
    shot.AddComponent<CircleCollider>(0.1f).SetTrigger(true);
    shot.AddComponent<SelfEndingShot>(ending, hits);
    fresh.Tick(Time::kPhysicsStep);
    shot.SetPosition({0.0f, 0.0f, 0.0f});  // onto both monsters at once
    fresh.Tick(Time::kPhysicsStep);
    fresh.Tick(Time::kPhysicsStep);
    fresh.Tick(Time::kPhysicsStep);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(lines, (Names{"m1+shot", "m1-shot"}));
    EXPECT_EQ(Physics::Of(fresh).ContactCount(), 0u);
  }
}

// A shot kept to its target flies through a stranger unheard, strikes the target, drops a
// stranger it was touching when kept, and touches nothing once its partner is gone.
TEST_F(PhysicsTest, ColliderKeptToASolePartnerTouchesOnlyThatObject) {
  Object& stranger = Circle("stranger", {1.0f, 0.0f}, 0.3f, kMonsterLayer);
  Object& target = Circle("target", {3.0f, 0.0f}, 0.3f, kMonsterLayer);
  Object& shot = Circle("shot", {0.0f, 0.0f}, 0.1f, 0);
  Collider& collider = *shot.GetComponent<Collider>();
  collider.SetSolePartner(&target);
  Step();
  shot.SetPosition({3.0f, 0.0f, 0.0f});  // through the stranger onto the target
  Step();
  EXPECT_EQ(log, (Names{"target+shot", "shot+target"}));

  // Freed, it meets the stranger; kept again, the contact with the stranger ends.
  log.clear();
  collider.SetSolePartner(nullptr);
  shot.SetPosition({1.0f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(log, (Names{"target-shot", "shot-target", "stranger+shot", "shot+stranger"}));
  log.clear();
  collider.SetSolePartner(&target);
  Step();
  EXPECT_EQ(log, (Names{"stranger-shot", "shot-stranger"}));

  // With its partner destroyed it touches no one, not even where the stranger stands.
  log.clear();
  world.Destroy(target);
  Step();
  shot.SetPosition({1.1f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(log, Names{});
  EXPECT_EQ(Physics::Of(world).ContactCount(), 0u);
  (void)stranger;
}

}  // namespace
}  // namespace engine
