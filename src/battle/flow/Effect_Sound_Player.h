#pragma once
// The base of the three sound-effect players: muted together by the preference "Sound", and
// stopped by Sound_Stop. Each subclass is one player with its own slots and methods.

#include "battle/flow/Sound_Player.h"

class Effect_Sound_Player : public Sound_Player {
 public:
  // Ends the player's exclusive sound and its one-shots.
  void Sound_Stop() { StopSource(); }

 protected:
  template <class T>
  void CreateEffectPlayer(engine::Handle<T>& inst, T& self) {
    Create(inst, self, "Sound");
  }
};
