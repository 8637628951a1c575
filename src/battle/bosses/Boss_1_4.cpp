/*
 * Supplies the boss's traits, its sound and a capped self-heal, which a clip can also call by
 * name.
 */
#include "battle/bosses/Boss_1_4.h"

#include <algorithm>
#include "battle/flow/Sound_1_Manager.h"

namespace {
Boss_Traits Traits_1_4() {
  Boss_Traits traits;
  traits.countdown = Countdown_Start::kContinue;
  traits.skill_keeps_wait = true;
  traits.freeze_holds_countdown = false;
  traits.knockback_holds_countdown = false;
  traits.percent_booking_number = true;
  return traits;
}
}  // namespace

ENGINE_METHOD_TABLE(Boss_1_4, Stage_Boss, {"HealHp", &Boss_1_4::HealHp})

Boss_1_4::Boss_1_4() : Stage_Boss(Traits_1_4()) {}

void Boss_1_4::HealHp() {
  // With TotalHp 1000, 500 becomes 600, while 950 stops at 1000 instead of reaching 1050.
  Hp = std::min(TotalHp, Hp + TotalHp * kHealShare);
  Sum_Hp();
}

void Boss_1_4::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_1_4_Skill();
}
