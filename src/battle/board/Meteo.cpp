/*
 * Runs a pooled meteor through its cycle: Set_Meteo starts the fall from wherever the object
 * stands, MoveComplete swaps the rock for the burst and deals the damage, and ActiveOff returns it
 * to rest. Use stays true from launch to rest, which keeps the pool from handing it out midway.
 */
#include "battle/board/Meteo.h"

#include "battle/Battle_Hub.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

// The tween and Invoke find these methods by their text, so a renamed method needs its string
// changed here and at the call.
ENGINE_METHOD_TABLE(Meteo, Component, {"MoveComplete", &Meteo::MoveComplete},
                    {"ActiveOff", &Meteo::ActiveOff})

void Meteo::OnCreated() {
  if (Explotion) Explotion->SetActive(false);
}

void Meteo::OnStart() {
  object().SetRotation(kTilt);
  // A meteor launched in the frame it was first shown keeps its launch point; only a meteor
  // shown without a fall goes to its rest position.
  if (!Use) object().SetPosition(StartPos);
}

void Meteo::Set_Meteo(float damage) {
  Use = true;
  // A shower damage of 200 gives each meteor 10.
  Att = damage / kShowerMeteors;
  if (Sprite) Sprite->SetVisible(true);
  if (Explotion) Explotion->SetActive(false);
  // The launch point is read here, so the caller must position the meteor before calling
  // Set_Meteo.
  const glm::vec3 from = object().Position();
  Goal.x = from.x + kFall.x;
  Goal.y = from.y + kFall.y;
  engine::tween::Move(object(), Goal, kFallTime)
      .SetEase(engine::tween::Ease::kInCubic)
      .OnComplete(this, "MoveComplete");
}

void Meteo::MoveComplete() {
  if (Sprite) Sprite->SetVisible(false);
  if (Explotion) {
    Explotion->SetActive(true);
    if (auto* burst = Explotion->GetComponentInChildren<engine::ParticleSystem>()) burst->Play();
  }
  if (Battle_Hub* hub = Battle_Hub::Current(); hub && hub->Monster_Ctr)
    hub->Monster_Ctr->All_Attack(Att);
  if (Index % 2 == 0 && Sound_3_Manager::inst) Sound_3_Manager::inst->S3_Meteo_Explo();
  Invoke("ActiveOff", kImpactTime);
}

void Meteo::ActiveOff() {
  object().SetPosition(StartPos);
  Use = false;
  object().SetActive(false);
}
