/*
 * Runs a skill in two stages: Start_Skill picks and marks a unit, and CastSkill later destroys
 * that same unit. The handle in Marked carries the choice between them, and Monster_Body gets a
 * copy for its own use.
 */
#include "battle/bosses/Boss_1_3.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/bosses/Monster_Ani_1_3.h"
#include "battle/flow/EtcEffect_Ctr.h"
#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/Object.h"

namespace {
Boss_Traits Traits_1_3() {
  Boss_Traits traits;
  traits.countdown = Countdown_Start::kContinue;
  traits.skill_keeps_wait = true;
  traits.knockback_holds_countdown = false;
  traits.percent_booking_number = true;
  return traits;
}
}  // namespace

Boss_1_3::Boss_1_3() : Stage_Boss(Traits_1_3()) {}

void Boss_1_3::Start_Skill() {
  Battle_Hub* hub = Hub();
  ::Tower_Ctr* towers = hub ? hub->Tower_Ctr.Get() : nullptr;
  TowerIndex = towers ? towers->PickRandomTower() : -1;
  // The index is good only for this moment, so the handle is what CastSkill relies on; an empty
  // board leaves it empty.
  Marked = TowerIndex >= 0 ? towers->Tower_List[TowerIndex] : engine::Handle<Tower>{};
  if (Monster_Body) {
    Monster_Body->TowerIndex = TowerIndex;
    Monster_Body->Target = Marked;
  }
  // Runs last, so the body already has its target when the base starts the skill.
  Stage_Boss::Start_Skill();
}

void Boss_1_3::CastSkill() {
  Battle_Hub* hub = Hub();
  ::Tower_Ctr* towers = hub ? hub->Tower_Ctr.Get() : nullptr;
  if (!towers || !Marked) return;
  // The marked unit, wherever it stands in the list now.
  for (size_t i = 0; i < towers->Tower_List.size(); ++i) {
    // A unit picked at position 4 is found at 3 if one ahead of it has been removed since.
    if (towers->Tower_List[i].Get() != Marked.Get()) continue;
    if (EtcEffect_Ctr* effects = EtcEffect_Ctr::inst.Get())
      effects->EffectPlay(Marked->object().Position(), kDestroyEffect);
    // The effect reads the unit's position, so it is played before this call. The loop ends right
    // after it, as the list may have changed.
    towers->DestoryTower(static_cast<int>(i));
    return;
  }
}

void Boss_1_3::DeadMonster() {
  if (Monster_Body) Monster_Body->StopEffect();
  Stage_Boss::DeadMonster();
}

void Boss_1_3::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_1_3_Skill();
}
