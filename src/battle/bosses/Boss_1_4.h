#pragma once
// The fourth boss of part 1, a mushroom that mends itself: its skill heals it by a tenth of its
// full health. Freeze and push do not hold its countdown.
#include "battle/bosses/Stage_Boss.h"

class Boss_1_4 final : public Stage_Boss {
 public:
  Boss_1_4();
  static constexpr float kHealShare = 0.1f;

  // The heal alone, for a clip that calls it.
  void HealHp();

  ENGINE_NAMED_METHODS(Boss_1_4);  // "HealHp"

 protected:
  void CastSkill() override { HealHp(); }

 protected:
  void PlaySkillSound() override;
};
