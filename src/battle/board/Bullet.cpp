#include "battle/board/Bullet.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tower.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace {
// Homing time when no battle is loaded (a projectile on a bench).
constexpr float kDefaultFollowTime = 0.6f;
}  // namespace

void Bullet::Launch(glm::vec3 pos, Monster& target, float att) {
  object().SetPosition(pos);
  Use = true;
  Att = att;
  Aim(target);
  target.GetCheckDamage(Att);
}

void Bullet::Aim(Monster& target) {
  Target = &target;
  // A monster template without a separate body is homed on at its own position.
  Target_Pos =
      target.BodyObject ? target.BodyObject : engine::Handle<engine::Object>(&target.object());
  TargetName = target.object().Name();
  if (auto* collider = object().GetComponent<engine::Collider>())
    collider->SetSolePartner(&target.object());
}

void Bullet::DistroyBullet() {
  if (Tower* owner = MyParents.Get()) owner->ExplosionEffect_Play(object().Position());
  Distroy_NonTarget();
}

void Bullet::Distroy_NonTarget() {
  TargetName.clear();
  object().SetPosition(glm::vec3(0.0f));
  Use = false;
  object().SetActive(false);
}

bool Bullet::IsTargetHit(const engine::Object& touched) const {
  // By identity only: pooled monsters share object names, so a name would let a shot strike a
  // stranger, and a recycled monster is a new target for a shot launched at its last life.
  const Monster* target = Target.Get();
  return Use && target && &target->object() == &touched;
}

bool Bullet::TargetLost() const {
  const Monster* target = Target.Get();
  return !target || !target->InScreen;
}

void Bullet::FollowTarget() {
  const Battle_Hub* hub = Battle_Hub::Current();
  FollowTarget(hub ? hub->Rules().Bullet_Follow_Time : kDefaultFollowTime);
}

void Bullet::FollowTarget(float time) {
  engine::Object* body = Target_Pos.Get();
  if (!body) {
    if (const Monster* target = Target.Get()) body = &target->object();
  }
  if (body) engine::tween::Follow(object(), body->Position(), time);
}

Monster* Bullet::HitTarget(engine::Collider& other) {
  if (!IsTargetHit(other.object())) return nullptr;
  return Target.Get();
}
