#pragma once
// Arron's plain shot: a homing shot without trail or hit sound that closes more slowly than
// the common one and bursts with its owner's impact also when its target leaves the field.
#include "battle/units/skills/Homing_Shot.h"

class Tower_20_Skill final : public Homing_Shot {
 public:
  static constexpr float kFollowTime = 0.8f;
  Tower_20_Skill() : Homing_Shot(kFollowTime) {}
};
