#pragma once
// The fourth boss of part 3, a knight with a balance scale: for 10 s from its skill moment every
// hit takes exactly 30 health, whatever its damage, and none is critical.
#include "battle/bosses/Stage_Boss.h"

class Boss_3_4 final : public Stage_Boss {
 public:
  static constexpr float kWindowTime = 10.0f;
  static constexpr float kFixedLoss = 30.0f;

  Boss_3_4();

  engine::RoutineHandle Cor_EqualityTimer;
  bool bEquality = false;
  float Equality_Timer = 0.0f;
  engine::Handle<engine::ParticleSystem> Ps_Active;

  void UseSkill_1() override;
  void GetDemage(float damage, bool slow = false, bool stun = false, bool knockback = false,
                 bool tick = false, bool panic = false) override;
  void GetDemagePass(bool Pass, float damage, bool slow, bool stun, bool knockback, bool tick,
                     bool panic) override;
  void StartEqulityTime();

 protected:
  void PlaySkillSound() override;
  void OnNewLife() override;
  engine::Routine Cor_EqulityTime();

 private:
  void StopActive();
};
