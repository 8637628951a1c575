#pragma once
// The second boss of part 1, a fog-horn: its skill cuts every unit's range to 2 for 5 s. Its
// skill leaves a running goal-attack wait alone, and a percentage booking shows its number.
#include "battle/bosses/Stage_Boss.h"

class Boss_1_2 final : public Stage_Boss {
 public:
  Boss_1_2();
  static constexpr float kCutTime = 5.0f;

 protected:
  void CastSkill() override;

 protected:
  void PlaySkillSound() override;
};
