/*
 * Forwards the skill's two constants, duration first and interval second, to the board's
 * controller; without a hub or controller the cast has no effect.
 */
#include "battle/bosses/Boss_2_2.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Sound_1_Manager.h"

Boss_2_2::Boss_2_2() : Stage_Boss(Boss_Traits{}) {}

void Boss_2_2::FixTowerSpeed() {
  if (Battle_Hub* hub = Hub())
    if (hub->Tower_Ctr) hub->Tower_Ctr->FixedTowerSpeed(kFixTime, kFixedInterval);
}

void Boss_2_2::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_2_2_Skill();
}
