#pragma once
// Tube, unit type 05 (ghost): shoots venom drops at the nearest monster; each strikes for the
// attack and leaves the skill attack, reckoned just before the shot, as poison. It has no skill
// and no gauge.
#include "battle/units/Tower_Template.h"

class Tower_06 final : public Tower_Template {
 public:
  Tower_06() : Tower_Template(Shot_Loop::Plain) {}

 protected:
  void Fire(Bullet& bullet) override;
};
