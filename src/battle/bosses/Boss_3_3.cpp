#include "battle/bosses/Boss_3_3.h"

#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

Boss_3_3::Boss_3_3() : Stage_Boss(Boss_Traits{}) {}

void Boss_3_3::Start_Skill() {
  PauseAttackWait();
  Speed = kDashSpeed;
  bSkill = true;
  StartBoosterTimer();
  if (State != Monster_State::State_Move && State != Monster_State::State_Att) return;
  Stop_Freeze();
  Stop_Stun();
  SetMonsterState(Monster_State::State_Skill_1);
  PlaySkillSound();
}

void Boss_3_3::UseSkill_1() {
  // The dash is the skill; its moment only ends a goal-attack wait.
  PauseAttackWait();
}

void Boss_3_3::StartBoosterTimer() {
  if (BattleEnded()) return;
  // A renewed dash restarts the one booster rather than running a second beside it.
  StopBoosterTimer();
  Cor_BoosterTimer = StartRoutine(Cor_Booster_Timer());
}

void Boss_3_3::StopBoosterTimer() {
  StopRoutine(Cor_BoosterTimer);
}

engine::Routine Boss_3_3::Cor_Booster_Timer() {
  Booster_Timer = kDashTime;
  if (Ps_Booster) Ps_Booster->Play();
  while (Booster_Timer > 0.0f) {
    co_await engine::NextFrame();
    Booster_Timer -= world().time().delta;
  }
  if (Ps_Booster) Ps_Booster->Stop();
  bSkill = false;
  ReturnMove();
  Speed = kCrawlSpeed;
  StartSkillTimer();
}

void Boss_3_3::OnNewLife() {
  // A dash cut short by death does not carry into the next life; the crawl after one does.
  if (Speed == kDashSpeed) Speed = kCrawlSpeed;
}

void Boss_3_3::Init() {
  StopBoosterTimer();
  Stage_Boss::Init();
}

void Boss_3_3::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_3_3_Skill();
}
