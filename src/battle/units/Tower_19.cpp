/*
 * Keeps one skill shot and one skill burst per unit and reuses them instead of filling a pool.
 * CreatePools ties the shot to its unit and hides both objects; Start_Skill wakes the shot and
 * launches it, and SkillExplosion_Play wakes the burst at the point it is given.
 */
#include "battle/units/Tower_19.h"

#include "battle/board/Effect_Explosion.h"
#include "battle/monsters/Monster.h"
#include "battle/units/Bullet_Bill.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

void Tower_19::CreatePools() {
  Tower_Template::CreatePools();
  if (SkillBullet) {
    if (auto* shot = SkillBullet->GetComponent<Bullet_Bill>()) {
      // The shot keeps its owner under two fields, and both have to name this unit before the
      // first launch.
      shot->Parents = this;
      shot->MyParents = this;
    }
    SkillBullet->SetActive(false);
  }
  if (SkillExplosion) SkillExplosion->SetActive(false);
}

void Tower_19::ExplosionEffect_Play(glm::vec3 pos) {
  PlayFrom(Explosion_List, pos, Att, true);
}

void Tower_19::Start_Skill() {
  StartSkill();
  SetSkillAbility();
  SetSkillAtt();
  Target = SetTarget();
  Monster* target = Target.Get();
  if (!target || !SkillBullet) return;
  SkillBullet->SetActive(true);
  if (auto* trail = SkillBullet->GetComponent<engine::ParticleSystem>()) trail->Play();
  if (auto* shot = SkillBullet->GetComponent<Bullet_Bill>()) {
    // The payout is set before the launch, so the shot already carries it when it sets off.
    shot->Gold = Ability_Skill;
    shot->SetTarget(object().Position(), *target, Att_Skill);
  }
}

void Tower_19::SkillExplosion_Play(glm::vec3 pos) {
  if (!SkillExplosion) return;
  SkillExplosion->SetActive(true);
  if (auto* burst = SkillExplosion->GetComponent<engine::ParticleSystem>()) burst->Play();
  if (auto* effect = SkillExplosion->GetComponent<Effect_Explosion>()) effect->StartEffect(pos);
}
