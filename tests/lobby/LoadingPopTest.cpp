/*
 * Drives the loading overlay frame by frame and checks its scene changes, popups, toasts and tips,
 * and at the end a start-up scene that works without it. The fixture builds a world of three
 * nearly empty scenes, the language manager and the overlay, with a seed for the random parts.
 * Time passes only through the step given to Tick; the manual clock is never advanced, so
 * durations are counted in frames. Tests reach the overlay through its static instance, which
 * Start renews along with the world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "lobby/LanguageManager.h"
#include "lobby/LanguagePop.h"
#include "lobby/LoadingPop.h"
#include "lobby/LoadingPop_View.h"
#include "lobby/Loading_Camera.h"
#include "lobby/Loadingscene.h"
#include "lobby/SystemMessege_Pop.h"
#include "platform/Preferences.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class LoadingPopTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(1); }
  void TearDown() override { world.reset(); }

  // Also called by tests that need another seed, so it first clears what the last world and its
  // stored settings left.
  void Start(uint64_t seed) {
    world.reset();
    platform::Preferences::Instance().DeleteAll();
    world = std::make_unique<engine::World>(clock, seed);
    std::vector<engine::SceneBuilder> scenes;
    for (const char* name : {"Title", "Lobby", "Tutorial"})
      scenes.push_back([name](engine::World& w) { w.CreateObject(name); });
    world->SetSceneList(std::move(scenes));
    BuildLanguageManager(*world);
    LanguageManager::Instance()->ChangeLanguage(0);
    BuildLoadingOverlay(*world, {.tip_count = 24, .pattern_count = 4, .store_page = ""});
    world->LoadScene(0);
    world->Tick(kFrame);
  }
  LoadingPop& pop() { return *LoadingPop::inst; }
  bool Shown(const engine::Handle<engine::Object>& o) { return o->ActiveSelf(); }
  // Looks the key up in the language current at the call: after a switch to Japanese it returns
  // the Japanese text.
  std::string Text(const char* key) { return LanguageManager::Instance()->translate(key); }

  // Runs a whole change, recording what the panel shows each frame.
  struct Run {
    double seconds = 0;
    std::vector<std::string> percents;  // each change of the percentage
    std::vector<std::string> states;    // each change of the state line
    bool scene_changed_before_black = false;
    int simulated_peak = 0;  // the highest percentage before the real load started
  };
  Run ChangeAndWatch(int scene) {
    Run run;
    pop().ChangeScene(scene);
    // Adds a value only when it differs from the last one, so frames showing 0%, 0%, 1% leave two
    // entries.
    auto note = [&] {
      if (run.percents.empty() || run.percents.back() != pop().Tx_LoadingBar.text)
        run.percents.push_back(pop().Tx_LoadingBar.text);
      if (run.states.empty() || run.states.back() != pop().Tx_State.text)
        run.states.push_back(pop().Tx_State.text);
    };
    // Called once before the first tick, to catch what ChangeScene itself puts on the panel.
    note();
    // The limit of 20 seconds ends the loop if a change gets stuck; the tests then see it in the
    // measured time.
    while (Shown(pop().LoadingPanel) && run.seconds < 20) {
      world->Tick(kFrame);
      run.seconds += kFrame;
      // From the frame the new scene is active until the panel hides, the cover must be fully
      // opaque, or the player would see the scenes swap.
      if (Shown(pop().LoadingPanel) && world->ActiveScene() == scene && pop().Ig_HideColor.a < 1.0f)
        run.scene_changed_before_black = true;
      // async stays unset until the real load begins, so later percentages don't count. stoi stops
      // at the percent sign.
      if (!pop().async)
        run.simulated_peak = std::max(run.simulated_peak, std::stoi(pop().Tx_LoadingBar.text));
      note();
    }
    return run;
  }

  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
};

TEST_F(LoadingPopTest, AChangeRunsItsStagesInOrderAndTakesAboutSixAndAHalfSeconds) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    Start(seed);
    // A game running at triple speed must neither shorten the change nor keep its speed
    // afterwards.
    world->SetTimeScale(3.0f);
    const Run run = ChangeAndWatch(1);
    RecordProperty("seconds_seed_" + std::to_string(seed), std::to_string(run.seconds));
    EXPECT_EQ(world->time().time_scale, 1.0f);
    EXPECT_EQ(world->ActiveScene(), 1);
    EXPECT_NE(world->FindObject("Lobby"), nullptr);
    EXPECT_EQ(world->FindObject("Title"), nullptr);
    EXPECT_FALSE(run.scene_changed_before_black);

    // 5.25 s of fixed stages plus the simulated phase, give or take a few frames.
    const float dummy = pop().DummyTime;
    // The simulated phase lasts 1.0 to 1.5 s by seed, so the whole takes 6.25 to 6.75 s. Stages
    // end on whole frames, hence the six frames, or 0.1 s, of slack.
    EXPECT_GE(dummy, 1.0f);
    EXPECT_LE(dummy, 1.5f);
    EXPECT_NEAR(run.seconds, 5.25 + dummy, 6 * kFrame) << "seed " << seed;
    EXPECT_GE(run.seconds, 6.25 - kFrame);
    EXPECT_LE(run.seconds, 6.75 + 6 * kFrame);

    EXPECT_EQ(run.states,
              (std::vector<std::string>{Text("Loading_State_1"), Text("Loading_State_2"),
                                        Text("Loading_State_3")}));
    ASSERT_FALSE(run.percents.empty());
    EXPECT_EQ(run.percents.front(), "0%");
    EXPECT_EQ(run.percents.back(), "111%");
    int previous = -1;
    bool reached_hundred = false;
    for (const auto& text : run.percents) {
      ASSERT_EQ(text.back(), '%');
      const int value = std::stoi(text);
      // The percentage may fall before it first reaches 100; from there on it may only rise, up to
      // the final 111.
      if (reached_hundred) {
        EXPECT_GE(value, previous) << text;
      }
      reached_hundred = reached_hundred || value == 100;
      previous = value;
    }
    EXPECT_GE(run.simulated_peak, 71);
    EXPECT_LE(run.simulated_peak, 80);
    EXPECT_TRUE(reached_hundred);
    EXPECT_EQ(pop().PercentBarFill, 1.0f);
    EXPECT_TRUE(Shown(pop().Ps_Effect));
    EXPECT_EQ(pop().Ig_HideColor, engine::Color(0.0f));
  }
}

// The back key pauses a battle (time scale 0) also while it leaves or as it arrives under the
// loading panel: the change still ends.
TEST_F(LoadingPopTest, AChangeEndsAlsoWhenAPauseStopsTheGamesClock) {
  pop().ChangeScene(1);
  // Set after ChangeScene, so that the pause hits a change already under way.
  world->SetTimeScale(0.0f);
  // 480 frames are 8 seconds, well over the longest regular change of about 6.85.
  for (int i = 0; i < 8 * 60 && Shown(pop().LoadingPanel); ++i) world->Tick(kFrame);
  EXPECT_EQ(world->ActiveScene(), 1);
  EXPECT_FALSE(Shown(pop().LoadingPanel));
}

TEST_F(LoadingPopTest, TheOverlayOutlivesScenesAndStaysOne) {
  ChangeAndWatch(2);
  EXPECT_EQ(world->ActiveScene(), 2);
  LoadingPop* first = LoadingPop::inst.Get();
  Loading_Camera* camera = Loading_Camera::inst.Get();
  ASSERT_NE(first, nullptr);
  BuildLoadingOverlay(*world, {});
  // The tick gives the second overlay time to remove itself. The change after it shows that the
  // first still works.
  world->Tick(kFrame);
  EXPECT_EQ(LoadingPop::inst.Get(), first);
  EXPECT_EQ(Loading_Camera::inst.Get(), camera);
  ChangeAndWatch(1);
  EXPECT_EQ(LoadingPop::inst.Get(), first);
  EXPECT_EQ(world->ActiveScene(), 1);
}

TEST_F(LoadingPopTest, PopupsStayAcrossAChangeExceptTheSpinner) {
  pop().StatusPop_On("Back at 10:00");
  // An empty message leaves the text already shown in place.
  pop().StatusPop_On("");
  EXPECT_EQ(pop().Tx_Status.text, "Back at 10:00");
  pop().WaitPop_On();
  pop().OverlapPop_On();
  EXPECT_TRUE(Shown(pop().Waitting_Pop));
  pop().ChangeScene(1);
  EXPECT_FALSE(Shown(pop().Waitting_Pop));
  EXPECT_TRUE(Shown(pop().Status_Pop));
  EXPECT_TRUE(Shown(pop().Overlap_Pop));
  pop().StatusPop_Off();
  pop().OverlapPop_Off();
  pop().DataExistencePop_On();
  EXPECT_TRUE(Shown(pop().DataExistence_Pop));
  pop().DataExistencePop_Off();
  EXPECT_FALSE(Shown(pop().Status_Pop) || Shown(pop().Overlap_Pop) ||
               Shown(pop().DataExistence_Pop));
  pop().ApplicationQuitButton();
  EXPECT_TRUE(world->QuitRequested());
}

TEST_F(LoadingPopTest, ToastsShowWhereAskedAndLeaveByThemselves) {
  // 0 is the upper place and 1 the middle; the other numbers tried, even the negative one, give
  // the lower place.
  const std::pair<int, float> cases[] = {
      {0, 900.0f}, {1, 0.0f}, {2, -900.0f}, {5, -900.0f}, {-1, -900.0f}};
  auto& toast = *pop().SystemMsg_Pop->GetComponent<SystemMessege_Pop>();
  for (const auto& [pos, y] : cases) {
    pop().SystemMsg_On("Copied", pos);
    EXPECT_TRUE(Shown(pop().SystemMsg_Pop));
    EXPECT_EQ(toast.Root->LocalPosition().y, y) << pos;
  }
  EXPECT_EQ(toast.Tx_Messege.text, "Copied");
  world->SetTimeScale(0.0f);  // a paused battle: the toast still goes
  // Stops 0.1 s before the toast would leave. The new message and another 0.5 s go 0.4 s past that
  // end, so the toast is still up only because its time started over.
  for (double t = 0; t < SystemMessege_Pop::kShowSeconds - 0.1; t += kFrame) world->Tick(kFrame);
  EXPECT_TRUE(Shown(pop().SystemMsg_Pop));
  pop().SystemMsg_On("Again", 1);  // starts over with the new text
  for (double t = 0; t < 0.5; t += kFrame) world->Tick(kFrame);
  EXPECT_TRUE(Shown(pop().SystemMsg_Pop));
  EXPECT_EQ(toast.Tx_Messege.text, "Again");
  for (double t = 0; t < SystemMessege_Pop::kShowSeconds; t += kFrame) world->Tick(kFrame);
  EXPECT_FALSE(Shown(pop().SystemMsg_Pop));
}

TEST_F(LoadingPopTest, TipsAndPatternsAreDrawnFromTheirRanges) {
  TipText& tip = *pop().Tip;
  std::set<int> tips, patterns;
  // With 24 tips drawn evenly, 300 draws miss one with a chance below one in ten thousand, and the
  // fixed seed makes each run alike.
  for (int i = 0; i < 300; ++i) {
    pop().LoadingPop_On();
    tips.insert(tip.TipIdx);
    patterns.insert(pop().Ig_Pattern);
    EXPECT_EQ(tip.Tx_Tip.text, Text(("Tip_" + std::to_string(tip.TipIdx)).c_str()));
  }
  EXPECT_EQ(tips.size(), 24u);
  // Tips count from 1 to 24 inclusive, as their keys do, while patterns count from 0.
  EXPECT_EQ(*tips.begin(), 1);
  EXPECT_EQ(*tips.rbegin(), 24);
  EXPECT_EQ(patterns, (std::set<int>{0, 1, 2, 3}));

  // The smallest ranges: each draw has just one possible result.
  tip.MaxIdx = 1;
  pop().PatternCount = 1;
  for (int i = 0; i < 20; ++i) {
    pop().LoadingPop_On();
    EXPECT_EQ(tip.Tx_Tip.text, Text("Tip_1"));
    EXPECT_EQ(pop().Ig_Pattern, 0);
  }
}

TEST_F(LoadingPopTest, ChoosingALanguageReloadsTheLobbyInIt) {
  engine::Object& object = world->CreateObject("LanguagePop");
  auto& language_pop = object.AddComponent<LanguagePop>();
  language_pop.ChangeLanguage(2);
  EXPECT_EQ(platform::Preferences::Instance().GetInt("LanguageType"), 2);
  EXPECT_TRUE(Shown(pop().LoadingPanel));
  // Compared right after the choice, without a tick: the panel must come up in the new language at
  // once, text and face alike.
  EXPECT_EQ(pop().Tx_State.text, Text("Loading_State_1"));
  EXPECT_EQ(pop().Tx_State.font, LanguageFont::kJapanese);
  EXPECT_EQ(pop().Tip->Tx_Tip.font, LanguageFont::kJapanese);
  for (int i = 0; i < 8 * 60; ++i) world->Tick(kFrame);
  EXPECT_EQ(world->ActiveScene(), 1);
}

// This world has neither overlay nor language manager, so the start-up scene has to reach scene 1
// by itself, within five frames.
TEST(LoadingsceneTest, StartUpSceneGoesStraightToTheLobby) {
  engine::ManualClock clock;
  engine::World world(clock);
  world.SetSceneList(
      {[](engine::World& w) { w.CreateObject("Start").AddComponent<Loadingscene>(); },
       [](engine::World& w) { w.CreateObject("Lobby"); }});
  world.LoadScene(0);
  for (int i = 0; i < 5; ++i) world.Tick(kFrame);
  EXPECT_EQ(world.ActiveScene(), 1);
  EXPECT_NE(world.FindObject("Lobby"), nullptr);
}

}  // namespace
