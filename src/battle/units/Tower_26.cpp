/*
 * Aims its skill at one monster and leaves the outcome to the sword object it creates under
 * Trans_Etc.
 */
#include "battle/units/Tower_26.h"

#include "battle/monsters/Monster.h"
#include "battle/units/Baron_Skill.h"
#include "engine/core/Object.h"

void Tower_26::OnStart() {
  Tower_Template::OnStart();
  Trans_Etc = FindEtc();
}

void Tower_26::Start_Skill() {
  StartSkill();
  SetSkillAtt();
  SetSkillAbility();
  Animate("Shot");
  Target = SetTarget();
  Monster* target = Target.Get();
  if (!target) return;
  engine::Object* sword = MakeSkillObject(Pre_Skill, Trans_Etc.Get());
  // The cast drops the fraction, so an ability of 12.7 counts as 12 percent.
  if (auto* baron = sword ? sword->GetComponent<Baron_Skill>() : nullptr)
    baron->ReadySword(*target, Att_Skill, static_cast<int>(Ability_Skill));
}
