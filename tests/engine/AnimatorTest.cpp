/*
 * Plays small hand-built clips in a world with a manual clock and checks which events fire, where
 * the state time lands and what the tracks write. Events reach Receiver by method name and end up
 * in a shared log, so the order of the log is the order of firing. Tick takes seconds before
 * scaling, and the time scale turns them into game time. The last tests build controllers from
 * JSON text and from files in a temporary asset folder, checking both the result and the error
 * text.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/SpriteFrameTarget.h"
#include "engine/assets/Assets.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/World.h"
#include "engine/render/Tintable.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// Receives the events of the clips below and logs them.
class Receiver : public Component {
 public:
  explicit Receiver(std::vector<std::string>& log) : log_(log) {}
  void A() { log_.push_back("A"); }
  void B() { log_.push_back("B"); }
  // Logs before it deactivates the object, so the log shows that the event ran.
  void Active_Off() {
    log_.push_back("off");
    object().SetActive(false);
  }
  // Changes state from inside an event, while the animator may still have later events of the old
  // clip to fire in the same frame.
  void Switch() {
    log_.push_back("switch");
    object().GetComponent<Animator>()->Play("Idle");
  }
  ENGINE_NAMED_METHODS(Receiver);

 private:
  std::vector<std::string>& log_;
};
// The strings here are the names that clip events use to reach the methods.
ENGINE_METHOD_TABLE(Receiver, Component, {"A", &Receiver::A}, {"B", &Receiver::B},
                    {"Active_Off", &Receiver::Active_Off}, {"Switch", &Receiver::Switch})

class Body : public Component, public Tintable, public SpriteFrameTarget {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  void SetSpriteFrame(int index) override { frame = index; }
  Color color{1.0f};
  // Starts at a value that no track below writes, so reading 0 later proves that the first key was
  // applied.
  int frame = -1;
};

AnimationClip Clip(float length, bool loop, std::vector<AnimationEvent> events = {}) {
  AnimationClip clip;
  clip.length = length;
  clip.loop = loop;
  clip.events = std::move(events);
  return clip;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    world.SetErrorHandler([this](const std::string& e) { errors.push_back(e); });
  }
  // The animator starts in its default state as soon as it is added. The world owns the object;
  // the fixture only points to the latest one made.
  Animator& Make(std::shared_ptr<const AnimatorController> controller) {
    object = &world.CreateObject("box");
    object->AddComponent<Receiver>(log);
    return object->AddComponent<Animator>(std::move(controller));
  }
  void Frames(int n, double seconds = kFrame) {
    for (int i = 0; i < n; ++i) world.Tick(seconds);
  }

  // The log, the error list and the clock are declared before the world. Members are destroyed in
  // reverse order, so they outlive the components and the error handler that refer to them.
  std::vector<std::string> log;
  std::vector<std::string> errors;
  ManualClock clock;
  World world{clock};
  Object* object = nullptr;
};

TEST_F(AnimatorTest, EveryEventFiresInOrderAtLargeStepsAndAcrossLoops) {
  auto controller = std::make_shared<AnimatorController>();
  // The events are listed out of time order, yet A at 0.0 s must come before B at 0.07 s.
  controller->AddState("Loop", Clip(0.1f, true, {{0.07f, "B"}, {0.0f, "A"}}));
  Make(controller);
  world.SetTimeScale(2.5f);
  Frames(1, 0.1);  // 0.25 s of game time: two and a half laps in one frame
  // Within 0.25 s, A falls at 0.0, 0.1 and 0.2 and B at 0.07 and 0.17; the next B, at 0.27, is not
  // reached.
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A", "B", "A"}));
  log.clear();
  world.SetTimeScale(1.0f);
  Frames(60);  // one second at 60 Hz: ten laps, one event each per lap
  // The window now runs from 0.25 s to 1.25 s. A falls at 0.3 through 1.2 and B at 0.27 through
  // 1.17, so no event lies close enough to either end for rounding to change the count.
  EXPECT_EQ(std::count(log.begin(), log.end(), "A"), 10);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B"), 10);
  EXPECT_TRUE(errors.empty());
}

TEST_F(AnimatorTest, ClipEndsInItsNextStateAndLeftoverTimeCarriesOver) {
  auto controller = std::make_shared<AnimatorController>();
  // The event sits exactly at the clip's length, so it has to fire before the state gives way to
  // Idle.
  controller->AddState("APPEAR", Clip(0.5f, false, {{0.5f, "A"}}), "Idle");
  controller->AddState("Idle", Clip(1.0f, true, {{0.04f, "B"}}));
  controller->AddState("Off", Clip(0.2f, false, {{0.2f, "Active_Off"}}));
  controller->SetDefaultState("APPEAR");
  Animator& animator = Make(controller);
  EXPECT_EQ(animator.CurrentState(), "APPEAR");
  world.SetTimeScale(1.1f);
  Frames(5, 0.1);  // 0.55 s: the end of APPEAR, then 0.05 s into Idle
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_NEAR(animator.StateTime(), 0.05f, 1e-4f);
  // B at 0.04 s lies within the 0.05 s carried over, so it fires in the same frame that finishes
  // APPEAR.
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
  // A popup's closing clip: the event at its very end hides the object, also in one long frame.
  animator.Play("Off");
  // The scale is still 1.1, so this frame reaches 0.11 s. The next one adds 0.3 s and runs far
  // past the event at 0.2 s.
  Frames(1, 0.1);
  world.SetTimeScale(3.0f);
  Frames(1, 0.1);
  EXPECT_EQ(log.back(), "off");
  EXPECT_FALSE(object->ActiveSelf());
  // Shown again, it starts over in its default state.
  object->SetActive(true);
  EXPECT_EQ(animator.CurrentState(), "APPEAR");
}

TEST_F(AnimatorTest, PlayRestartsOnlyWhenAskedAndRejectsUnknownStates) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("OPEN", Clip(1.0f, false));
  controller->AddState("CONTINUE", Clip(1.0f, false));
  Animator& animator = Make(controller);
  animator.Play("OPEN");
  Frames(1, 0.05);
  // Playing the state that is already current changes nothing, so its time stays at 0.05 s.
  // Passing true, as below, starts it again from 0.
  animator.Play("OPEN");
  EXPECT_NEAR(animator.StateTime(), 0.05f, 1e-5f);
  animator.Play("OPEN", true);
  EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
  // An unknown name returns false, reports one error and leaves the current state in place.
  EXPECT_FALSE(animator.Play("Missing"));
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(animator.CurrentState(), "OPEN");
}

TEST_F(AnimatorTest, EventThatChangesStateEndsTheOldClipsEvents) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Skill", Clip(1.0f, false, {{0.1f, "A"}, {0.2f, "Switch"}, {0.3f, "B"}}));
  controller->AddState("Idle", Clip(1.0f, true));
  Animator& animator = Make(controller);
  animator.Play("Skill");
  Frames(1, 0.1);
  world.SetTimeScale(3.0f);
  // This frame covers 0.1 s to 0.4 s, which holds both Switch at 0.2 and B at 0.3. Switch moves to
  // Idle, so B must not fire although its time has passed.
  Frames(1, 0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "switch"}));
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, TracksPoseTheObjectAndItsChildren) {
  AnimationClip clip = Clip(1.0f, false);
  // A path leads from the animator's object down through child names, and an empty path is the
  // object itself. Each key is a time and four numbers, of which a property uses as many as it
  // needs. The last track names a child that does not exist; the others must still work.
  clip.tracks = {
      {"", TrackProperty::kPosition, {{0.0f, {0, 0, 0, 0}}, {1.0f, {2, 4, 0, 0}}}},
      {"Body", TrackProperty::kAlpha, {{0.0f, {1, 0, 0, 0}}, {1.0f, {0, 0, 0, 0}}}},
      {"Body", TrackProperty::kSpriteFrame, {{0.0f, {0, 0, 0, 0}}, {0.4f, {3, 0, 0, 0}}}},
      {"Body/Glow", TrackProperty::kActive, {{0.0f, {0, 0, 0, 0}}, {0.6f, {1, 0, 0, 0}}}},
      {"Missing", TrackProperty::kScale, {{0.0f, {2, 2, 2, 0}}}},
  };
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Create", std::move(clip));
  Animator& animator = Make(controller);
  Object& body_object = world.CreateObject("Body", object);
  auto& body = body_object.AddComponent<Body>();
  Object& glow = world.CreateObject("Glow", &body_object);
  animator.Play("Create", true);  // binds the children made after the animator
  // Play poses the object at time 0 at once: no frame has run yet, but Glow is already off and the
  // sprite frame is 0.
  EXPECT_FALSE(glow.ActiveSelf());
  EXPECT_EQ(body.frame, 0);
  Frames(10, 0.05);  // 0.5 s
  // Halfway between the keys (0, 0) and (2, 4) is (1, 2), and alpha is halfway from 1 to 0.
  EXPECT_NEAR(object->LocalPosition().x, 1.0f, 1e-4f);
  EXPECT_NEAR(object->LocalPosition().y, 2.0f, 1e-4f);
  EXPECT_NEAR(body.color.a, 0.5f, 1e-4f);
  EXPECT_EQ(body.frame, 3);  // frames step, never blend
  // The key that turns Glow on is at 0.6 s. Four more frames reach 0.7 s and pass it.
  EXPECT_FALSE(glow.ActiveSelf());
  Frames(4, 0.05);
  EXPECT_TRUE(glow.ActiveSelf());
}

TEST_F(AnimatorTest, RealTimeAnimatorsRunWhileTheGameIsPaused) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Spin", Clip(10.0f, false));
  Animator& scaled = Make(controller);
  // Both animators use the same controller, but each keeps its own state time, speed and update
  // mode.
  Animator& real = world.CreateObject("ui").AddComponent<Animator>(controller);
  real.SetUpdateMode(Animator::UpdateMode::kReal);
  world.SetTimeScale(0.0f);
  Frames(6, 0.05);
  EXPECT_FLOAT_EQ(scaled.StateTime(), 0.0f);
  EXPECT_NEAR(real.StateTime(), 0.3f, 1e-4f);
  // The speed multiplies real time as well: 0.05 s at speed 2 adds 0.1 s to the 0.3 s already
  // played.
  real.SetSpeed(2.0f);
  Frames(1, 0.05);
  EXPECT_NEAR(real.StateTime(), 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, EventWithoutReceiverIsReported) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Attack", Clip(0.2f, false, {{0.1f, "AttGoal"}}));
  Make(controller);
  // Ten frames are about 0.167 s, past the event at 0.1 s but short of the clip's end at 0.2 s.
  Frames(10);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("AttGoal"), std::string::npos);
}

TEST(AnimatorControllerTest, ReadsTheJsonFormAndExplainsWhatIsWrong) {
  const char* json = R"({ "default": "APPEAR",
    "states": [
      { "name": "APPEAR", "next": "Idle", "speed": 2.0,
        "clip": { "length": 0.5,
                  "tracks": [ { "path": "Body", "property": "scale",
                                "keys": [[0.5, 1, 1], [0.0, 0, 0]] },
                              { "property": "color", "keys": [[0, 1, 0, 0]] } ],
                  "events": [ { "time": 0.4, "method": "Touch_On" } ] } },
      { "name": "Idle", "clip": { "length": 1.0, "loop": true } } ] })";
  std::string error;
  auto controller = AnimatorController::Parse(json, error);
  ASSERT_TRUE(controller) << error;
  ASSERT_EQ(controller->States().size(), 2u);
  const AnimatorState& appear = controller->States()[0];
  // The default is resolved to an index into States, which keeps the order of the JSON, while next
  // stays a name.
  EXPECT_EQ(controller->DefaultState(), 0);
  EXPECT_EQ(appear.next, "Idle");
  EXPECT_FLOAT_EQ(appear.speed, 2.0f);
  const AnimationTrack& scale = appear.clip->tracks[0];
  EXPECT_FLOAT_EQ(scale.keys[0].time, 0.0f);              // keys are put in time order
  EXPECT_EQ(scale.keys[1].value, glm::vec4(1, 1, 1, 0));  // z of a scale defaults to 1
  // A key row is a time followed by values, so [0, 1, 0, 0] is red at time 0, and the alpha left
  // out becomes 1. This track also has no path.
  EXPECT_EQ(appear.clip->tracks[1].keys[0].value, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(appear.clip->events[0].method, "Touch_On");
  EXPECT_TRUE(controller->States()[1].clip->loop);

  // The second field is a piece of text the error must contain, so the wording around it is free
  // to change.
  struct Bad {
    const char* json;
    const char* says;
  };
  const Bad bad[] = {
      {"{", "JSON"},
      {R"({"states": [{"name": "A"}]})", "no clip"},
      {R"({"states": [{"name": "A", "clip": {}}]})", "length"},
      {R"({"states": [{"name": "A", "next": "B", "clip": {"length": 1}}]})", "unknown \"B\""},
      {R"({"states": [{"name": "A", "next": 3, "clip": {"length": 1}}]})", "\"next\""},
      {R"({"states": [{"name": "A", "clip": {"length": 1, "tracks": [{"property": "spin",
          "keys": [[0, 1]]}]}}]})",
       "spin"},
      {R"({"states": [{"name": "A", "clip": {"length": 1, "tracks": [{"property": "position",
          "keys": [[0, 1]]}]}}]})",
       "2 to 3 values"},
      {R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 0}]}}]})", "method"},
      {R"({"default": "Z", "states": [{"name": "A", "clip": {"length": 1}}]})", "default"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.json);
    // Cleared for each case, so a message left by the one before cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(AnimatorController::Parse(b.json, error));
    EXPECT_NE(error.find(b.says), std::string::npos) << error;
  }
}

TEST(AnimatorControllerTest, LoadsFromTheAssetFolder) {
  const auto previous = Assets::Root();
  const auto root = std::filesystem::temp_directory_path() / "animator_controller_test";
  std::filesystem::create_directories(root / "animation");
  // The temporary stream closes at the end of the statement, so the file is fully written before
  // Load reads it.
  std::ofstream(root / "animation" / "blink.json")
      << R"({"states": [{"name": "Blink", "clip": {"length": 0.7, "loop": true}}]})";
  Assets::SetRoot(root);
  std::string error;
  auto controller = AnimatorController::Load("animation/blink.json", error);
  auto missing = AnimatorController::Load("animation/none.json", error);
  // The asset root is global. It is restored and the folder removed before the first ASSERT, which
  // would leave the test at once on failure and skip the cleanup.
  Assets::SetRoot(previous);
  std::filesystem::remove_all(root);
  ASSERT_TRUE(controller);
  EXPECT_FLOAT_EQ(controller->States()[0].clip->length, 0.7f);
  EXPECT_FALSE(missing);
  EXPECT_NE(error.find("none.json"), std::string::npos);
}

// A variant file keeps its base's states and default, replaces the states it names, adds its
// own, and may not name one twice; a loop of bases is refused.
TEST(AnimatorControllerTest, AVariantStatesOnlyItsDifferenceFromItsBase) {
  const auto previous = Assets::Root();
  const auto root = std::filesystem::temp_directory_path() / "animator_controller_base_test";
  std::filesystem::create_directories(root / "animation");
  const auto write = [&](const char* name, const char* json) {
    std::ofstream(root / "animation" / name) << json;
  };
  write("base.json", R"({"default": "Idle", "states": [
      {"name": "Idle", "clip": {"length": 1.0, "loop": true}},
      {"name": "Shot", "next": "Idle", "clip": {"length": 0.25}}]})");
  write("heavy.json", R"({"base": "animation/base.json", "states": [
      {"name": "Shot", "next": "Idle", "clip": {"length": 0.5}},
      {"name": "Gear", "clip": {"length": 2.0, "loop": true}}]})");
  write("twice.json", R"({"base": "animation/base.json", "states": [
      {"name": "Shot", "clip": {"length": 0.5}}, {"name": "Shot", "clip": {"length": 0.6}}]})");
  // These two files name each other as base, so following the chain would never end; Load has to
  // notice and return an error.
  write("loop_a.json", R"({"base": "animation/loop_b.json", "states": []})");
  write("loop_b.json", R"({"base": "animation/loop_a.json", "states": []})");
  Assets::SetRoot(root);
  std::string error;
  auto heavy = AnimatorController::Load("animation/heavy.json", error);
  std::string twice_error;
  auto twice = AnimatorController::Load("animation/twice.json", twice_error);
  std::string loop_error;
  auto loop = AnimatorController::Load("animation/loop_a.json", loop_error);
  // Shared hands out the same controller for the same path. Both calls are made while the root
  // still points at the temporary folder.
  auto shared = AnimatorController::Shared("animation/heavy.json");
  const bool same = shared == AnimatorController::Shared("animation/heavy.json");
  Assets::SetRoot(previous);
  std::filesystem::remove_all(root);
  ASSERT_TRUE(heavy) << error;
  // Idle comes from the base, Shot replaces the base's state of that name and Gear is new. Shot's
  // length tells which one won: 0.5 here against 0.25 in the base.
  ASSERT_EQ(heavy->States().size(), 3u);
  EXPECT_EQ(heavy->States()[heavy->DefaultState()].name, "Idle");
  EXPECT_FLOAT_EQ(heavy->States()[heavy->Find("Shot")].clip->length, 0.5f);
  EXPECT_EQ(heavy->States()[heavy->Find("Shot")].next, "Idle");
  EXPECT_GE(heavy->Find("Gear"), 0);
  EXPECT_FALSE(twice);
  EXPECT_NE(twice_error.find("twice"), std::string::npos);
  EXPECT_FALSE(loop);
  EXPECT_NE(loop_error.find("loop"), std::string::npos);
  EXPECT_TRUE(shared);
  EXPECT_TRUE(same);
}

}  // namespace
}  // namespace engine
