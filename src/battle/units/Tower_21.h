#pragma once
// Hilda, unit type 304 (legend): fills its gauge with plain shots, then swings. When the blow
// of her "Skill" figure lands, every monster within her range 0.2 s later takes the skill
// attack, whether on screen or hidden from targeting.
#include "battle/units/Tower_Template.h"

class Hilda_Skill;

class Tower_21 final : public Tower_Template {
 public:
  // Without clips of its own the figure swings and lands its blow this long after the start.
  static constexpr float kSwingToBlow = 0.3f;
  static constexpr float kStrikeDelay = 0.2f;

  engine::Handle<engine::Animator> Body_Ani;  // the figure's clips, when it has them
  engine::Handle<engine::ParticleSystem> Ps_SkillEffect;
  engine::Handle<Hilda_Skill> Relay;  // on the body

  Tower_21() : Tower_Template(Shot_Loop::Gauge) {}

  void Start_Skill() override;
  // The blow, from the figure's event.
  void SkillDamage();
  // Not used: the strike is the skill attack over the whole range.
  void SetSkillAbility() override {}

 private:
  engine::Routine Cor_SkillDamage(float damage);
};
