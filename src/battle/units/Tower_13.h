#pragma once
// Lulu, unit type 201 (unique): fills its gauge with plain shots, then fires a volley of skill
// shots 0.2 s apart, one per star, each at the nearest monster of that moment. Each step of the
// volley counts as a skill for the battle.
#include "battle/units/Tower_Template.h"

class Tower_13 final : public Tower_Template {
 public:
  static constexpr float kVolleyStep = 0.2f;

  Object_Template Pre_SkillBullet;
  std::vector<engine::Handle<Bullet>> SkillBullet_List;

  Tower_13() : Tower_Template(Shot_Loop::Gauge) {}

  void CreatePools() override;
  void Start_Skill() override;

 protected:
  void Before_Ready() override { SetSkillAbility(); }
};
