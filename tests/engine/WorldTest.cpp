#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NamedMethods.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {
namespace {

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
  void TearDown() override { g_log = nullptr; }
  void Frame(double seconds = 1.0 / 60) { world.Tick(seconds); }

  std::vector<std::string> log;
  std::vector<std::string> errors;
  ManualClock clock;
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
  EXPECT_EQ(log, (std::vector<std::string>{"a:created", "a:enable", "b:created", "b:enable"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "a:frame", "b:frame"}));
}

TEST_F(WorldTest, InactiveObjectIsCreatedOnFirstActivation) {
  Object& o = world.CreateObject("o");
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
  EXPECT_FLOAT_EQ(child.Position().x, -1.0f);
  EXPECT_FLOAT_EQ(child.Position().y, 2.0f);
  child.SetParent(nullptr);
  EXPECT_FLOAT_EQ(child.Position().x, -1.0f);
  EXPECT_FLOAT_EQ(child.LocalScale().x, -2.0f);
}

TEST_F(WorldTest, UnknownDelayedCallIsReported) {
  Object& o = world.CreateObject("o");
  auto& p = o.AddComponent<Probe>("p");
  p.Invoke("Pong", 0.1f);
  EXPECT_EQ(errors.size(), 1u);
  p.Invoke("Ping", 0.1f);
  p.Invoke("Ping", 0.2f);
  EXPECT_TRUE(p.IsInvoking("Ping"));
  Frame(0.15);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p:ping"), 1);
  p.CancelInvoke("Ping");
  Frame(0.1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p:ping"), 1);
}

}  // namespace
}  // namespace engine
