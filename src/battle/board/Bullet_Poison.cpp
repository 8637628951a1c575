/*
 * Carries two strengths to one target: Att, which Launch books and the hit deals, and a poison
 * value that is kept here until contact. A lost target ends the flight with neither applied.
 */
#include "battle/board/Bullet_Poison.h"

#include "battle/board/Tower.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"

void Bullet_Poison::Init() {
  TargetName.clear();
  object().SetPosition(glm::vec3(0.0f));
  Use = false;
  object().SetActive(false);
}

void Bullet_Poison::SetTarget_Poison(glm::vec3 pos, Monster& target, float att, float poisondamge) {
  // Init leaves this value alone, so each launch has to overwrite what the previous flight
  // carried.
  PoisonDamage = poisondamge;
  Launch(pos, target, att);
}

void Bullet_Poison::OnFrame() {
  if (!Use) return;
  if (TargetLost()) {
    Distroy_NonTarget();
    return;
  }
  FollowTarget();
}

void Bullet_Poison::OnTriggerEnter(engine::Collider& other) {
  Monster* monster = HitTarget(other);
  if (!monster) return;
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Monster_Hit();
  monster->GetDemage(Att);
  monster->GetPoisonDamage(PoisonDamage);
  if (Tower* owner = MyParents.Get()) owner->ExplosionEffect_Play(object().Position());
  // The reset follows the effect, which reads the position it clears.
  Init();
}
