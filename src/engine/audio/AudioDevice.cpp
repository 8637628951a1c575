/*
 * Plays clips on SDL_mixer channels and hands out voices, each a channel paired with a serial
 * number. Play stamps the channel with a fresh serial, so a voice whose channel has since been
 * reused no longer matches and Stop, SetVolume and Playing ignore it. If no device opens, open_
 * stays false and playing does nothing.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kInitialChannels = 16;
// More one-shots than this at once are dropped: they would be inaudible in the crowd anyway.
constexpr int kMaxChannels = 64;
// At 44100 Hz one buffer lasts about 23 ms.
constexpr int kBufferFrames = 1024;
}  // namespace

AudioDevice& AudioDevice::Instance() {
  static AudioDevice device;
  return device;
}

AudioDevice::AudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info("no sound device ({}); the game plays silently", SDL_GetError());
    return;
  }
  // No format changes allowed: SDL converts our mono 16-bit clips to whatever the card wants.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) !=
      0) {
    log::info("sound device could not be opened ({}); the game plays silently", Mix_GetError());
    // Undone here because the destructor returns early when open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  serials_.assign(Mix_AllocateChannels(kInitialChannels), 0);
}

AudioDevice::~AudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::FreeChannel() {
  for (size_t ch = 0; ch < serials_.size(); ++ch)
    if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  if (serials_.size() >= kMaxChannels) return -1;
  // Doubles the channels, 16 to 32 to 64. With 16 busy, the first new one is channel 16; if the
  // mixer allocates no more, the result is -1.
  int grown = std::min<int>(static_cast<int>(serials_.size()) * 2, kMaxChannels);
  int first_new = static_cast<int>(serials_.size());
  serials_.resize(Mix_AllocateChannels(grown), 0);
  return first_new < static_cast<int>(serials_.size()) ? first_new : -1;
}

AudioDevice::Voice AudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
  if (!open_) return {};
  // May render the clip on this thread when its samples are not in memory; a clip without samples
  // gives null.
  Mix_Chunk* chunk = clip.Chunk();
  if (!chunk) return {};
  int channel = FreeChannel();
  if (channel < 0) return {};
  // Set before playback starts, so the sound does not begin at the volume left by the channel's
  // previous user.
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
  serials_[channel] = next_serial_++;
  return {channel, serials_[channel]};
}

// A finished voice still owns its channel until the next Play there, which is why Playing also
// asks the mixer.
bool AudioDevice::Owns(Voice voice) const {
  return open_ && voice.channel >= 0 && voice.channel < static_cast<int>(serials_.size()) &&
         serials_[voice.channel] == voice.serial;
}

void AudioDevice::Stop(Voice voice) {
  if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

void AudioDevice::SetVolume(Voice voice, float volume) {
  if (Owns(voice))
    Mix_Volume(voice.channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool AudioDevice::Playing(Voice voice) const {
  return Owns(voice) && Mix_Playing(voice.channel);
}

}  // namespace engine
