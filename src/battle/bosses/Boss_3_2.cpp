/*
 * Opens a short window in which both damage entry points heal the boss instead of passing the hit
 * to the base class. UseSkill_1 raises the flag, and a per-frame routine lowers it and restarts
 * the skill countdown. A new life clears what an interrupted window left behind.
 */
#include "battle/bosses/Boss_3_2.h"

#include <algorithm>

#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

Boss_3_2::Boss_3_2() : Stage_Boss(Boss_Traits{}) {}

void Boss_3_2::UseSkill_1() {
  // The clip's end clears the skill and restarts the countdown; the moment only starts the absorb.
  PauseAttackWait();
  bAbsorb = true;
  StartChangeTimer();
}

void Boss_3_2::StartChangeTimer() {
  if (!BattleEnded()) StartRoutine(Change_Timer());
}

engine::Routine Boss_3_2::Change_Timer() {
  SorbTimer = kAbsorbTime;
  if (Ps_Active) Ps_Active->Play();
  while (SorbTimer > 0.0f) {
    co_await engine::NextFrame();
    SorbTimer -= world().time().delta;
  }
  if (Ps_Active) {
    Ps_Active->Stop();
    Ps_Active->Clear();
  }
  bAbsorb = false;
  StartSkillTimer();
}

void Boss_3_2::OnNewLife() {
  bAbsorb = false;
  if (Ps_Active) {
    Ps_Active->Stop();
    Ps_Active->Clear();
  }
}

bool Boss_3_2::Absorb() {
  // False sends the hit on to the normal handling, which also deals with a boss already dead.
  if (State == Monster_State::State_Dead || !bAbsorb) return false;
  ShowGauge(true);
  if (Ps_Heal) Ps_Heal->Play();
  // Capped at full health: with TotalHp 1000 a hit gives 15, so 990 becomes 1000, not 1005.
  Hp = std::min(TotalHp, Hp + kHealShare * TotalHp);
  Sum_Hp();
  return true;
}

void Boss_3_2::GetDemage(float damage, bool slow, bool stun, bool knockback, bool tick,
                         bool panic) {
  // An absorbed hit loses its slow, stun, knockback and panic along with its damage.
  if (!Absorb()) Stage_Boss::GetDemage(damage, slow, stun, knockback, tick, panic);
}

void Boss_3_2::GetDemagePass(bool Pass, float damage, bool slow, bool stun, bool knockback,
                             bool tick, bool panic) {
  if (!Absorb()) Stage_Boss::GetDemagePass(Pass, damage, slow, stun, knockback, tick, panic);
}

void Boss_3_2::PlaySkillSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Boss_3_2_Skill();
}
