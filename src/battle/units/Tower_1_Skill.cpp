/*
 * Moves a pooled shot through launch, flight, and hit or loss. SetTarget launches it, OnFrame
 * steers it and OnTriggerEnter deals the damage, after which Init parks it and UseOff frees it
 * later. An empty TargetName marks a parked shot, while Use stays set until the delay is over.
 */
#include "battle/units/Tower_1_Skill.h"

#include "battle/monsters/Monster.h"
#include "battle/units/Tower_01.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

// Invoke and CancelInvoke find the method by this text, so it must match the name they pass.
ENGINE_METHOD_TABLE(Tower_1_Skill, Bullet, {"UseOff", &Tower_1_Skill::UseOff})

void Tower_1_Skill::Init() {
  TargetName.clear();
  object().SetLocalPosition(glm::vec3(0.0f));
  if (auto* trail = object().GetComponentInChildren<engine::ParticleSystem>(true))
    trail->Stop(engine::ParticleSystem::StopMode::kClear);
  Invoke("UseOff", kReuseDelay);
}

void Tower_1_Skill::UseOff() {
  Use = false;
  object().SetActive(false);
}

void Tower_1_Skill::SetTarget(glm::vec3 pos, Monster& target, float att) {
  // A release still pending from the last hit would otherwise switch the shot off in mid-flight.
  CancelInvoke("UseOff");
  Launch(pos, target, att);
  if (auto* trail = object().GetComponentInChildren<engine::ParticleSystem>(true)) trail->Play();
}

void Tower_1_Skill::OnFrame() {
  if (!Use || TargetName.empty()) return;
  if (TargetLost()) {
    if (Tower_01* owner = Parents.Get()) owner->ExplosionEffect_Play(object().Position());
    CancelInvoke("UseOff");
    Distroy_NonTarget();
    return;
  }
  FollowTarget(kFollowTime);
}

void Tower_1_Skill::OnTriggerEnter(engine::Collider& other) {
  if (TargetName.empty()) return;  // back at the owner, waiting to be reused
  Monster* monster = HitTarget(other);
  if (!monster) return;
  monster->GetDemage(Att);
  // The burst comes before Init, which moves the shot back to its local origin and would lose the
  // point of impact.
  if (Tower_01* owner = Parents.Get()) owner->ExplosionSkillEffect_Play(object().Position());
  Init();
}
