/*
 * Plays plain impacts from the explosion pool and, as its skill, places a cloud object under
 * Trans_Etc, which OnStart has to look up first.
 */
#include "battle/units/Tower_18.h"

#include "battle/monsters/Monster.h"
#include "battle/units/SparkCloud.h"
#include "engine/core/Object.h"

void Tower_18::OnStart() {
  Tower_Template::OnStart();
  Trans_Etc = FindEtc();
}

void Tower_18::ExplosionEffect_Play(glm::vec3 pos) {
  PlayFrom(Explosion_List, pos, Att, true);
}

void Tower_18::Start_Skill() {
  StartSkill();
  Target = SetTarget();
  SetSkillAtt();
  SetSkillAbility();
  Monster* target = Target.Get();
  // StartSkill has run by now, so without a monster the skill has begun but no cloud appears.
  if (!target) return;
  engine::Object* cloud = MakeSkillObject(Skill_Cloud, Trans_Etc.Get());
  // The cloud gets a position and not the monster, so it is aimed at where the target stands now.
  if (auto* spark = cloud ? cloud->GetComponent<SparkCloud>() : nullptr)
    spark->StartCloud(target->object().Position(), Att_Skill, kCloudRange, Ability_Skill);
}
