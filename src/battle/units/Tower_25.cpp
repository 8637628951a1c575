/*
 * Hands the skill over to the shared skill controller, which is asked for its meteors at placement
 * and started with this unit's skill attack.
 */
#include "battle/units/Tower_25.h"

#include "battle/board/Skill_Ctr.h"

void Tower_25::SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                       int star, int deckidx, bool change) {
  Tower_Template::SetType(info, tileidx, zoneindex, pos, star, deckidx, change);
  if (Skill_Ctr* skills = Skill_Ctr::inst.Get()) skills->DefultCreate_Meteo();
}

void Tower_25::Start_Skill() {
  StartSkill();
  SetSkillAtt();
  Animate("Shot");
  // The whole skill attack is passed on; no share per meteor is taken here.
  if (Skill_Ctr* skills = Skill_Ctr::inst.Get()) skills->StartMeteo(Att_Skill);
}
