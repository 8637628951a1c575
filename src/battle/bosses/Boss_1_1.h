#pragma once
// The first boss of part 1, a bell-ringer: its skill stuns the five units nearest to it (within
// 6) for 3 s. Once it has waited at the goal it always waits 5 s before striking again.
#include "battle/bosses/Stage_Boss.h"

class Boss_1_1 final : public Stage_Boss {
 public:
  Boss_1_1();
  static constexpr float kStunRadius = 6.0f;
  static constexpr int kStunCount = 5;
  static constexpr float kStunTime = 3.0f;

  void Tower_Stun();

 protected:
  void CastSkill() override { Tower_Stun(); }

 protected:
  void PlaySkillSound() override;
};
