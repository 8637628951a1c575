#include "battle/units/skills/Homing_Shot.h"

#include "battle/board/Tower.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void Homing_Shot::Init() {
  TargetName.clear();
  object().SetLocalPosition(glm::vec3(0.0f));
  Use = false;
  object().SetActive(false);
}

void Homing_Shot::SetTarget(glm::vec3 pos, Monster& target, float att) {
  object().SetPosition(pos);
  Use = true;
  Att = att;
  Target = &target;
  Target_Pos =
      target.BodyObject ? target.BodyObject : engine::Handle<engine::Object>(&target.object());
  TargetName = target.object().Name();
  Book(target);
}

void Homing_Shot::Book(Monster& target) {
  target.GetCheckDamage(Att);
}

void Homing_Shot::OnFrame() {
  if (!Use) return;
  // Moves first, then asks whether the target is still on the field.
  if (follow_time_ <= 0.0f) {
    FollowTarget();
  } else if (engine::Object* body = Target_Pos.Get()) {
    engine::tween::Follow(object(), body->Position(), follow_time_);
  }
  if (TargetLost()) DistroyBullet();
}

void Homing_Shot::OnTriggerEnter(engine::Collider& other) {
  if (Monster* monster = HitTarget(other)) OnHit(*monster);
}

void Homing_Shot::OnHit(Monster& target) {
  target.GetDemage(Att);
  if (Tower* owner = MyParents.Get()) owner->ExplosionEffect_Play(object().Position());
  Init();
}
