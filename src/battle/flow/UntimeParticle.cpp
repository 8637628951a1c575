#include "battle/flow/UntimeParticle.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

void UntimeParticle::OnEnable() {
  std::vector<engine::ParticleSystem*> effects;
  object().GetComponentsInChildren(effects, true);
  for (engine::ParticleSystem* effect : effects) {
    if (effect->Settings().unscaled_time) continue;
    // Changing the settings clears an effect, so keep a running one running.
    const bool was_emitting = effect->IsEmitting();
    engine::ParticleSettings settings = effect->Settings();
    settings.unscaled_time = true;
    effect->SetSettings(settings);
    if (was_emitting) effect->Play();
  }
}
