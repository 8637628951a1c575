#pragma once
// Veer, unit type 103 (magic): fills its gauge with plain shots, then for 5 seconds shortens
// the shot interval of the units on the four tiles beside it by its skill ability in percent.
// It never buffs itself.
#include "battle/units/Tower_Template.h"

class Tower_10 final : public Tower_Template {
 public:
  static constexpr float kBuffSeconds = 5.0f;
  static constexpr int kSpeedBuff = 2;  // the board's buff kind for the shot interval

  engine::Handle<engine::ParticleSystem> Skill_Effect;

  Tower_10() : Tower_Template(Shot_Loop::Gauge) {}

  // The card's ability is a fraction; the skill works in percent.
  void SetSkillAbility() override;
  // The panel shows the fraction again.
  void SetInfoPanel() override;
  void Start_Skill() override;
};
