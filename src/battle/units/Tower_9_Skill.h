#pragma once
// Jay's darts: homing shots that book their damage at launch and burst with the owner's impact
// where they strike.
#include "battle/units/skills/Homing_Shot.h"

class Tower_9_Skill final : public Homing_Shot {
 public:
  Tower_9_Skill() : Homing_Shot(true) {}

 protected:
  void Struck(Monster& target) override;
};
