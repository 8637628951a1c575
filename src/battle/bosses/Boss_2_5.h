#pragma once
// The fifth boss of part 2, a veiled ghost: its skill turns it half transparent for 7 s, and no
// unit picks it as a target meanwhile; it keeps walking and every hit that needs no aim lands.
#include "battle/bosses/Stage_Boss.h"

class Boss_2_5 final : public Stage_Boss {
 public:
  Boss_2_5();
  static constexpr float kHideTime = 7.0f;

  engine::RoutineHandle Cor_HideTime;

  void UseSkill_1() override;
  void DeadMonster() override;
  void HideSKill();
  void Hide_On();
  void Hide_Off();

 protected:
  void OnNewLife() override { Hide_Off(); }
  engine::Routine Cor_HideTimer();

 protected:
  void PlaySkillSound() override;
};
