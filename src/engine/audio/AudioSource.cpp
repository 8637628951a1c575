/*
 * Plays sounds through the shared device but judges what is playing by the world's real time and
 * each clip's length. Play copies the set clip into main_, wants it if a device is open, and then
 * either starts its voice or leaves it waiting for OnFrame to start it. EndMain takes those steps
 * back, so Play and Stop both run it before they touch main_. One-shots go straight to the device
 * and are kept in a list until they are pruned or stopped.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::Play() {
  // Must run before main_ is overwritten, since the old voice and the owed Unwant are reached
  // through it.
  EndMain();
  if (!clip_) return;
  main_ = {clip_, world().time().real_seconds, 1.0f, {}};
  main_loops_ = loop_;
  main_playing_ = true;
  // Without a sound device nothing is heard, so nothing need be rendered.
  if (AudioDevice::Instance().Available()) {
    main_.clip->Want();
    main_wanted_ = true;
  }
  StartMainVoice();
}

void AudioSource::StartMainVoice() {
  auto& device = AudioDevice::Instance();
  main_waiting_ = false;
  if (!device.Available()) return;
  // A loop kept only while it plays may still be rendering: it starts on the frame it is in,
  // rather than the game waiting for it.
  if (main_.clip->Keeping() == AudioClip::Keep::kWhileWanted && !main_.clip->Ready()) {
    main_waiting_ = true;
    return;
  }
  main_.voice = device.Play(*main_.clip, main_loops_, mute_ ? 0.0f : volume_);
}

void AudioSource::OnFrame() {
  if (main_waiting_ && main_playing_ && main_.clip->Ready()) StartMainVoice();
}

void AudioSource::EndMain() {
  if (main_playing_) AudioDevice::Instance().Stop(main_.voice);
  if (main_wanted_) main_.clip->Unwant();
  main_wanted_ = false;
  main_waiting_ = false;
  main_playing_ = false;
}

void AudioSource::PlayOneShot(ClipRef clip, float volume_scale) {
  if (!clip) return;
  DropEndedOneShots();
  Playback shot{std::move(clip), world().time().real_seconds, volume_scale, {}};
  shot.voice =
      AudioDevice::Instance().Play(*shot.clip, false, mute_ ? 0.0f : volume_ * volume_scale);
  one_shots_.push_back(std::move(shot));
}

void AudioSource::Stop() {
  auto& device = AudioDevice::Instance();
  EndMain();
  main_ = {};
  for (const auto& shot : one_shots_) device.Stop(shot.voice);
  one_shots_.clear();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  // While the clip is still waiting it has no voice yet; StartMainVoice reads mute_ and volume_
  // when it starts one.
  if (main_playing_) ApplyVolume(main_);
  for (const auto& shot : one_shots_) ApplyVolume(shot);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // Setting the mute flag to its present value pushes the new volume to the main voice and the
  // one-shots.
  SetMute(mute_);
}

void AudioSource::ApplyVolume(const Playback& playback) const {
  AudioDevice::Instance().SetVolume(playback.voice, mute_ ? 0.0f : volume_ * playback.volume_scale);
}

bool AudioSource::Running(const Playback& playback, bool loop) const {
  if (!playback.clip) return false;
  if (loop) return true;
  return world().time().real_seconds - playback.started < playback.clip->Length();
}

bool AudioSource::IsPlaying() const {
  // main_playing_ stays set after an unlooped clip runs out, so the clock decides.
  return main_playing_ && Running(main_, main_loops_);
}

double AudioSource::Time() const {
  if (!IsPlaying()) return 0.0;
  double elapsed = world().time().real_seconds - main_.started;
  // A loop still rendering for the first time: its length is not known without waiting for it.
  if (main_waiting_ && !main_.clip->LengthKnown()) return elapsed;
  double length = main_.clip->Length();
  // 7.5 seconds into a 3 second loop reads 1.5.
  return main_loops_ && length > 0.0 ? std::fmod(elapsed, length) : elapsed;
}

std::vector<const AudioClip*> AudioSource::PlayingOneShots() const {
  std::vector<const AudioClip*> playing;
  // Ended shots stay listed until the next PlayOneShot, so they are filtered here too.
  for (const auto& shot : one_shots_)
    if (Running(shot, false)) playing.push_back(shot.clip.get());
  return playing;
}

void AudioSource::DropEndedOneShots() {
  std::erase_if(one_shots_, [this](const Playback& shot) { return !Running(shot, false); });
}

}  // namespace engine
