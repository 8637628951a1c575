/*
 * Homes a shot on one monster and settles it on contact. Launch books the damage, OnFrame steers
 * until the target is lost, and a touch by that target deals Att, then returns the shot to its
 * idle state.
 */
#include "battle/board/Bullet_Ice.h"

#include "battle/board/Tower.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"

void Bullet_Ice::Init() {
  TargetName.clear();
  Target.Reset();
  Target_Pos.Reset();
  object().SetPosition(glm::vec3(0.0f));
  Use = false;
  object().SetActive(false);
}

void Bullet_Ice::SetTarget(glm::vec3 pos, Monster& target, float att) {
  Launch(pos, target, att);
}

void Bullet_Ice::OnFrame() {
  if (!Use) return;
  if (TargetLost()) {
    DistroyBullet();
    return;
  }
  FollowTarget();
}

void Bullet_Ice::OnTriggerEnter(engine::Collider& other) {
  Monster* monster = HitTarget(other);
  if (!monster) return;
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Monster_Hit();
  monster->GetDemage(Att);
  if (Tower* owner = MyParents.Get()) owner->ExplosionEffect_Play(object().Position());
  // Comes last because it moves the shot to the origin, and the impact effect needs the place of
  // the hit.
  Init();
}
