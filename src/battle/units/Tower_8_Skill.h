#pragma once
// Magnet's skill shot: homes on its target without booking its damage, strikes it for the
// unit's attack (the lesson also floats that hit as a skill number) and sets off the unit's
// magnetic swirl at the monster.
#include "battle/units/skills/Homing_Shot.h"

class Tower_08;

class Tower_8_Skill final : public Homing_Shot {
 public:
  engine::Handle<Tower_08> Parents;

  Tower_8_Skill() : Homing_Shot(false) {}

 protected:
  void Struck(Monster& target) override;
  // Rests at the world's origin between flights.
  void Rest() override;
};
