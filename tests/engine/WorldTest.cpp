/*
 * Steps a World by hand through a manual clock and checks in which order it calls component hooks,
 * and what it does to handles, transforms, delayed calls, scenes and time. Most tests attach a
 * Probe to an object; its hooks append to the fixture's log through a shared pointer, and the test
 * compares that log with an exact sequence. Tests therefore clear the log between phases, and an
 * expected list depends on the order in which objects were made. Where Probe is not enough, a test
 * declares a small local component that acts from inside a hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NamedMethods.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Set by the fixture for the length of one test and null otherwise. Probe checks it before each
// write.
std::vector<std::string>* g_log = nullptr;

class Probe : public Component {
 public:
  explicit Probe(std::string name) : name_(std::move(name)) {}
  void OnCreated() override { Log("created"); }
  void OnEnable() override { Log("enable"); }
  void OnStart() override { Log("start"); }
  void OnFrame() override { Log("frame"); }
  void OnDisable() override { Log("disable"); }
  void OnDestroyed() override { Log("destroyed"); }
  void Ping() { Log("ping"); }
  ENGINE_NAMED_METHODS(Probe);

 private:
  // Entries read name, colon, hook: a Probe named "a" that starts logs "a:start".
  void Log(const std::string& what) {
    if (g_log) g_log->push_back(name_ + ":" + what);
  }
  std::string name_;
};
ENGINE_METHOD_TABLE(Probe, Component, {"Ping", &Probe::Ping})

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log = &log;
    world.SetErrorHandler([this](const std::string& e) { errors.push_back(e); });
  }
  // Runs before the fixture's members are destroyed, so a hook called while the world is torn down
  // finds null and writes nothing.
  void TearDown() override { g_log = nullptr; }
  void Frame(double seconds = 1.0 / 60) { world.Tick(seconds); }

  std::vector<std::string> log;
  std::vector<std::string> errors;
  ManualClock clock;
  // Declared last, so it is destroyed first, while the clock it was built on and the vectors its
  // hooks and error handler write to still exist.
  World world{clock};
};

TEST_F(WorldTest, TemplateRunsCreatedForAllBeforeAnyStart) {
  world.Instantiate([](World& w) -> Object& {
    Object& root = w.CreateObject("root");
    root.AddComponent<Probe>("a");
    Object& child = w.CreateObject("child", &root);
    child.AddComponent<Probe>("b");
    EXPECT_TRUE(g_log->empty());  // nothing runs while the template is being built
    return root;
  });
  // The hooks run object by object, parent first: "a" gets both of its hooks before "b" gets its
  // first.
  EXPECT_EQ(log, (std::vector<std::string>{"a:created", "a:enable", "b:created", "b:enable"}));
  log.clear();
  Frame();
  // Starting is a pass of its own: "b" has started before "a" runs its first frame.
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "a:frame", "b:frame"}));
}

TEST_F(WorldTest, InactiveObjectIsCreatedOnFirstActivation) {
  Object& o = world.CreateObject("o");
  // Must come before AddComponent; the component is then added to an object already asleep, and
  // its created hook waits for the wake.
  o.SetActive(false);
  o.AddComponent<Probe>("p");
  Frame();
  EXPECT_TRUE(log.empty());
  o.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p:created", "p:enable"}));
  Frame();
  EXPECT_EQ(log.back(), "p:frame");
}

TEST_F(WorldTest, ChildInheritsActivity) {
  Object& parent = world.CreateObject("parent");
  Object& child = world.CreateObject("child", &parent);
  child.AddComponent<Probe>("c");
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  // The child keeps its own flag while the parent sleeps, which is why waking the parent alone is
  // enough to enable it again.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_EQ(log.back(), "c:disable");
  parent.SetActive(true);
  EXPECT_EQ(log.back(), "c:enable");
}

TEST_F(WorldTest, DestructionHappensAtEndOfFrameAndEmptiesHandles) {
  Object& o = world.CreateObject("o");
  Handle<Probe> probe = &o.AddComponent<Probe>("p");
  Handle<Object> handle = &o;
  world.Destroy(o);
  EXPECT_TRUE(handle);  // still there until the frame ends
  Frame();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(probe);
  EXPECT_EQ(log.back(), "p:destroyed");
}

TEST_F(WorldTest, TransformsComposeWithNegativeScale) {
  Object& parent = world.CreateObject("parent");
  parent.SetLocalPosition({1, 2, 0});
  parent.SetLocalScale({-2, 1, 1});
  Object& child = world.CreateObject("child", &parent);
  child.SetLocalPosition({1, 0, 0});
  // The parent's scale applies before its offset: 1 + (-2 * 1) = -1 for x, and 2 + (1 * 0) = 2 for
  // y.
  EXPECT_FLOAT_EQ(child.Position().x, -1.0f);
  EXPECT_FLOAT_EQ(child.Position().y, 2.0f);
  // Letting go of the parent keeps the place in the world, so the parent's factor moves into the
  // child's own scale: 1 * -2 = -2.
  child.SetParent(nullptr);
  EXPECT_FLOAT_EQ(child.Position().x, -1.0f);
  EXPECT_FLOAT_EQ(child.LocalScale().x, -2.0f);
}

TEST_F(WorldTest, UnknownDelayedCallIsReported) {
  Object& o = world.CreateObject("o");
  auto& p = o.AddComponent<Probe>("p");
  // "Pong" is not in Probe's method table, so the error arrives at the call itself and not when
  // the delay is up.
  p.Invoke("Pong", 0.1f);
  EXPECT_EQ(errors.size(), 1u);
  p.Invoke("Ping", 0.1f);
  p.Invoke("Ping", 0.2f);
  EXPECT_TRUE(p.IsInvoking("Ping"));
  Frame(0.15);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p:ping"), 1);
  // Only the call due at 0.1 s has run. Without the cancel, the next frame would reach the one due
  // at 0.2 s and the count would be 2.
  p.CancelInvoke("Ping");
  Frame(0.1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p:ping"), 1);
}

TEST_F(WorldTest, SceneComponentsAreAllCreatedBeforeAnyStartsAndStartPrecedesFirstFrame) {
  world.SetSceneList({[](World& w) {
    w.CreateObject("a").AddComponent<Probe>("a");
    Object& hidden = w.CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Probe>("h");
    w.CreateObject("b").AddComponent<Probe>("b");
  }});
  world.LoadScene(0);
  EXPECT_EQ(log, (std::vector<std::string>{"a:created", "a:enable", "b:created", "b:enable"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "a:frame", "b:frame"}));
  log.clear();
  // The inactive one gets both its first hooks when it first wakes, and starts before it runs.
  for (Object* root : world.Roots())
    if (root->Name() == "hidden") root->SetActive(true);
  Frame();
  // "h" wakes last, yet its frame falls between "a" and "b": frames follow the order of creation,
  // not of waking.
  EXPECT_EQ(log, (std::vector<std::string>{"h:created", "h:enable", "h:start", "a:frame", "h:frame",
                                           "b:frame"}));
}

TEST_F(WorldTest, ComponentAddedDuringAFrameStartsBeforeItsFirstFrame) {
  struct Spawner : Component {
    void OnFrame() override {
      // The flag keeps the second frame from adding another Probe, which would put extra entries
      // in the log.
      if (!spawned) object().AddComponent<Probe>("late");
      spawned = true;
    }
    bool spawned = false;
  };
  world.CreateObject("o").AddComponent<Spawner>();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"late:created", "late:enable"}));
  Frame();
  EXPECT_EQ(log,
            (std::vector<std::string>{"late:created", "late:enable", "late:start", "late:frame"}));
}

// Objects from a pool sleep between uses and are woken in the middle of a pass by game code.
// Whatever the pass has already gone by waits for the next frame; what comes later in creation
// order runs in this very pass, as it would have had it never slept.
TEST_F(WorldTest, ObjectWokenDuringAPassRunsInItWhenMadeAfterTheOneWakingIt) {
  struct Waker : Component {
    void OnFrame() override {
      for (Object* o : wake) o->SetActive(true);
      wake.clear();
    }
    std::vector<Object*> wake;
  };
  Object& early = world.CreateObject("early");
  early.AddComponent<Probe>("early");
  auto& waker = world.CreateObject("waker").AddComponent<Waker>();
  Object& late = world.CreateObject("late");
  late.AddComponent<Probe>("late");
  // Gets the first starts out of the way, so that later logs hold no start entries.
  Frame();
  early.SetActive(false);
  late.SetActive(false);
  Frame();
  log.clear();
  // Listed against creation order on purpose: the enable entries follow this list, while the frame
  // entries follow creation.
  waker.wake = {&late, &early};
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"late:enable", "early:enable", "late:frame"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"early:frame", "late:frame"}));
}

// The same for a first start: one made later than the component whose OnStart wakes it starts
// in the same pass; one made earlier starts at the next frame, still before its first OnFrame.
TEST_F(WorldTest, ObjectWokenByAStartStartsInThatPassWhenMadeAfterIt) {
  struct Waker : Component {
    void OnStart() override {
      for (Object* o : wake) o->SetActive(true);
    }
    std::vector<Object*> wake;
  };
  Object& early = world.CreateObject("early");
  early.SetActive(false);
  early.AddComponent<Probe>("early");
  Object& gone = world.CreateObject("gone");
  gone.SetActive(false);
  gone.AddComponent<Probe>("gone");
  Object& waker_object = world.CreateObject("waker");
  // Asleep through the first frame, so its OnStart cannot run before the wake list is filled.
  waker_object.SetActive(false);
  auto& waker = waker_object.AddComponent<Waker>();
  Object& late = world.CreateObject("late");
  late.SetActive(false);
  late.AddComponent<Probe>("late");
  Frame();
  EXPECT_TRUE(log.empty());
  waker.wake = {&early, &gone, &late};
  waker_object.SetActive(true);
  // Destroy leaves the object in place until the frame ends, so the waker's OnStart still wakes
  // it. Being older than the waker it has missed this start pass, and it is removed before the
  // next one.
  world.Destroy(gone);  // woken, then gone before it could start
  Frame();
  // "gone" is disabled and destroyed without a start entry, and "early" is enabled but neither
  // starts nor runs yet.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "early:created", "early:enable", "gone:created", "gone:enable", "late:created",
                     "late:enable", "late:start", "late:frame", "gone:disable", "gone:destroyed"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"early:start", "early:frame", "late:frame"}));
}

TEST_F(WorldTest, TimeScaleGovernsPhysicsButNotFrames) {
  struct Counter : Component {
    void OnFrame() override { ++frames; }
    void OnPhysicsStep() override { ++steps; }
    int frames = 0;
    int steps = 0;
  };
  auto& c = world.CreateObject("o").AddComponent<Counter>();
  world.SetTimeScale(2.0f);
  for (int i = 0; i < 10; ++i) Frame(0.05);  // 1 s of game time: 50 steps of 0.02 s
  EXPECT_EQ(c.frames, 10);
  // 10 frames * 0.05 s * speed 2 = 1 s, and 1 / 0.02 = 50. The margin of one step allows for
  // rounding in the summed time.
  EXPECT_NEAR(c.steps, 50, 1);
  world.SetTimeScale(0.0f);
  const int steps = c.steps;
  for (int i = 0; i < 10; ++i) Frame(0.05);
  EXPECT_EQ(c.frames, 20);
  EXPECT_EQ(c.steps, steps);
  world.SetTimeScale(7.0f);  // clamped to the highest game speed
  EXPECT_FLOAT_EQ(world.time().time_scale, 3.0f);
  Frame(5.0);  // a stall counts as the longest frame
  EXPECT_FLOAT_EQ(world.time().unscaled_delta, Time::kMaxFrameTime);
  // The limit applies to real time first and the game speed multiplies the result, so delta may
  // exceed the longest frame.
  EXPECT_FLOAT_EQ(world.time().delta, 3.0f * Time::kMaxFrameTime);
}

TEST_F(WorldTest, PersistentObjectsSurviveSceneChangesAndLoadsCanBeHeld) {
  world.SetSceneList({[](World& w) { w.CreateObject("title").AddComponent<Probe>("t"); },
                      [](World& w) { w.CreateObject("lobby").AddComponent<Probe>("l"); }});
  world.LoadScene(0);
  Object& manager = world.CreateObject("manager");
  world.CreateObject("child", &manager);
  world.DontDestroyOnLoad(manager);
  auto load = world.LoadSceneAsync(1);
  // Holds the finished load at 0.9 with scene 0 still active, however many frames pass, until the
  // flag is set again.
  load->allow_activation = false;
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_EQ(world.ActiveScene(), 0);
  load->allow_activation = true;
  Frame();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(world.ActiveScene(), 1);
  EXPECT_EQ(world.FindObject("title"), nullptr);
  EXPECT_NE(world.FindObject("lobby"), nullptr);
  // Only the manager was marked; its child survives by belonging to it.
  EXPECT_NE(world.FindObject("child"), nullptr);
  // An index outside the list of two scenes reports one error and leaves the current scene as it
  // was.
  world.LoadScene(7);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(world.ActiveScene(), 1);
}

TEST_F(WorldTest, ApplicationEventsReachActiveComponents) {
  struct App : Component {
    void OnFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    void OnPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
    void OnQuit() override { calls.push_back("quit"); }
    std::vector<std::string> calls;
  };
  auto& on = world.CreateObject("on").AddComponent<App>();
  Object& off_object = world.CreateObject("off");
  auto& off = off_object.AddComponent<App>();
  Frame();
  off_object.SetActive(false);
  world.SendFocus(false);
  world.SendPause(true);
  world.SendQuit();
  // No frame runs between sending and checking: the events reach the components during the calls
  // themselves.
  EXPECT_EQ(on.calls, (std::vector<std::string>{"blur", "pause", "quit"}));
  EXPECT_TRUE(off.calls.empty());
}

TEST_F(WorldTest, DestroyedHookMayAddComponentsAndObjects) {
  struct Leaves : Component {
    void OnDestroyed() override {
      // Adds to the very object being removed, so the component list changes during its removal.
      object().AddComponent<Probe>("added in destroy");
      world().CreateObject("debris");
    }
  };
  Object& o = world.CreateObject("o");
  o.AddComponent<Leaves>();
  world.Destroy(o);
  Frame();
  // Made while the removal is under way, the new root must not be swept away with the object whose
  // hook created it.
  EXPECT_EQ(world.Roots().size(), 1u);  // the debris stays; the object went
  EXPECT_EQ(world.Roots()[0]->Name(), "debris");
}

}  // namespace
}  // namespace engine
