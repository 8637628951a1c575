#pragma once
// What the music player and the three effect players share: a list of clips addressed by slot,
// the audio source of their own object, muting, and the two ways of playing a slot (exclusive,
// which replaces the source's clip and plays it from its start, and one-shot, layered on top).
// A slot about to be played exclusively may be readied: a music loop kept only while it plays
// is then rendered ahead, so its sound starts on the frame it is played.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

namespace engine {
class AudioClip;
}

class Sound_Player : public engine::Component {
 public:
  // Scene data: one clip per slot, filled by the builder of the sound object.
  std::vector<std::shared_ptr<const engine::AudioClip>> Clip_List;
  engine::Handle<engine::AudioSource> Source;

  void Mute_On();
  void Mute_Off();

  void OnDestroyed() override { Unready(); }

 protected:
  // Claims the class's instance field (false: this copy has destroyed its object) and reads
  // the mute preference `mute_key`, once, at creation.
  template <class T>
  void Create(engine::Handle<T>& inst, T& self, std::string_view mute_key);

  // Plays `slot` in place of the source's clip; a clip readied earlier is no longer held.
  void PlayExclusive(int slot);
  void PlayOneShot(int slot);
  // Holds the clip of `slot` in memory (rendering it in the background if need be) until the
  // next exclusive play, the next readying or the player's end; one clip at a time. Nothing is
  // rendered without a sound device, as nothing would be heard.
  void ReadyExclusive(int slot);
  void StopSource();
  // The clip of `slot`, or null after reporting a clip list shorter than the slots it serves.
  const std::shared_ptr<const engine::AudioClip>* Slot(int slot);

 private:
  void TakeSourceAndMute(std::string_view mute_key);
  void Unready();

  std::shared_ptr<const engine::AudioClip> readied_;  // wanted by this player until played
};

template <class T>
void Sound_Player::Create(engine::Handle<T>& inst, T& self, std::string_view mute_key) {
  if (!engine::ClaimPersistentSingleton(inst, self)) return;
  TakeSourceAndMute(mute_key);
}
