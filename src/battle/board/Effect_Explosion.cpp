/*
 * Plays a particle burst at a point and watches it each frame, freeing the effect for reuse when
 * the particles die out.
 */
#include "battle/board/Effect_Explosion.h"

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

void Effect_Explosion::OnCreated() {
  ps = object().GetComponentInChildren<engine::ParticleSystem>(true);
}

void Effect_Explosion::OnFrame() {
  engine::ParticleSystem* particles = ps.Get();
  if (!particles || !Use || particles->IsAlive()) return;
  Use = false;
  particles->Stop();
  object().SetPosition(glm::vec3(0.0f));
  object().SetActive(false);
  // Called last, so a derived kind resets an effect that is already idle and hidden.
  OnEnded();
}

void Effect_Explosion::Show(glm::vec3 pos) {
  object().SetActive(true);
  object().SetPosition(pos);
  Use = true;
  if (engine::ParticleSystem* particles = ps.Get()) particles->Play();
}
