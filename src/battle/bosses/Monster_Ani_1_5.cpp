/*
 * Passes the figure's clip events to the boss in Parents and adds the skill's effects.
 * Play_Skill_Effect starts the summon effect and casts in the same call, and the effect is stopped
 * when the ReturnMove event comes.
 */
#include "battle/bosses/Monster_Ani_1_5.h"

#include "battle/flow/EtcEffect_Ctr.h"
#include "battle/monsters/Monster.h"
#include "engine/particles/ParticleSystem.h"

ENGINE_METHOD_TABLE(Monster_Ani_1_5, engine::Component, {"AttGoal", &Monster_Ani_1_5::AttGoal},
                    {"ReturnMove", &Monster_Ani_1_5::ReturnMove},
                    {"UseSkill_1", &Monster_Ani_1_5::UseSkill_1},
                    {"StartAttTimer", &Monster_Ani_1_5::StartAttTimer},
                    {"Play_SkillReady_Effect", &Monster_Ani_1_5::Play_SkillReady_Effect},
                    {"Play_Skill_Effect", &Monster_Ani_1_5::Play_Skill_Effect})

void Monster_Ani_1_5::AttGoal() {
  if (Parents) Parents->AttGoal();
}

void Monster_Ani_1_5::ReturnMove() {
  // Stopped before the boss is told to walk on, and even if the boss is gone.
  if (EtcEffect_Ctr* effects = EtcEffect_Ctr::inst.Get()) effects->EffectStop(kSummonEffect);
  if (Parents) Parents->ReturnMove();
}

void Monster_Ani_1_5::UseSkill_1() {
  if (Parents) Parents->UseSkill_1();
}

void Monster_Ani_1_5::StartAttTimer() {
  if (Parents) Parents->StartAttTimer();
}

void Monster_Ani_1_5::Play_SkillReady_Effect() {
  if (Ps_SkillReady) Ps_SkillReady->Play();
}

void Monster_Ani_1_5::Play_Skill_Effect() {
  // Pos has to be set before this event, since it is read here and not followed afterwards.
  if (EtcEffect_Ctr* effects = EtcEffect_Ctr::inst.Get()) effects->EffectPlay(Pos, kSummonEffect);
  UseSkill_1();
}
