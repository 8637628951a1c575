/*
 * Supplies the boss's traits, its sound and its skill, which leaves the range cut and its duration
 * to Tower_Ctr.
 */
#include "battle/bosses/Boss_1_2.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Sound_1_Manager.h"

namespace {
Boss_Traits Traits_1_2() {
  Boss_Traits traits;
  traits.countdown = Countdown_Start::kContinue;
  traits.skill_keeps_wait = true;
  traits.percent_booking_number = true;
  return traits;
}
}  // namespace

Boss_1_2::Boss_1_2() : Stage_Boss(Traits_1_2()) {}

void Boss_1_2::CastSkill() {
  // Without a hub or a Tower_Ctr the skill has no effect on the units.
  if (Battle_Hub* hub = Hub())
    if (hub->Tower_Ctr) hub->Tower_Ctr->Range_Change(kCutTime);
}

void Boss_1_2::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_1_2_Skill();
}
