#pragma once
// The music player as the title builds it, for tests of music readied ahead of where it plays:
// every slot a short clip, except the chosen ones, which are loops rendered only while wanted,
// as the game's loops are.

#include <chrono>
#include <initializer_list>
#include <memory>
#include <thread>
#include <vector>

#include "battle/flow/BGM_Manager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace music_fixture {

// Kept through scene loads, as the title's sound object is.
inline BGM_Manager& AddMusicPlayer(engine::World& world, std::initializer_list<int> loop_slots) {
  engine::Object& sound = world.CreateObject("Sound");
  sound.AddComponent<engine::AudioSource>().SetLoop(true);
  auto& music = sound.AddComponent<BGM_Manager>();
  for (int slot = 0; slot < BGM_Manager::kSlotCount; ++slot)
    music.Clip_List.push_back(
        std::make_shared<engine::AudioClip>("music", std::vector<int16_t>(4410, 1)));
  for (int slot : loop_slots)
    music.Clip_List[slot] = std::make_shared<engine::AudioClip>(
        "loop", [] { return std::vector<int16_t>(engine::AudioClip::kSampleRate, 7); },
        engine::AudioClip::Keep::kWhileWanted);
  world.DontDestroyOnLoad(sound);
  return music;
}

// A game's loading screen or comic lasts seconds; a test passes them at once, so the sound
// thread is given real time for a render it was asked for. A loop nobody asked for never is.
inline bool RenderedInTime(const engine::AudioClip& clip) {
  for (int i = 0; i < 500 && !clip.Ready(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return clip.Ready();
}

// Music that starts on the frame it is played, not once a render is done.
inline bool HeardAtOnce(const BGM_Manager& music) {
  return music.Source && music.Source->IsPlaying() && !music.Source->Waiting();
}

}  // namespace music_fixture
