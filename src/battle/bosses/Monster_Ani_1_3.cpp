/*
 * Receives the clip events of the figure by method name and passes the usual ones to the boss in
 * Parents. The skill runs over two events: Play_SkillReady_Effect starts the glow, saves the
 * target's position and marks it, then Play_Skill_Effect swaps the marker for the strike at the
 * saved position and has the boss cast.
 */
#include "battle/bosses/Monster_Ani_1_3.h"

#include "battle/board/Tower.h"
#include "battle/flow/EtcEffect_Ctr.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

ENGINE_METHOD_TABLE(Monster_Ani_1_3, engine::Component, {"AttGoal", &Monster_Ani_1_3::AttGoal},
                    {"ReturnMove", &Monster_Ani_1_3::ReturnMove},
                    {"UseSkill_1", &Monster_Ani_1_3::UseSkill_1},
                    {"StartAttTimer", &Monster_Ani_1_3::StartAttTimer},
                    {"SetTargetPos", &Monster_Ani_1_3::SetTargetPos},
                    {"Play_SkillReady_Effect", &Monster_Ani_1_3::Play_SkillReady_Effect},
                    {"Play_Skill_Effect", &Monster_Ani_1_3::Play_Skill_Effect},
                    {"StopEffect", &Monster_Ani_1_3::StopEffect},
                    {"Destory_Effect", &Monster_Ani_1_3::Destory_Effect})

void Monster_Ani_1_3::AttGoal() {
  if (Parents) Parents->AttGoal();
}

void Monster_Ani_1_3::ReturnMove() {
  if (Parents) Parents->ReturnMove();
}

void Monster_Ani_1_3::UseSkill_1() {
  if (Parents) Parents->UseSkill_1();
}

void Monster_Ani_1_3::StartAttTimer() {
  if (Parents) Parents->StartAttTimer();
}

void Monster_Ani_1_3::SetTargetPos() {
  // Without a target the last saved position stays.
  if (Target) TargetPos = Target->object().Position();
}

void Monster_Ani_1_3::Play_SkillReady_Effect() {
  if (Ps_SkillReady) Ps_SkillReady->Play();
  if (!Target) return;
  SetTargetPos();
  if (EtcEffect_Ctr* effects = EtcEffect_Ctr::inst.Get())
    effects->EffectPlay(TargetPos, kMarkerEffect);
}

void Monster_Ani_1_3::Play_Skill_Effect() {
  StopEffect();
  if (EtcEffect_Ctr* effects = EtcEffect_Ctr::inst.Get()) {
    effects->EffectStop(kMarkerEffect);
    // Tests the pick, not Target, so the strike still plays at the saved spot when the unit has
    // left since.
    if (TowerIndex != -1) effects->EffectPlay(TargetPos, kStrikeEffect);
  }
  // Cast even with no pick or no effect list.
  UseSkill_1();
}

void Monster_Ani_1_3::StopEffect() {
  if (!Ps_SkillReady) return;
  Ps_SkillReady->Stop();
  Ps_SkillReady->Clear();
}
