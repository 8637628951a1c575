#pragma once
// What the music player and the three effect players share: a list of clips addressed by slot,
// the audio source of their own object, muting, and the two ways of playing a slot (exclusive,
// which replaces the source's clip and plays it from its start, and one-shot, layered on top).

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

 protected:
  // Claims the class's instance field (false: this copy has destroyed its object) and reads
  // the mute preference `mute_key`, once, at creation.
  template <class T>
  void Create(engine::Handle<T>& inst, T& self, std::string_view mute_key);

  void PlayExclusive(int slot);
  void PlayOneShot(int slot);
  void StopSource();
  // The clip of `slot`, or null after reporting a clip list shorter than the slots it serves.
  const std::shared_ptr<const engine::AudioClip>* Slot(int slot);

 private:
  void TakeSourceAndMute(std::string_view mute_key);
};

template <class T>
void Sound_Player::Create(engine::Handle<T>& inst, T& self, std::string_view mute_key) {
  if (!engine::ClaimPersistentSingleton(inst, self)) return;
  TakeSourceAndMute(mute_key);
}
