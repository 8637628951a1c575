#include "battle/units/Tower_09.h"

#include "battle/flow/Sound_3_Manager.h"
#include "core/records/Tower_Info.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

void Tower_09::SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                       int star, int deckidx, bool change) {
  SkillSpeed = 1.0f;
  Tower_Template::SetType(info, tileidx, zoneindex, pos, star, deckidx, change);
}

void Tower_09::SetSpeed() {
  // The base leaves a boss's fixed interval alone, and so does the burst.
  if (Fixed_Speed_Timer > 0.0f || !Info) {
    Tower_Template::SetSpeed();
    return;
  }
  // The burst multiplies in beside the neighbour's factor, so that the base's formula and its
  // panel refresh see the final interval.
  const float buff = Buff_Speed_Value;
  Buff_Speed_Value = buff * SkillSpeed;
  Tower_Template::SetSpeed();
  Buff_Speed_Value = buff;
}

void Tower_09::Start_Skill() {
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Jay_Skill();
  StartSkill();
  if (Ps_SkillEffect) Ps_SkillEffect->Play();
  SetSkillAbility();
  // Only the skill speeds the unit up; reading its figures for the panel never does.
  if (Ability_Skill > 0.0f) SkillSpeed = 1.0f / Ability_Skill;
  SetSpeed();
  StartRoutine(Cor_SkillTimer());
}

engine::Routine Tower_09::Cor_SkillTimer() {
  float left = kBurstSeconds;
  while (left >= 0.0f) {
    bSkillTime = true;
    left -= world().time().delta;
    co_await engine::EndOfFrame();
  }
  bSkillTime = false;
  SkillSpeed = 1.0f;
  if (Ps_SkillEffect) Ps_SkillEffect->Stop();
  SetSpeed();
}
