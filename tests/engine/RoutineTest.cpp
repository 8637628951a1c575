/*
 * Runs coroutines and named delayed calls through world ticks and checks in which frame, and in
 * what order, each step happens. Runner supplies the routine bodies: each runs until a co_await,
 * and a later tick resumes it once its wait is over. Lifetime is checked by counting: a shared_ptr
 * held by a routine shows when its coroutine frame is freed, and RoutineCount shows how many
 * routines the scheduler still holds. Stops, deactivation, destruction and scene changes are also
 * requested from inside running routines and calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/NamedMethods.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// A component whose routines and delayed calls write what they do into a shared log.
class Runner : public Component {
 public:
  explicit Runner(std::vector<std::string>& log) : log_(log) {}

  // Both parameters are taken by value, so they live in the coroutine frame and stay valid while
  // the routine is suspended.
  Routine Waits(detail::WaitAwaiter wait, std::string name) {
    log_.push_back(name + ":begin");
    co_await std::move(wait);
    log_.push_back(name + ":end");
  }
  // Never finishes by itself: it ends only when it is stopped or its owner goes. The int behind
  // count has to outlive it.
  Routine Counter(float seconds, int* count) {
    while (true) {
      co_await Seconds(seconds);
      ++*count;
    }
  }
  // The shooting pattern: each cycle ends by stopping itself and starting a fresh cycle.
  Routine Shot() {
    co_await Seconds(0.1f);
    ++shots;
    Start_Shot();
    log_.push_back("after restart");  // still runs: a stop takes effect at the next wait
  }
  // On the first call the handle is empty and the stop does nothing. When called from Shot, it
  // stops the routine that is running and puts the fresh one in the handle.
  void Start_Shot() {
    StopRoutine(shot_routine);
    shot_routine = StartRoutine(Shot());
  }
  // The token is a parameter held in the coroutine frame, so its use count drops only when that
  // frame is destroyed.
  Routine Holds(std::shared_ptr<int> token) {
    (void)token;
    co_await Seconds(100.0f);
  }
  Routine DeactivatesOwner() {
    co_await NextFrame();
    // The routine is running now, so the next line is still logged; it is the wait after it that
    // never resumes.
    object().SetActive(false);
    log_.push_back("deactivated");
    co_await NextFrame();
    log_.push_back("resumed after deactivation");
  }
  Routine DestroysOwner() {
    co_await NextFrame();
    world().Destroy(object());
    co_await NextFrame();
    log_.push_back("resumed after destruction");
  }
  Routine LoadsScene(int index) {
    co_await NextFrame();
    world().LoadScene(index);
    log_.push_back("after load");
    co_await NextFrame();
    log_.push_back("resumed in new scene");
  }

  void Ping() { log_.push_back("ping"); }
  void Pong() { log_.push_back("pong"); }
  // Cancels its own repeating call while that call is being run.
  void StopsItself() {
    log_.push_back("stops");
    CancelInvoke("StopsItself");
  }
  void KillsVictim() {
    log_.push_back("kill");
    if (victim) world().Destroy(*victim);
  }
  ENGINE_NAMED_METHODS(Runner);

  RoutineHandle shot_routine;
  int shots = 0;
  Component* victim = nullptr;

 private:
  std::vector<std::string>& log_;
};
ENGINE_METHOD_TABLE(Runner, Component, {"Ping", &Runner::Ping}, {"Pong", &Runner::Pong},
                    {"StopsItself", &Runner::StopsItself}, {"KillsVictim", &Runner::KillsVictim})

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    world.SetErrorHandler([this](const std::string& e) { errors.push_back(e); });
  }
  void Frames(int n, double seconds = kFrame) {
    for (int i = 0; i < n; ++i) world.Tick(seconds);
  }
  Runner& Make(const std::string& name = "o") {
    return world.CreateObject(name).AddComponent<Runner>(log);
  }
  int Count(const std::string& what) const {
    return static_cast<int>(std::count(log.begin(), log.end(), what));
  }

  // Each Runner keeps a reference to this log, so it is declared before the world and destroyed
  // after it.
  std::vector<std::string> log;
  std::vector<std::string> errors;
  ManualClock clock;
  World world{clock};
};

TEST_F(RoutineTest, RunsToFirstWaitInsideStart) {
  Runner& r = Make();
  // StartRoutine runs the body up to its first wait before it returns, so the first entry is there
  // without any frame.
  r.StartRoutine(r.Waits(NextFrame(), "a"));
  EXPECT_EQ(log, (std::vector<std::string>{"a:begin"}));
  Frames(1);
  EXPECT_EQ(log.back(), "a:end");
  EXPECT_EQ(world.scheduler().RoutineCount(), 0u);
}

// Which frame each wait resumes in, counting the frame it was started before as 0.
TEST_F(RoutineTest, WaitsResumeInTheirPhase) {
  struct Case {
    const char* name;
    float time_scale;
    detail::WaitAwaiter wait;
    int frames_until_end;  // -1: still waiting after 30 frames
  };
  bool flag = false;
  std::vector<Case> cases;
  // 0.1 s is six frames of 1/60 s, or three at double speed. A wait of 0 s still takes one frame,
  // even when game time stands still.
  cases.push_back({"game 0.1 s", 1.0f, Seconds(0.1f), 6});
  cases.push_back({"game 0.1 s at double speed", 2.0f, Seconds(0.1f), 3});
  cases.push_back({"game 0 s at scale 0", 0.0f, Seconds(0.0f), 1});
  cases.push_back({"game 0.1 s at scale 0", 0.0f, Seconds(0.1f), -1});
  cases.push_back({"real 0.1 s at scale 0", 0.0f, RealSeconds(0.1f), 6});
  cases.push_back({"next frame", 1.0f, NextFrame(), 1});
  cases.push_back({"end of frame", 1.0f, EndOfFrame(), 1});
  // One frame is 0.0167 s, short of the 0.02 s step; the second brings the total to 0.033 s and
  // the step runs.
  cases.push_back({"physics step", 1.0f, NextPhysicsStep(), 2});  // 1/60 < 0.02 s
  cases.push_back({"physics step at scale 0", 0.0f, NextPhysicsStep(), -1});
  cases.push_back({"condition", 1.0f, Until([&flag] { return flag; }), 4});
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own clock and world, so no time or routine carries over from the case
    // before.
    ManualClock case_clock;
    World w(case_clock);
    w.SetTimeScale(c.time_scale);
    flag = false;
    log.clear();
    Runner& r = w.CreateObject("o").AddComponent<Runner>(log);
    r.StartRoutine(r.Waits(std::move(c.wait), "w"));
    // Stays -1 if the wait does not end within 30 frames, which is what the paused cases expect.
    int ended_at = -1;
    for (int frame = 1; frame <= 30 && ended_at < 0; ++frame) {
      if (frame == 4) flag = true;
      // Slightly longer than a 60 Hz frame so sums of frames never fall just short of a wait.
      w.Tick(kFrame * 1.0001);
      if (log.back() == "w:end") ended_at = frame;
    }
    EXPECT_EQ(ended_at, c.frames_until_end);
  }
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateFrameOfTheSameFrame) {
  struct Late : Component {
    std::vector<std::string>* log;
    Runner* runner;
    bool started_routine = false;
    void OnFrame() override {
      // Started only once, from OnFrame, so the wait begins before the late phase of the same
      // frame.
      if (!started_routine) runner->StartRoutine(runner->Waits(EndOfFrame(), "eof"));
      started_routine = true;
    }
    void OnLateFrame() override { log->push_back("late"); }
  };
  Runner& r = Make();
  auto& late = r.object().AddComponent<Late>();
  late.log = &log;
  late.runner = &r;
  bool drawn = false;
  world.SetDrawHook([&](World&) {
    drawn = true;
    log.push_back("draw");
  });
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"eof:begin", "late", "draw", "eof:end"}));
  EXPECT_TRUE(drawn);
}

TEST_F(RoutineTest, RoutineThatRestartsItselfKeepsOneRunning) {
  Runner& r = Make();
  r.Start_Shot();
  Frames(61);  // just over a second: ten 0.1 s cycles, each waiting from the frame it started
  // A 0.1 s wait takes six or seven frames, depending on rounding. At seven, 61 frames still hold
  // eight full cycles.
  EXPECT_GE(r.shots, 8);
  EXPECT_EQ(Count("after restart"), r.shots);
  EXPECT_EQ(world.scheduler().RoutineCount(), 1u);
  EXPECT_TRUE(world.scheduler().Running(r.shot_routine));
}

TEST_F(RoutineTest, StoppingByHandleOrOwnerFreesTheRoutine) {
  Runner& r = Make();
  auto token = std::make_shared<int>(0);
  RoutineHandle held = r.StartRoutine(r.Holds(token));
  // Copied before the stop, which empties only the handle passed to it, so this one goes on naming
  // a routine that is gone.
  RoutineHandle copy = held;
  EXPECT_EQ(token.use_count(), 2);
  r.StopRoutine(held);
  EXPECT_FALSE(held);
  EXPECT_EQ(token.use_count(), 1);  // the routine's frame, and what it held, are gone
  r.StopRoutine(copy);              // a stale handle is harmless
  RoutineHandle never;
  r.StopRoutine(never);

  int count = 0;
  r.StartRoutine(r.Counter(0.05f, &count));
  r.StartRoutine(r.Holds(token));
  r.Invoke("Ping", 0.2f);
  // Four frames are 0.067 s: the 0.05 s counter can run, while the ping at 0.2 s is still to come.
  Frames(4);
  r.StopAllRoutines();
  EXPECT_EQ(token.use_count(), 1);
  const int stopped_at = count;
  Frames(20);
  EXPECT_EQ(count, stopped_at);
  EXPECT_EQ(Count("ping"), 1);  // stopping routines leaves delayed calls alone
}

TEST_F(RoutineTest, RoutineMayDeactivateOrDestroyItsOwner) {
  Runner& a = Make("a");
  auto token = std::make_shared<int>(0);
  a.StartRoutine(a.DeactivatesOwner());
  a.StartRoutine(a.Holds(token));
  Runner& b = Make("b");
  Handle<Runner> b_handle = &b;
  b.StartRoutine(b.DestroysOwner());
  b.StartRoutine(b.Holds(token));
  // Both owners act in their first frame, long before the 100 s waits of the two Holds routines
  // could end.
  Frames(5);
  EXPECT_EQ(Count("deactivated"), 1);
  EXPECT_EQ(Count("resumed after deactivation"), 0);
  EXPECT_EQ(Count("resumed after destruction"), 0);
  EXPECT_FALSE(b_handle);
  // Each Holds routine had a copy of the token, so a count of 1 means that both were freed, one by
  // deactivation and one by destruction.
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(world.scheduler().RoutineCount(), 0u);
  // A deactivated object cannot start routines, and gives back an empty handle.
  EXPECT_FALSE(a.StartRoutine(a.Holds(token)));
  // The refused routine had taken a copy too, and it is freed with it.
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineTest, FinishedWaitsForAnotherRoutine) {
  Runner& r = Make();
  RoutineHandle inner = r.StartRoutine(r.Waits(Seconds(0.05f), "inner"));
  r.StartRoutine(r.Waits(Finished(inner), "outer"));
  // Two frames are 0.033 s, short of the inner wait of 0.05 s. Four are 0.067 s, which leaves room
  // for both routines to end.
  Frames(2);
  EXPECT_EQ(Count("outer:end"), 0);
  Frames(2);
  EXPECT_EQ(log,
            (std::vector<std::string>{"inner:begin", "outer:begin", "inner:end", "outer:end"}));
}

TEST_F(RoutineTest, DelayedCallsByNameRunInGameTime) {
  Runner& r = Make();
  r.Invoke("Ping", 0.1f);
  r.Invoke("Ping", 0.3f);
  r.Invoke("Pong", 0.2f);
  world.SetTimeScale(0.0f);
  Frames(30);
  EXPECT_TRUE(log.empty());  // nothing is due while the game is paused
  world.SetTimeScale(1.0f);
  // Seven frames are 0.117 s, past the first Ping at 0.1 s but before Pong at 0.2 s.
  Frames(7);
  EXPECT_EQ(log, (std::vector<std::string>{"ping"}));
  r.CancelInvoke("Ping");  // the second "Ping" goes, "Pong" stays
  EXPECT_FALSE(r.IsInvoking("Ping"));
  EXPECT_TRUE(r.IsInvoking("Pong"));
  // This runs to about 0.45 s, past 0.3 s, where the cancelled Ping would have been due.
  Frames(20);
  EXPECT_EQ(log, (std::vector<std::string>{"ping", "pong"}));

  r.InvokeRepeating("StopsItself", 0.0f, 0.05f);
  // Ten frames are 0.167 s, time for several calls 0.05 s apart, so a count of 1 shows that the
  // cancel held.
  Frames(10);
  EXPECT_EQ(Count("stops"), 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(RoutineTest, DestructionDuringDispatchIsSafe) {
  Runner& killer = Make("killer");
  Runner& victim = Make("victim");
  Handle<Runner> victim_handle = &victim;
  killer.victim = &victim;
  killer.Invoke("KillsVictim", 0.0f);
  victim.Invoke("Ping", 0.0f);  // due in the same frame, after the kill
  victim.Invoke("Pong", 1.0f);  // due after the victim is gone
  int count = 0;
  victim.StartRoutine(victim.Counter(0.0f, &count));
  Frames(1);
  // Destruction waits for the end of the frame, so what was due this frame still happens.
  EXPECT_EQ(log, (std::vector<std::string>{"kill", "ping"}));
  EXPECT_FALSE(victim_handle);
  // 90 frames are 1.5 s, past the 1 s at which Pong was due.
  Frames(90);
  EXPECT_EQ(Count("pong"), 0);
  // The counter's 0 s wait ended once in the frame of the kill; its next wait went away with the
  // victim.
  EXPECT_EQ(count, 1);
  EXPECT_EQ(world.scheduler().RoutineCount(), 0u);
}

TEST_F(RoutineTest, SceneChangeFromARoutineHappensAtTheFrameEnd) {
  std::vector<std::string>* log_ptr = &log;
  world.SetSceneList({
      [log_ptr](World& w) {
        Runner& r = w.CreateObject("first").AddComponent<Runner>(*log_ptr);
        r.StartRoutine(r.LoadsScene(1));
      },
      [](World& w) { w.CreateObject("second"); },
  });
  world.LoadScene(0);
  // The routine in the first scene asks for scene 1 and still logs its next line. Its object is
  // gone when the frame ends, so its second wait never resumes.
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"after load"}));
  EXPECT_EQ(world.ActiveScene(), 1);
  EXPECT_EQ(world.FindObject("first"), nullptr);
  EXPECT_NE(world.FindObject("second"), nullptr);
  EXPECT_EQ(world.scheduler().RoutineCount(), 0u);
}

}  // namespace
}  // namespace engine
