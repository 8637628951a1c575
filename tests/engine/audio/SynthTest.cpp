#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <thread>

#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/ScoreRenderer.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SynthPatch.h"

namespace engine {
namespace {

int Peak(const std::vector<int16_t>& pcm) {
  int peak = 0;
  for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(SynthTest, NoteNamesGiveEqualTemperedPitch) {
  EXPECT_DOUBLE_EQ(NoteFrequency("A4"), 440.0);
  EXPECT_NEAR(NoteFrequency("C4"), 261.626, 1e-3);
  EXPECT_NEAR(NoteFrequency("Bb3"), NoteFrequency("A#3"), 1e-9);
  EXPECT_NEAR(NoteFrequency("A5"), 880.0, 1e-9);
  EXPECT_EQ(NoteFrequency("H2"), 0.0);
  EXPECT_EQ(NoteFrequency("C"), 0.0);
}

TEST(SynthTest, RecipeIsMasteredToItsLevelEvenWhenLayersPileUp) {
  // Four loud layers at once would sum far past full scale without mastering.
  auto recipe = nlohmann::json::parse(R"({"level": -6, "layers": [
      {"wave": "square", "freq": 220, "len": 0.2, "vol": 4, "chord": [0, 4, 7, 12]},
      {"wave": "noise", "len": 0.2, "vol": 4}]})");
  auto pcm = RenderRecipe(recipe, nlohmann::json::object());
  ASSERT_FALSE(pcm.empty());
  EXPECT_NEAR(Peak(pcm) / 32767.0, std::pow(10.0, -6.0 / 20), 0.01);
  // The last sample has faded out: no click at the end.
  EXPECT_LT(std::abs(pcm.back()), 50);
}

TEST(SynthTest, LoopLastsExactlyItsBarsAndJingleRingsOut) {
  auto score = nlohmann::json::parse(R"({"tempo": 120, "key": "C", "loop": true,
      "tracks": {"lead": {"wave": "triangle", "octave": 4, "env": [0.01, 0.1, 0.8, 0.5]}},
      "sections": {"A": {"chords": "1 5", "lead": "1 - 3 - 5 - 8 - | 7 - - - - - - -"}},
      "form": "A A", "echo": [0.5, 0.4, 0.3]})");
  auto loop = RenderScore(score, nlohmann::json::object());
  EXPECT_EQ(loop.size(), 4u * 4u * AudioClip::kSampleRate / 2);  // 4 bars of 4 beats at 0.5 s
  EXPECT_LT(Peak(loop), 32767);
  // The release of the last note wraps round to the loop's start instead of being cut off.
  EXPECT_NE(loop.front(), 0);

  score["loop"] = false;
  auto jingle = RenderScore(score, nlohmann::json::object());
  EXPECT_GT(jingle.size(), loop.size());
}

TEST(SynthTest, LibraryRejectsDuplicateNamesAndRendersInBackground) {
  SoundLibrary library;
  EXPECT_TRUE(library.AddText(R"({"effects": {"Blip": {"layers": [{"freq": 880}]}}})", "a"));
  EXPECT_FALSE(library.AddText(R"({"effects": {"Blip": {"layers": []}}})", "b"));
  EXPECT_FALSE(library.AddText("not json", "c"));
  EXPECT_EQ(library.Get("Missing"), nullptr);
  library.RenderInBackground({"Blip"});
  auto clip = library.Get("Blip");
  ASSERT_NE(clip, nullptr);
  EXPECT_GT(clip->Length(), 0.1);  // waits for the worker or renders itself, never both
  library.WaitForBackground();
}

// Waits for the sound worker to have rendered `clip`, for at most ten seconds.
bool WaitUntilReady(const AudioClip& clip) {
  for (int i = 0; i < 1000 && !clip.Ready(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return clip.Ready();
}

TEST(SynthTest, MusicLoopIsKeptWhileWantedAndComesBackSampleForSample) {
  const char* text = R"({"music": {
      "Loop": {"tempo": 120, "key": "C", "loop": true,
               "tracks": {"lead": {"inst": "bell", "octave": 4}},
               "sections": {"A": {"chords": "1 5", "lead": "1 - 3 5 8 - 7 -"}},
               "form": "A A", "echo": [0.75, 0.4, 0.3]},
      "Lobby": {"tempo": 120, "loop": true, "tracks": {"lead": {"inst": "bell"}},
                "sections": {"A": {"lead": "5 3 1 3"}}},
      "Jingle": {"tempo": 120, "tracks": {"lead": {"inst": "bell"}},
                 "sections": {"A": {"lead": "1 3 5 8"}}}},
    "instruments": {"bell": {"wave": "sine", "env": [0.01, 0.2, 0.5, 0.9]}}})";
  SoundLibrary library;
  ASSERT_TRUE(library.AddText(text, "music"));
  auto loop = library.Get("Loop");
  auto jingle = library.Get("Jingle");
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->Keeping(), AudioClip::Keep::kWhileWanted);
  EXPECT_EQ(jingle->Keeping(), AudioClip::Keep::kAlways);

  // Only the loops named first are rendered ahead, and kept; the others wait to be wanted.
  library.RenderInBackground({"Lobby"});
  library.WaitForBackground();
  EXPECT_TRUE(jingle->Ready());
  EXPECT_FALSE(loop->Ready());
  const auto lobby = library.Get("Lobby");
  EXPECT_TRUE(lobby->Ready());
  lobby->Want();
  lobby->Unwant();
  EXPECT_TRUE(lobby->Ready());

  const auto json = nlohmann::json::parse(text);
  const std::vector<int16_t> whole = RenderScore(json["music"]["Loop"], json["instruments"]);
  ASSERT_EQ(whole.size(), 4u * 4u * AudioClip::kSampleRate / 2);
  ASSERT_NE(whole.front(), 0);  // the echo and the last note's release ring over the loop point

  // What the mixer plays is the whole render, from its first sample (where the tail comes
  // round) to its last, each time the loop is wanted again after it was let go.
  const bool mixer = AudioDevice::Instance().Available();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    loop->Want();
    ASSERT_TRUE(WaitUntilReady(*loop));
    EXPECT_EQ(loop->Samples(), whole);
    if (mixer) {
      Mix_Chunk* chunk = loop->Chunk();
      ASSERT_NE(chunk, nullptr);
      ASSERT_EQ(chunk->alen, whole.size() * sizeof(int16_t));
      EXPECT_EQ(std::memcmp(chunk->abuf, whole.data(), chunk->alen), 0);
    }
    loop->Unwant();
    EXPECT_FALSE(loop->Ready());
    EXPECT_DOUBLE_EQ(loop->Length(), 8.0);  // still known, without rendering
    EXPECT_FALSE(loop->Ready());
  }

  // Two players wanting it: the first to stop does not take it from the second.
  loop->Want();
  loop->Want();
  ASSERT_TRUE(WaitUntilReady(*loop));
  loop->Unwant();
  EXPECT_TRUE(loop->Ready());
  loop->Unwant();
  EXPECT_FALSE(loop->Ready());
}

}  // namespace
}  // namespace engine
