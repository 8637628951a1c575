#pragma once
// The second boss of part 2, a clockwork drummer: its skill fixes every unit's shot interval at
// 2 s for 5 s.
#include "battle/bosses/Stage_Boss.h"

class Boss_2_2 final : public Stage_Boss {
 public:
  Boss_2_2();
  static constexpr float kFixTime = 5.0f;
  static constexpr float kFixedInterval = 2.0f;

  void FixTowerSpeed();

 protected:
  void CastSkill() override { FixTowerSpeed(); }

 protected:
  void PlaySkillSound() override;
};
