/*
 * Pushes monsters back with a gust sized by the unit's own range. CreatePools gives the gust its
 * owner, and Start_Skill refreshes attack and radius before handing them over.
 */
#include "battle/units/Tower_03.h"

#include "battle/Battle_Hub.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/units/Tower_3_Skill.h"
#include "core/records/Tower_Info.h"

void Tower_03::CreatePools() {
  Tower_Template::CreatePools();
  if (Skill_Bullet)
    if (auto* gust = Skill_Bullet->GetComponent<Tower_3_Skill>()) gust->MyParents = this;
}

void Tower_03::SetSkillAbility() {
  // Refreshes fRange first, so that the gust's radius follows the current range.
  SetRange();
  Ability_Skill = fRange;
}

void Tower_03::Start_Skill() {
  StartSkill();
  SetSkillAtt();
  SetSkillAbility();
  if (!Target || !Skill_Bullet) return;
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Feng_Skill();
  Animate("Shot");
  Skill_Bullet->SetActive(true);
  if (auto* gust = Skill_Bullet->GetComponent<Tower_3_Skill>())
    gust->KnockBack_Monster(Ability_Skill, Att_Skill);
}
