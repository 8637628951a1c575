#pragma once
// Baron's plain shot: the homing shot without trail or hit sound, closing in 0.8 s steps.
#include "battle/units/skills/Homing_Shot.h"

class Tower_26_Skill final : public Homing_Shot {
 public:
  static constexpr float kFollowTime = 0.8f;
  Tower_26_Skill() : Homing_Shot(kFollowTime) {}
};
