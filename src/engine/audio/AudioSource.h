#pragma once
// A component that plays sound: one current clip that can be replaced and played from its
// start, any number of one-shots layered over it, a volume, a loop flag for the current clip and
// a mute flag that silences without stopping. It keeps its own account of what plays, measured
// in the world's real time, so the game behaves the same with or without a sound device.

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource final : public Component {
 public:
  using ClipRef = std::shared_ptr<const AudioClip>;

  const AudioClip* Clip() const { return clip_.get(); }
  // Replaces the current clip; what was playing goes on until Play or Stop.
  void SetClip(ClipRef clip) { clip_ = std::move(clip); }
  // Plays the current clip from its beginning, cutting off its earlier start.
  void Play();
  // Plays `clip` once over whatever plays; later plays and clip changes do not cut it off.
  void PlayOneShot(ClipRef clip, float volume_scale = 1.0f);
  // Ends the current clip and every one-shot.
  void Stop();

  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Whether the current clip is playing (heard or muted).
  bool IsPlaying() const;
  // Seconds into the current clip, 0 when it is not playing.
  double Time() const;
  // The one-shots still playing, oldest first.
  std::vector<const AudioClip*> PlayingOneShots() const;

  void OnDestroyed() override { Stop(); }
  // Starts the current clip's sound once a loop that was still rendering is in.
  void OnFrame() override;
  // The current clip is playing by the source's account but not heard yet: it is rendering.
  bool Waiting() const { return main_waiting_; }

 private:
  struct Playback {
    ClipRef clip;
    double started = 0.0;  // world real seconds
    float volume_scale = 1.0f;
    AudioDevice::Voice voice;
  };
  bool Running(const Playback& playback, bool loop) const;
  void ApplyVolume(const Playback& playback) const;
  void DropEndedOneShots();
  void StartMainVoice();
  // Stops the current clip's sound and gives up wanting it.
  void EndMain();

  ClipRef clip_;
  Playback main_;
  bool main_playing_ = false;
  bool main_loops_ = false;    // the loop flag as it was when the current clip started
  bool main_wanted_ = false;   // Want was called on main_.clip, so Unwant is owed
  bool main_waiting_ = false;  // main_.clip is rendering; its sound starts when it is in
  std::vector<Playback> one_shots_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
};

}  // namespace engine
