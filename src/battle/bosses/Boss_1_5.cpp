/*
 * Drives a boss that summons monsters ahead of itself on its own route. Start_Skill gives the body
 * the summoning spot, UseSkill_1 asks Monster_Ctr for the monsters, and DeadMonster ends the
 * summoning, its effect and the boss's music.
 */
#include "battle/bosses/Boss_1_5.h"

#include "battle/Battle_Hub.h"
#include "battle/bosses/Monster_Ani_1_5.h"
#include "battle/flow/BGM_Manager.h"
#include "battle/flow/EtcEffect_Ctr.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/core/Object.h"

namespace {
Boss_Traits Traits_1_5() {
  Boss_Traits traits;
  traits.countdown = Countdown_Start::kContinue;
  traits.skill_keeps_wait = true;
  traits.freeze_holds_countdown = false;
  traits.knockback_holds_countdown = false;
  traits.percent_booking_number = true;
  return traits;
}
}  // namespace

Boss_1_5::Boss_1_5() : Stage_Boss(Traits_1_5()) {}

glm::vec3 Boss_1_5::SummonSpot() const {
  // Worked out from the current position and Dir on each call, so the spot moves with the boss.
  return object().Position() + kSpotAhead * Dir;
}

void Boss_1_5::Start_Skill() {
  Stage_Boss::Start_Skill();
  if (Monster_Body) Monster_Body->Pos = SummonSpot();
}

void Boss_1_5::UseSkill_1() {
  // The skill goes on until the clip ends: bSkill stays set and the state stays the skill's.
  Arrive = false;
  // Restarted before the hub is looked up, so the timer runs even if nothing can be summoned.
  StartSkillTimer();
  if (Battle_Hub* hub = Hub())
    if (hub->Monster_Ctr)
      hub->Monster_Ctr->SummonMonsterLoad(kSummons, Path, PathIdx, SummonSpot());
}

void Boss_1_5::DeadMonster() {
  // A summoning still under way is stopped first, so it does not outlast the boss.
  if (Battle_Hub* hub = Hub())
    if (hub->Monster_Ctr) hub->Monster_Ctr->StopSummonMonster();
  if (EtcEffect_Ctr* effects = EtcEffect_Ctr::inst.Get())
    effects->EffectStop(Monster_Ani_1_5::kSummonEffect);
  Stage_Boss::DeadMonster();
  if (BGM_Manager* music = BGM_Manager::inst.Get()) music->Play_Ingame_Return_BGM();
}

void Boss_1_5::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_1_5_Skill();
}
