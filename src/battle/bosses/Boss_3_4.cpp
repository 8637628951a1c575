/*
 * Swaps a hit's damage for a fixed loss while the window opened by the skill is running. GetDemage
 * then applies the loss itself and ignores the hit's other effects, while GetDemagePass only
 * replaces the number and leaves the rest to the base class. A per-frame routine closes the window
 * and restarts the skill countdown.
 */
#include "battle/bosses/Boss_3_4.h"

#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

Boss_3_4::Boss_3_4() : Stage_Boss(Boss_Traits{}) {}

void Boss_3_4::UseSkill_1() {
  // The clip's end and the window's end restart the countdown; the moment opens the window.
  PauseAttackWait();
  bSkill = false;
  StartEqulityTime();
}

void Boss_3_4::StartEqulityTime() {
  if (BattleEnded()) return;
  if (Ps_Active) Ps_Active->Play();
  // A renewed window restarts the one countdown rather than draining it twice as fast.
  StopRoutine(Cor_EqualityTimer);
  Cor_EqualityTimer = StartRoutine(Cor_EqulityTime());
}

engine::Routine Boss_3_4::Cor_EqulityTime() {
  // Set, not added to: a renewal with 4 s left gives 10 s again, not 14.
  Equality_Timer = kWindowTime;
  bEquality = true;
  while (Equality_Timer > 0.0f) {
    co_await engine::NextFrame();
    Equality_Timer -= world().time().delta;
  }
  StopActive();
  bEquality = false;
  StartSkillTimer();
}

void Boss_3_4::StopActive() {
  if (!Ps_Active) return;
  Ps_Active->Stop();
  Ps_Active->Clear();
}

void Boss_3_4::OnNewLife() {
  bEquality = false;
  StopActive();
}

void Boss_3_4::GetDemage(float damage, bool slow, bool stun, bool knockback, bool tick,
                         bool panic) {
  if (!bEquality) {
    Stage_Boss::GetDemage(damage, slow, stun, knockback, tick, panic);
    return;
  }
  // This branch does not reach the base class, so it does the dead check, gauge, flash, number and
  // death itself.
  if (State == Monster_State::State_Dead) return;
  ShowGauge(true);
  // From 1000 health, 33 hits leave 10 and the 34th leaves -20, which is why the test below is for
  // zero or less.
  Hp -= kFixedLoss;
  FlashBody();
  ShowNumber(kFixedLoss, false);
  Sum_Hp();
  if (Hp <= 0.0f) {
    SetMonsterState(Monster_State::State_Dead);
    InScreen = false;
  }
}

void Boss_3_4::GetDemagePass(bool Pass, float damage, bool slow, bool stun, bool knockback,
                             bool tick, bool panic) {
  Stage_Boss::GetDemagePass(Pass, bEquality ? kFixedLoss : damage, slow, stun, knockback, tick,
                            panic);
}

void Boss_3_4::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_3_4_Skill();
}
