#pragma once
// Bill's soul shot: a homing shot that books its damage at launch; its hit bursts with its
// unit's skill impact, rings, and adds its whole souls to the battle's purse.
#include "battle/units/skills/Homing_Shot.h"

class Tower_19;

class Bullet_Bill final : public Homing_Shot {
 public:
  engine::Handle<Tower_19> Parents;
  float Gold = 0.0f;  // souls of the hit; the whole part counts

  Bullet_Bill() : Homing_Shot(true, kPlainFollowTime) {}

 protected:
  void Struck(Monster& target) override;
};
