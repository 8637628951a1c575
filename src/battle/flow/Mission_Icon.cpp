/*
 * StartIcon sets Active, which keeps the glow turning in OnFrame. SetPossible shows that the
 * reward can be claimed, but GetReward relies on the mission manager's Complete flag, not on
 * Possible. A successful claim stops the glow and passes the chosen reward on.
 */
#include "battle/flow/Mission_Icon.h"

#include "battle/flow/Mission_Manager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

void Mission_Icon::StartIcon() {
  object().SetActive(true);
  if (animator) animator->Play("start", true);
  if (Active_Effect) Active_Effect->SetActive(true);
  Active = true;
  Possible = false;
}

void Mission_Icon::SetPossible() {
  Possible = true;
  if (animator) animator->Play("possible", true);
  if (Ps_PossibleEffect) Ps_PossibleEffect->Play();
}

void Mission_Icon::GetReward() {
  Mission_Manager* missions = Mission_Manager::inst.Get();
  if (!missions || !missions->Complete) return;
  TransIcon();
  if (animator) animator->Play("Idle", true);
  if (Ps_PossibleEffect) Ps_PossibleEffect->Stop();
  Possible = false;
  missions->Set_SReward(missions->Select_Reward);
}

void Mission_Icon::TransIcon() {
  if (Ps_CompleteEffect) Ps_CompleteEffect->Play();
  if (Active_Effect) Active_Effect->SetActive(false);
  Active = false;
}

void Mission_Icon::OnFrame() {
  if (!Active || !Active_Effect) return;
  // Scaled by the frame time, so the turn does not depend on the frame rate: a frame of 0.02
  // seconds turns the glow by -2 degrees.
  Active_Effect->SetLocalRotation(Active_Effect->LocalRotation() +
                                  kGlowTurn * world().time().delta);
}
