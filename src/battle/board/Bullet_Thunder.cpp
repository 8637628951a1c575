/*
 * Homes on a monster and, on contact, deals the damage before handing the rest to the owning unit,
 * which plays both the chain and the impact effect. The shot then resets itself.
 */
#include "battle/board/Bullet_Thunder.h"

#include "battle/board/Tower.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"

void Bullet_Thunder::Init() {
  TargetName.clear();
  object().SetPosition(glm::vec3(0.0f));
  Use = false;
  object().SetActive(false);
}

void Bullet_Thunder::SetTarget(glm::vec3 pos, Monster& target, float att) {
  Launch(pos, target, att);
}

void Bullet_Thunder::OnFrame() {
  if (!Use) return;
  if (TargetLost()) {
    Distroy_NonTarget();
    return;
  }
  FollowTarget();
}

void Bullet_Thunder::OnTriggerEnter(engine::Collider& other) {
  Monster* monster = HitTarget(other);
  if (!monster) return;
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Monster_Hit();
  monster->GetDemage(Att);
  // A shot whose owner is gone still deals its damage; just the chain and the burst are skipped.
  if (Tower* owner = MyParents.Get()) {
    owner->ChaingLight_Play();
    owner->ExplosionEffect_Play(object().Position());
  }
  Init();
}
