/*
 * Turns named clip events into calls on the owning monster and on its skill particles; an unset
 * handle just skips its own call.
 */
#include "battle/monsters/Monster_Animation.h"

#include "battle/monsters/Monster.h"
#include "engine/particles/ParticleSystem.h"

// Clips find these methods by string, so a key must keep matching the event name in the clip.
ENGINE_METHOD_TABLE(Monster_Animation, engine::Component, {"AttGoal", &Monster_Animation::AttGoal},
                    {"ReturnMove", &Monster_Animation::ReturnMove},
                    {"UseSkill_1", &Monster_Animation::UseSkill_1},
                    {"StartAttTimer", &Monster_Animation::StartAttTimer},
                    {"Play_SkillReady_Effect", &Monster_Animation::Play_SkillReady_Effect},
                    {"Play_Skill_Effect", &Monster_Animation::Play_Skill_Effect})

void Monster_Animation::AttGoal() {
  if (Parents) Parents->AttGoal();
}

void Monster_Animation::ReturnMove() {
  if (Parents) Parents->ReturnMove();
}

void Monster_Animation::UseSkill_1() {
  if (Parents) Parents->UseSkill_1();
}

void Monster_Animation::StartAttTimer() {
  if (Parents) Parents->StartAttTimer();
}

void Monster_Animation::Play_SkillReady_Effect() {
  if (Ps_SkillReady) Ps_SkillReady->Play();
}

void Monster_Animation::Play_Skill_Effect() {
  if (Ps_SkillReady) {
    Ps_SkillReady->Stop();
    Ps_SkillReady->Clear();
  }
  if (Ps_SkillEffect) Ps_SkillEffect->Play();
  // The skill takes effect here, after the ready effect is cleared, even when no particles are
  // set.
  UseSkill_1();
}
