#pragma once
// The second boss of part 3, a sponge turtle: for 2 s from its skill moment every hit, whatever
// its damage, heals it by 1.5 % of its full health instead of hurting it.
#include "battle/bosses/Stage_Boss.h"

class Boss_3_2 final : public Stage_Boss {
 public:
  static constexpr float kAbsorbTime = 2.0f;
  static constexpr float kHealShare = 0.015f;

  Boss_3_2();

  float SorbTimer = 0.0f;
  bool bAbsorb = false;
  engine::Handle<engine::ParticleSystem> Ps_Active;  // while absorbing
  engine::Handle<engine::ParticleSystem> Ps_Heal;    // at every absorbed hit

  void UseSkill_1() override;
  void GetDemage(float damage, bool slow = false, bool stun = false, bool knockback = false,
                 bool tick = false, bool panic = false) override;
  void GetDemagePass(bool Pass, float damage, bool slow, bool stun, bool knockback, bool tick,
                     bool panic) override;
  void StartChangeTimer();

 protected:
  void PlaySkillSound() override;
  void OnNewLife() override;
  engine::Routine Change_Timer();

 private:
  // An absorbed hit: true when it healed instead of hurting.
  bool Absorb();
};
