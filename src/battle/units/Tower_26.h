#pragma once
// Baron, unit type 309 (legend): fills its gauge with plain shots, then drops a sword on the
// monster nearest at that moment. The sword kills outright at a chance of his skill ability in
// whole percent, else it deals his skill attack.
#include "battle/units/Tower_Template.h"

class Tower_26 final : public Tower_Template {
 public:
  Object_Template Pre_Skill;  // carries a Baron_Skill
  engine::Handle<engine::Object> Trans_Etc;

  Tower_26() : Tower_Template(Shot_Loop::Gauge) {}

  void Start_Skill() override;

  void OnStart() override;
};
