/*
 * Flies a shot at one monster: SetTarget launches it, OnFrame steers it, and the flight ends
 * through Init on a strike or a lost target.
 */
#include "battle/units/skills/Homing_Shot.h"

#include "battle/board/Tower.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

void Homing_Shot::Init() {
  Rest();
  TargetName.clear();
  Use = false;
  object().SetActive(false);
}

void Homing_Shot::Rest() {
  object().SetLocalPosition(glm::vec3(0.0f));
}

void Homing_Shot::SetTarget(glm::vec3 pos, Monster& target, float att) {
  object().SetPosition(pos);
  Use = true;
  Att = att;
  Aim(target);
  if (books_damage_) target.GetCheckDamage(att);
}

void Homing_Shot::OnFrame() {
  if (!Use) return;
  // The follow move is reissued each frame because the body keeps moving.
  if (engine::Object* body = Target_Pos.Get())
    engine::tween::Follow(object(), body->Position(), follow_time_);
  if (TargetLost()) {
    if (Tower* owner = MyParents.Get()) owner->ExplosionEffect_Play(object().Position());
    Init();
  }
}

void Homing_Shot::OnTriggerEnter(engine::Collider& other) {
  Monster* monster = HitTarget(other);
  if (!monster) return;
  monster->GetDemage(Att, false, false, false, false, false);
  // Struck must run before Init, which moves the shot to its resting place and would lose the
  // point of impact.
  Struck(*monster);
  Init();
}
