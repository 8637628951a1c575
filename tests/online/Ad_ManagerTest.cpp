#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "online/Ad_Manager.h"
#include "platform/RewardedVideo.h"

namespace {

class AdManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client().Skip();  // the client outlives a test's world
    world = std::make_unique<engine::World>(clock);
    ads = &world->CreateObject("Ads").AddComponent<Ad_Manager>();
    world->Tick(0.0);  // starts: the client is prepared and a video requested
    Load();
  }
  void TearDown() override { world.reset(); }
  void Load() {
    for (int i = 0; i < 10; ++i) world->Tick(0.1);
  }
  // Lets the card run to its end.
  void Watch() {
    for (int i = 0; i < 600 && client().Showing(); ++i) world->Tick(0.1);
    EXPECT_FALSE(client().Showing());
  }
  platform::RewardedVideo& client() { return platform::RewardedVideo::Instance(); }

  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  Ad_Manager* ads = nullptr;
};

TEST_F(AdManagerTest, OnlyTheLastActionRunsAfterAWatchedVideo) {
  int first = 0, second = 0;
  ASSERT_TRUE(client().IsReady(ads->targetKey));
  ads->ShowRewardVideo([&] { ++first; });
  ads->ShowRewardVideo([&] { ++second; });  // replaces the pending action
  EXPECT_TRUE(client().Showing());
  Watch();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(ads->reward);
  EXPECT_FALSE(ads->completeAction);
  Load();
  EXPECT_TRUE(client().IsReady(ads->targetKey));  // the next one is requested at the close
}

// The id is what the server pays the reward once for: each watched video brings a new one.
TEST_F(AdManagerTest, EachRewardedViewingHandsItsActionANewRewardId) {
  std::vector<std::string> ids;
  for (int i = 0; i < 2; ++i) {
    Load();
    ads->ShowRewardVideo([&](const std::string& id) { ids.push_back(id); });
    Watch();
  }
  ASSERT_EQ(ids.size(), 2u);
  for (const auto& id : ids) {
    EXPECT_EQ(id.rfind("standin-ad-", 0), 0u) << id;
    EXPECT_EQ(id.size(), 11u + 32u) << id;
  }
  EXPECT_NE(ids[0], ids[1]);
}

TEST_F(AdManagerTest, SkippedVideoPaysNothingAndTheNextViewingPaysItsOwn) {
  int skipped = 0, watched = 0;
  ads->ShowRewardVideo([&] { ++skipped; });
  client().Skip();
  EXPECT_EQ(skipped, 0);
  EXPECT_TRUE(ads->completeAction);  // left pending
  Load();
  ads->ShowRewardVideo([&] { ++watched; });
  Watch();
  EXPECT_EQ(skipped, 0);
  EXPECT_EQ(watched, 1);
}

TEST_F(AdManagerTest, NoActionOrNoVideo) {
  ads->ShowRewardVideo();
  Watch();
  EXPECT_FALSE(ads->reward);

  // Right after a close the next video is still loading.
  int told = 0, ran = 0;
  ads->Ac_NoVideo.Subscribe(ads, std::function<void()>([&] { ++told; }));
  ads->ShowRewardVideo([&] { ++ran; });
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(client().Showing());
  Load();
  ads->ShowRewardVideo();
  Watch();
  EXPECT_EQ(ran, 0);  // dropped
  EXPECT_EQ(told, 1);
}

}  // namespace
