/*
 * Works in two halves: Start_Skill switches on the one reused shot object and sends it to a random
 * point, and SetSkill, run on landing, makes a new cloud there.
 */
#include "battle/units/Tower_27.h"

#include "battle/Battle_Hub.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/units/Sael_Skill.h"
#include "battle/units/Sael_SkillShot.h"
#include "core/records/Tower_Info.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

void Tower_27::OnStart() {
  Tower_Template::OnStart();
  Trans_Etc = FindEtc();
}

void Tower_27::Start_Skill() {
  StartSkill();
  Animate("Shot");
  SetSkillShot();
}

void Tower_27::SetSkillShot() {
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Seal_SkillShot();
  const glm::vec3 goal = Hub().Get_RandomPos();
  if (!SkillShot) return;
  SkillShot->SetActive(true);
  if (auto* trail = SkillShot->GetComponent<engine::ParticleSystem>()) trail->Play();
  if (auto* shot = SkillShot->GetComponent<Sael_SkillShot>()) shot->ShotSkillShot(goal);
}

void Tower_27::SetSkill(glm::vec3 pos) {
  // The figures are reckoned on landing, not at launch, so a level gained during the flight still
  // counts.
  SetSkillAtt();
  SetSkillAbility();
  engine::Object* cloud = MakeSkillObject(Pre_Skill, Trans_Etc.Get());
  // An empty template makes no cloud, and the skill then ends without one.
  if (auto* sael = cloud ? cloud->GetComponent<Sael_Skill>() : nullptr)
    sael->StartCloud(pos, Att_Skill, Ability_Skill);
}
