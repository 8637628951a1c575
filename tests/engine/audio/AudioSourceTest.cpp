#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace engine
