#pragma once
// Bill's soul shot: a homing shot whose hit deals its damage, bursts with its unit's skill
// impact, rings, and adds its whole souls to the battle's purse.
#include "battle/units/skills/Homing_Shot.h"

class Tower_19;

class Bullet_Bill final : public Homing_Shot {
 public:
  engine::Handle<Tower_19> Parents;
  float Gold = 0.0f;  // souls of the hit; the whole part counts

 protected:
  void OnHit(Monster& target) override;
};
