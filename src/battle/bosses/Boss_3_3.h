#pragma once
// The third boss of part 3, a rocket-booted boar: its skill is a dash along its route at speed
// 2.4 for one second, during which no crowd control takes hold; afterwards it crawls at 0.4.
#include "battle/bosses/Stage_Boss.h"

class Boss_3_3 final : public Stage_Boss {
 public:
  static constexpr float kDashSpeed = 2.4f;
  static constexpr float kCrawlSpeed = 0.4f;
  static constexpr float kDashTime = 1.0f;

  Boss_3_3();

  engine::RoutineHandle Cor_BoosterTimer;
  float Booster_Timer = 0.0f;
  engine::Handle<engine::ParticleSystem> Ps_Booster;

  void Start_Skill() override;
  void UseSkill_1() override;
  void Init() override;
  void StartBoosterTimer();
  void StopBoosterTimer();

 protected:
  void PlaySkillSound() override;
  void OnNewLife() override;
  bool WalksIn(Monster_State state) const override {
    return state == Monster_State::State_Move || state == Monster_State::State_Skill_1;
  }
  engine::Routine Cor_Booster_Timer();
};
