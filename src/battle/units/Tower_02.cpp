/*
 * Lays one reusable smoke object at the target's position when the skill starts. OnStart moves
 * that object out from under the unit, so OnDestroyed has to remove it separately.
 */
#include "battle/units/Tower_02.h"

#include "battle/Battle_Hub.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/units/Tower_2_Skill.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

void Tower_02::OnStart() {
  Tower_Template::OnStart();
  // The smoke stays where it was laid when the unit moves on.
  if (Skill_Bullet) Skill_Bullet->SetParent(object().Parent(), true);
}

void Tower_02::OnDestroyed() {
  if (engine::Object* smoke = Skill_Bullet.Get(); smoke && smoke->Parent() != &object())
    world().Destroy(*smoke);
  Tower_Template::OnDestroyed();
}

void Tower_02::Start_Skill() {
  StartSkill();
  if (Ps_Skill) Ps_Skill->Play();
  SetSkillAtt();
  SetSkillAbility();
  Monster* target = Target.Get();
  // Without a target no smoke is laid, although StartSkill has already run and the unit's
  // particles have been started.
  if (!target || !Skill_Bullet) return;
  Animate("Shot");
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get();
      sound && Hub().Rules().Unit_Skill_Sounds)
    sound->S3_Neon_Skill();
  Skill_Bullet->SetActive(true);
  if (auto* smoke = Skill_Bullet->GetComponent<Tower_2_Skill>())
    smoke->Start_Smoke(target->object().Position(), Att_Skill, Ability_Skill);
}
