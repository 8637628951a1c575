#pragma once
// The impact of unit type 08's magnet skill: a swirl at the point that pulls the monsters
// around it in three pulses half a second apart, hurting each pulled monster. The pulses end
// early when the swirl's particles die out first.
#include "battle/board/Effect_Explosion.h"
#include "engine/core/Routine.h"

class Explosion_Magnetic final : public Effect_Explosion {
 public:
  static constexpr int kPulses = 3;
  static constexpr float kPulseInterval = 0.5f;  // seconds of game time

  float Att = 0.0f;  // damage of each pull, read at every pulse

  // Only StartEffect_Magnetic starts this effect.
  void StartEffect(glm::vec3 /*pos*/) override {}
  void StartEffect_Magnetic(glm::vec3 pos, float att);

 private:
  engine::Routine StartMagnetic(glm::vec3 pos);
};
