/*
 * Switches between hint and repair swing; both mark the hammer busy until Active_Off frees and
 * hides it.
 */
#include "battle/board/Hammer.h"

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

// The animation calls by these strings, so they must match its events.
ENGINE_METHOD_TABLE(Hammer, Component, {"Play_Effect", &Hammer::Play_Effect},
                    {"Active_Off", &Hammer::Active_Off})

void Hammer::Hammer_Noti() {
  if (FixText) FixText->SetActive(true);
  Use = true;
}

void Hammer::Hammer_Active() {
  Use = true;
  if (FixText) FixText->SetActive(false);
  Play_Effect();
}

void Hammer::Play_Effect() {
  if (Ps_Effect) Ps_Effect->Play();
}

void Hammer::Active_Off() {
  Use = false;
  object().SetActive(false);
}
