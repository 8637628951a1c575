/*
 * Hands the skill to the board's unit controller and the sound to the sound manager, doing nothing
 * when either is absent.
 */
#include "battle/bosses/Boss_2_1.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Sound_1_Manager.h"

Boss_2_1::Boss_2_1() : Stage_Boss(Boss_Traits{}) {}

void Boss_2_1::CastSkill() {
  if (Battle_Hub* hub = Hub())
    if (hub->Tower_Ctr) hub->Tower_Ctr->All_DestroyNewTower();
}

void Boss_2_1::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_2_1_Skill();
}
