#pragma once
// Lay, unit type 03 (fairy): fills its gauge with plain shots, then throws a frost shard that
// freezes its target for the skill ability's seconds and deals the skill attack.
#include "battle/units/Tower_Template.h"

class Tower_04 final : public Tower_Template {
 public:
  Tower_04() : Tower_Template(Shot_Loop::Gauge) {}

  void CreatePools() override;
  void Start_Skill() override;
};
