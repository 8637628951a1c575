/*
 * Runs the plain homing shot from launch to reset. Once launched it steers every frame, and it
 * ends either on its target, with damage and the owner's impact effect, or quietly when the target
 * is lost.
 */
#include "battle/board/Bullet_Normal.h"

#include "battle/board/Tower.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

void Bullet_Normal::Init() {
  TargetName.clear();
  object().SetLocalPosition(glm::vec3(0.0f));
  UseOff();
}

void Bullet_Normal::SetTarget(glm::vec3 pos, Monster& target, float att) {
  if (auto* trail = object().GetComponent<engine::ParticleSystem>()) trail->Play();
  Launch(pos, target, att);
}

void Bullet_Normal::UseOff() {
  Use = false;
  object().SetActive(false);
}

void Bullet_Normal::OnFrame() {
  if (!Use) return;
  // Tested before steering, so a shot whose target is gone takes no further step.
  if (TargetLost()) {
    Distroy_NonTarget();
    return;
  }
  FollowTarget();
}

void Bullet_Normal::OnTriggerEnter(engine::Collider& other) {
  Monster* monster = HitTarget(other);
  if (!monster) return;
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Monster_Hit();
  monster->GetDemage(Att);
  if (Tower* owner = MyParents.Get()) owner->ExplosionEffect_Play(object().Position());
  // Clearing Use here makes HitTarget return null for later contacts, so one flight strikes once.
  Init();
}
