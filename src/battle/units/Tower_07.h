#pragma once
// Rook, unit type 100 (magic): no skill and no gauge. Each shot at the same monster as the
// shot before carries one more share of its skill attack on top of its attack; a shot at any
// other monster starts the streak again from the attack alone.
#include "battle/units/Tower_Template.h"

class Tower_07 final : public Tower_Template {
 public:
  engine::Handle<Monster> BeforeTarget;  // the monster of the previous cycle
  float PowerValue = 0.0f;               // repeat shots at BeforeTarget in a row

  Tower_07() : Tower_Template(Shot_Loop::Plain) {}

  // The attack, then always the skill attack with the streak.
  void SetAtt() override;
  // The skill attack times the streak; the panel follows it while selected.
  void SetSkillAtt() override;
  void SetSkillAbility() override {}
  // Shows as attack the damage of the next repeat shot, and one share unscaled.
  void SetInfoPanel() override;
  // The impact carries the unit's attack.
  void ExplosionEffect_Play(glm::vec3 pos) override;

 protected:
  void Before_Shot() override;
  void Fire(Bullet& bullet) override;
  void After_Shot() override;

 private:
  // The skill attack of one share, before the star factor and the streak.
  float ShareBase() const;
};
