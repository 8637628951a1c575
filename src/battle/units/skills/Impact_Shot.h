#pragma once
// The plainest homing skill shot: it books its damage at launch and bursts with its owner's
// impact where it strikes, without a trail or a hit sound of its own.
#include "battle/units/skills/Homing_Shot.h"

class Impact_Shot : public Homing_Shot {
 public:
  Impact_Shot() : Homing_Shot(true) {}

 protected:
  void Struck(Monster& target) override;
};
