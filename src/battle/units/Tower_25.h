#pragma once
// Bella, unit type 308 (legend): fills its gauge with plain shots, then calls a meteor shower
// over the field: twenty meteors, each striking every monster on screen for a twentieth of her
// skill attack. Every Bella placed adds twenty meteors to the skill pool.
#include "battle/units/Tower_Template.h"

class Tower_25 final : public Tower_Template {
 public:
  Tower_25() : Tower_Template(Shot_Loop::Gauge) {}

  void SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos, int star,
               int deckidx, bool change) override;
  void Start_Skill() override;
};
