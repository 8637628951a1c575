/*
 * Flies a freezing shot that is live only while Use is set: SetTarget_Stun fills in target and
 * figures and sets it, OnFrame steers, and a hit in OnTriggerEnter freezes the monster and calls
 * Init to clear it for the next launch.
 */
#include "battle/units/Tower_4_Skill.h"

#include "battle/board/Tower.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"

void Tower_4_Skill::Init() {
  TargetName.clear();
  Target.Reset();
  object().SetPosition(glm::vec3(0.0f));
  Use = false;
  object().SetActive(false);
}

void Tower_4_Skill::SetTarget_Stun(glm::vec3 pos, Monster& target, float att, float timer) {
  object().SetPosition(pos);
  Use = true;
  Stun_Damage = att;
  Stun_Time = timer;
  Target = &target;
  Target_Pos =
      target.BodyObject ? target.BodyObject : engine::Handle<engine::Object>(&target.object());
  TargetName = target.object().Name();
  // The freeze books and deals its own damage on the hit, so the launch books nothing.
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Lay_Skill_Shot();
}

void Tower_4_Skill::OnFrame() {
  if (!Use) return;
  if (TargetLost()) {
    DistroyBullet();
    Target.Reset();
    return;
  }
  FollowTarget();
}

void Tower_4_Skill::OnTriggerEnter(engine::Collider& other) {
  Monster* monster = HitTarget(other);
  if (!monster) return;
  monster->FreezeMonster(Stun_Time, Stun_Damage);
  // The burst comes before Init, which moves the shot to the origin and would take the burst's
  // place with it.
  if (Tower* owner = MyParents.Get()) owner->ExplosionEffect_Play(object().Position());
  Init();
}
