#pragma once
// The third boss of part 2, a padlock golem: its skill locks every unit's skill gauge for 5 s.
#include "battle/bosses/Stage_Boss.h"

class Boss_2_3 final : public Stage_Boss {
 public:
  Boss_2_3();
  static constexpr float kLockTime = 5.0f;

  void LockTowerSkillGage();

 protected:
  void CastSkill() override { LockTowerSkillGage(); }

 protected:
  void PlaySkillSound() override;
};
