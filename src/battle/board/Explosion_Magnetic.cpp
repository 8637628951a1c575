/*
 * Shows the effect and sends a series of magnetic pulses from its starting point.
 */
#include "battle/board/Explosion_Magnetic.h"

#include "battle/Battle_Hub.h"
#include "battle/monsters/Monster_Ctr.h"

void Explosion_Magnetic::StartEffect_Magnetic(glm::vec3 pos, float att) {
  Show(pos);
  Att = att;
  // An earlier call's pulses run on beside these.
  StartRoutine(StartMagnetic(pos));
}

engine::Routine Explosion_Magnetic::StartMagnetic(glm::vec3 pos) {
  for (int i = 0; i < kPulses; ++i) {
    // The hub is looked up anew for each pulse, as the battle may have gone during the wait.
    if (Battle_Hub* hub = Battle_Hub::Current(); hub && hub->Monster_Ctr)
      hub->Monster_Ctr->MagneticEffect(pos, Att);
    co_await engine::Seconds(kPulseInterval);
  }
}
