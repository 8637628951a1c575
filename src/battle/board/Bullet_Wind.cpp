/*
 * Flies a homing shot in a plain or a knock-back form. Both share the launch, the steering and the
 * hit; the Kockback flag, raised at launch, decides whether the hit also staggers the target.
 */
#include "battle/board/Bullet_Wind.h"

#include "battle/board/Tower.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"

void Bullet_Wind::Init() {
  TargetName.clear();
  Kockback = false;
  object().SetPosition(glm::vec3(0.0f));
  Use = false;
  object().SetActive(false);
}

void Bullet_Wind::SetTarget_Pass(glm::vec3 pos, Monster& target, float att) {
  // A pass shot is handled as a plain one here, so it too ends at its first hit.
  SetTarget(pos, target, att);
}

void Bullet_Wind::SetTarget(glm::vec3 pos, Monster& target, float att) {
  Launch(pos, target, att);
}

void Bullet_Wind::SetTarget_KnockBack(glm::vec3 pos, Monster& target, float att) {
  Launch(pos, target, att);
  Kockback = true;
}

void Bullet_Wind::OnFrame() {
  if (!Use) return;
  // With no body and no target left this does nothing, so it can run ahead of the check below.
  FollowTarget();
  if (TargetLost()) DistroyBullet();
}

void Bullet_Wind::OnTriggerEnter(engine::Collider& other) {
  Monster* monster = HitTarget(other);
  if (!monster) return;
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Monster_Hit();
  monster->GetDemage(Att);
  // No damage and no distance: the monster only pauses for its knock-back time.
  if (Kockback) monster->KnockbackMonster(0.0f, 0.0f);
  if (Tower* owner = MyParents.Get()) owner->ExplosionEffect_Play(object().Position());
  // Also lowers Kockback, so it must come after the flag is read above.
  Init();
}
