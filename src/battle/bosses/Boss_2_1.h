#pragma once
// The first boss of part 2, a juggler: its skill swaps every unit on the board for a random card
// of the deck at the same star (a shielded unit keeps its card and loses the shield).
#include "battle/bosses/Stage_Boss.h"

class Boss_2_1 final : public Stage_Boss {
 public:
  Boss_2_1();

 protected:
  void CastSkill() override;

 protected:
  void PlaySkillSound() override;
};
