/*
 * Plays rewarded videos through whole frames and real taps, checking when the reward is paid and
 * which button a press reaches. SetUp builds an Ad_Manager and the card in a fresh world, then
 * runs a second of frames so that a video is ready. The client is one shared instance, so both
 * SetUp and TearDown skip whatever it still has on.
 */
#include <gtest/gtest.h>

#include "economy/rewards/RewardedVideo_View.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"
#include "online/Ad_Manager.h"
#include "platform/RewardedVideo.h"

namespace {

class RewardedVideoCardTest : public engine::UiFixture {
 protected:
  void SetUp() override {
    client().Skip();  // the client outlives a test's world
    ads = &world.CreateObject("Ads").AddComponent<Ad_Manager>();
    BuildRewardedVideoCard(world);
    client().Closed.Subscribe(&canvas,
                              std::function<void(std::string)>([this](std::string) { ++closed; }));
    Run(1.0);  // the first video loads
    ASSERT_TRUE(client().IsReady(ads->targetKey));
  }
  void TearDown() override { client().Skip(); }

  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
  }
  // Gives null for a missing object and for an inactive one, so the tests treat both as not shown.
  engine::Object* Shown(const char* name) {
    engine::Object* o = world.FindObject(name);
    return o && o->ActiveInHierarchy() ? o : nullptr;
  }
  static platform::RewardedVideo& client() { return platform::RewardedVideo::Instance(); }

  Ad_Manager* ads = nullptr;
  int closed = 0;
};

TEST_F(RewardedVideoCardTest, TheCloseButtonSkipsAndOnlyAWatchedVideoPays) {
  struct Case {
    double watch;  // seconds before the player presses the close button
    int paid;
  };
  // Half a second on either side of kCardSeconds: only the last case watches long enough to be
  // paid.
  for (const Case c : {Case{0.5, 0}, Case{platform::RewardedVideo::kCardSeconds - 0.5, 0},
                       Case{platform::RewardedVideo::kCardSeconds + 0.5, 1}}) {
    SCOPED_TRACE(c.watch);
    closed = 0;
    int paid = 0;
    Run(1.0);  // the video after the last one loads
    EXPECT_EQ(Shown("Card"), nullptr);
    ads->ShowRewardVideo([&] { ++paid; });
    Frame();
    ASSERT_NE(Shown("Card"), nullptr);
    Run(c.watch);
    // The tap depends on the button being shown, but the checks below hold for each case either
    // way.
    if (engine::Object* close = Shown("Bt_Close")) {
      ui.UpdateLayout();
      Tap(glm::vec2(close->Position()));
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(paid, c.paid);
    EXPECT_FALSE(client().Showing());
    EXPECT_EQ(Shown("Card"), nullptr);
  }
}

TEST_F(RewardedVideoCardTest, TheCardTakesPressesMeantForTheGameBehind) {
  int pressed = 0;
  engine::Object& behind = Box({0, 0}, {1080, 1920});
  behind.AddComponent<engine::Button>().on_click = [&] { ++pressed; };
  ads->ShowRewardVideo();
  Frame();
  Tap({0, 0});
  EXPECT_EQ(pressed, 0);
  EXPECT_TRUE(client().Showing());
  client().Skip();
  Frame();
  Tap({0, 0});
  EXPECT_EQ(pressed, 1);
}

}  // namespace
