#pragma once
// The fourth boss of part 2, a catapult crab: wherever it stands, its skill strikes the goal for
// 5 % of the goal's full life. A freeze holds it half its time (not Boss_CC of it).
#include "battle/bosses/Stage_Boss.h"

class Boss_2_4 final : public Stage_Boss {
 public:
  Boss_2_4();
  static constexpr int kGoalStrikePercent = -5;

  engine::Handle<engine::Object> Tr_HitEffect;  // the strike's effect, moved to the goal

  void HitGoal();

 protected:
  void CastSkill() override;

 protected:
  void PlaySkillSound() override;
};
