/*
 * Places its object and plays "On" there. Play_Effect neither sets Use nor activates the object,
 * while Use_Off clears the one and undoes the other.
 */
#include "battle/flow/Ingame_Effect.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

ENGINE_METHOD_TABLE(Ingame_Effect, Component, {"Use_Off", &Ingame_Effect::Use_Off})

void Ingame_Effect::OnCreated() {
  _Ani = object().GetComponent<engine::Animator>();
}

void Ingame_Effect::Play_Effect(glm::vec3 pos) {
  object().SetPosition(pos);
  if (_Ani) _Ani->Play("On", true);
}

void Ingame_Effect::Use_Off() {
  Use = false;
  object().SetActive(false);
}
