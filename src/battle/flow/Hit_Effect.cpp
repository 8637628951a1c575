/*
 * Plays the "Hit" animation on its own object's animator, if there is one, and hides that object
 * through Active_Off.
 */
#include "battle/flow/Hit_Effect.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

ENGINE_METHOD_TABLE(Hit_Effect, Component, {"Active_Off", &Hit_Effect::Active_Off})

void Hit_Effect::OnCreated() {
  _Ani = object().GetComponent<engine::Animator>();
}

void Hit_Effect::Play_HitEffect() {
  if (_Ani) _Ani->Play("Hit", true);
}

void Hit_Effect::Active_Off() {
  object().SetActive(false);
}
