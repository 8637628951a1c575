/*
 * Plays the skill's effect and sound, then has the board raise the gauges around the unit's own
 * tile; the ability is cut first, so 2.8 adds 2.
 */
#include "battle/units/Tower_30.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/flow/Sound_3_Manager.h"
#include "engine/particles/ParticleSystem.h"

void Tower_30::Start_Skill() {
  StartSkill();
  if (Ps_SkillEffect) Ps_SkillEffect->Play();
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_MuMu_Skill();
  if (Tile_Ctr* board = Hub().Tile_Ctr.Get())
    board->Cross_CountBuff(Zone_Index, Tile_Index,
                           static_cast<float>(static_cast<int>(Ability_Skill)));
}
