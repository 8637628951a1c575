#pragma once
// Vava, unit type 04 (machine): fires no projectiles and picks no target. Every interval it
// strikes each monster on screen within its range at once with chain lightning, hidden monsters
// too. It has no skill and no gauge.
#include "battle/units/Tower_Template.h"

class Tower_05 final : public Tower_Template {
 public:
  static constexpr int kSparkPool = 10;

  engine::Handle<engine::ParticleSystem> Ps_SkillEffect;  // at every cycle
  engine::Handle<engine::ParticleSystem> Ps_Range;        // after a strike that met a monster

  Tower_05() : Tower_Template(Shot_Loop::Targetless, 0, kSparkPool) {}

  void ChaingLight_Play() override;
  // Neither is used: the strike deals the plain attack.
  void SetSkillAtt() override {}
  void SetSkillAbility() override {}
  // Also sizes the range particles to the new range.
  void SetRange() override;

 protected:
  void Strike() override;
};
