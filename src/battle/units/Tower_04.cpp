/*
 * Throws a single reusable shard at the target. CreatePools ties the shard to the unit;
 * Start_Skill recomputes the figures and launches it from the unit's position.
 */
#include "battle/units/Tower_04.h"

#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/units/Tower_4_Skill.h"
#include "engine/particles/ParticleSystem.h"

void Tower_04::CreatePools() {
  Tower_Template::CreatePools();
  if (Skill_Bullet)
    if (auto* shard = Skill_Bullet->GetComponent<Tower_4_Skill>()) shard->MyParents = this;
}

void Tower_04::Start_Skill() {
  StartSkill();
  SetSkillAtt();
  SetSkillAbility();
  Monster* target = Target.Get();
  // With no target StartSkill has already run, but the sound, the animation and the shard are left
  // out.
  if (!target || !Skill_Bullet) return;
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Lay_Skill_Att();
  Animate("Shot");
  Skill_Bullet->SetActive(true);
  if (auto* sparkle = Skill_Bullet->GetComponentInChildren<engine::ParticleSystem>(true))
    sparkle->Play();
  if (auto* shard = Skill_Bullet->GetComponent<Tower_4_Skill>())
    shard->SetTarget_Stun(object().Position(), *target, Att_Skill, Ability_Skill);
}
