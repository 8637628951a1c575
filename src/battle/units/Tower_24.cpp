/*
 * Carries out the skill in two halves joined by a flight. Start_Skill sends the reusable SkillShot
 * object to a random point, and SetSkill, called at the landing, has the shared skill controller
 * set a rock there. SetType asks that controller for the rocks beforehand.
 */
#include "battle/units/Tower_24.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/units/Kail_SkillShot.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

void Tower_24::OnStart() {
  Tower_Template::OnStart();
  Trans_Etc = FindEtc();
}

void Tower_24::SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                       int star, int deckidx, bool change) {
  Tower_Template::SetType(info, tileidx, zoneindex, pos, star, deckidx, change);
  if (Skill_Ctr* skills = Skill_Ctr::inst.Get()) skills->DefultCreate_Rock();
}

void Tower_24::Start_Skill() {
  StartSkill();
  Animate("Shot");
  SetSkillShot();
}

void Tower_24::SetSkillShot() {
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Kali_SkillFire();
  const glm::vec3 goal = Hub().Get_RandomPos();
  if (!SkillShot) return;
  SkillShot->SetActive(true);
  if (auto* trail = SkillShot->GetComponent<engine::ParticleSystem>()) trail->Play();
  if (auto* shot = SkillShot->GetComponent<Kail_SkillShot>()) shot->ShotSkillShot(goal);
}

void Tower_24::SetSkill(glm::vec3 pos) {
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Kali_SkillSet();
  // The ability is reckoned at the landing, so a star gained while the stone flies already
  // lengthens this rock's stand.
  SetSkillAbility();
  if (Skill_Ctr* skills = Skill_Ctr::inst.Get()) skills->Set_Rock(pos, Ability_Skill);
}
