#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> Clip(const char* name, double seconds) {
  return std::make_shared<AudioClip>(
      name, std::vector<int16_t>(static_cast<size_t>(seconds * AudioClip::kSampleRate), 100));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void Frame(double seconds) { world.Tick(seconds); }
  ManualClock clock;
  World world{clock};
  AudioSource& source = world.CreateObject("speaker").AddComponent<AudioSource>();
  std::shared_ptr<const AudioClip> song = Clip("song", 2.0);
  std::shared_ptr<const AudioClip> shot = Clip("shot", 0.25);
};

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndEndOnTheirOwn) {
  source.SetClip(song);
  source.Play();
  source.PlayOneShot(shot);
  source.PlayOneShot(shot);
  Frame(0.1);
  source.SetClip(Clip("other", 1.0));  // replacing the clip cuts neither the song nor the shots
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.PlayingOneShots().size(), 2u);
  Frame(0.1);
  Frame(0.1);
  EXPECT_TRUE(source.PlayingOneShots().empty());
  EXPECT_NEAR(source.Time(), 0.3, 1e-6);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShotButKeepsTheClip) {
  source.SetClip(song);
  source.Play();
  source.PlayOneShot(shot);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.PlayingOneShots().empty());
  EXPECT_EQ(source.Clip(), song.get());
}

TEST_F(AudioSourceTest, MutedClipKeepsPlayingAndLoopsWrap) {
  source.SetLoop(true);
  source.SetClip(song);
  source.Play();
  Frame(0.1);
  source.SetMute(true);
  for (int i = 0; i < 20; ++i) Frame(0.1);  // 2.1 s in all: once round the 2 s loop
  source.SetMute(false);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.1, 1e-6);
}

TEST_F(AudioSourceTest, ClipWithoutLoopEnds) {
  source.SetClip(shot);
  source.Play();
  Frame(0.1);
  source.Play();  // a new start begins again from 0
  Frame(0.1);
  Frame(0.1);
  EXPECT_TRUE(source.IsPlaying());
  Frame(0.1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0.0);
}

// A loop kept only while it plays, whose render waits until the test lets it finish.
struct GatedLoop {
  std::promise<void> gate;
  std::shared_ptr<const AudioClip> clip = std::make_shared<AudioClip>(
      "loop",
      [future = gate.get_future().share()] {
        future.wait();
        return std::vector<int16_t>(AudioClip::kSampleRate, 100);
      },
      AudioClip::Keep::kWhileWanted);
};

TEST_F(AudioSourceTest, LoopStillRenderingStartsWhenInAndGoesWhenReplaced) {
  if (!AudioDevice::Instance().Available()) GTEST_SKIP() << "no sound device, not even a dummy";
  GatedLoop first;
  source.SetLoop(true);
  source.SetClip(first.clip);
  source.Play();
  // The game does not wait for it: by the source's account it plays from now on.
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(source.Waiting());
  Frame(0.1);
  EXPECT_TRUE(source.Waiting());
  EXPECT_NEAR(source.Time(), 0.1, 1e-6);

  first.gate.set_value();
  for (int i = 0; i < 1000 && !first.clip->Ready(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(first.clip->Ready());
  Frame(0.1);
  EXPECT_FALSE(source.Waiting());
  EXPECT_TRUE(source.IsPlaying());

  // Another loop takes its place: the first lets its samples go, the second is wanted.
  GatedLoop second;
  second.gate.set_value();
  source.SetClip(second.clip);
  source.Play();
  EXPECT_FALSE(first.clip->Ready());
  for (int i = 0; i < 1000 && !second.clip->Ready(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(second.clip->Ready());
  source.Stop();
  EXPECT_FALSE(second.clip->Ready());

  // Given up before its render ran: once the worker is done with it, nothing is kept.
  GatedLoop dropped;
  source.SetClip(dropped.clip);
  source.Play();
  source.Stop();
  dropped.gate.set_value();
  GatedLoop marker;  // the worker takes the clips in turn, so this one is done after it
  marker.gate.set_value();
  marker.clip->Want();
  for (int i = 0; i < 1000 && !marker.clip->Ready(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(marker.clip->Ready());
  EXPECT_FALSE(dropped.clip->Ready());
  marker.clip->Unwant();
}

}  // namespace
}  // namespace engine
