/*
 * Speeds up neighbouring units through the board's Cross_Buff. Ability_Skill is kept in percent
 * for that call and divided back for the panel.
 */
#include "battle/units/Tower_10.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/flow/Sound_3_Manager.h"
#include "engine/particles/ParticleSystem.h"

namespace {
constexpr float kPercent = 100.0f;
}  // namespace

void Tower_10::SetSkillAbility() {
  Tower_Template::SetSkillAbility();
  // A card fraction of 0.25 becomes 25 here; SetInfoPanel divides by the same constant and shows
  // 0.25 again.
  Ability_Skill *= kPercent;
}

void Tower_10::SetInfoPanel() {
  if (!bSelect) return;
  SetAtt();
  SetSkillAtt();
  SetSkillAbility();
  ShowInfoPanel(Att, Att_Skill, Ability_Skill / kPercent);
}

void Tower_10::Start_Skill() {
  StartSkill();
  Animate("Shot");
  if (Skill_Effect) Skill_Effect->Play();
  SetSkillAbility();
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Veer_Skill();
  if (Tile_Ctr* board = Hub().Tile_Ctr.Get())
    board->Cross_Buff(Zone_Index, Tile_Index, kSpeedBuff, kBuffSeconds, Ability_Skill);
}
