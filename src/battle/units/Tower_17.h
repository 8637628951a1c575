#pragma once
// Frank, unit type 300 (legend): fires no projectiles and looks for no target. While a wave
// runs it throws a nail trap onto a random point of the routes every interval; the next throw
// waits until the trap has landed. Every throw counts as a skill use.
#include "battle/units/Tower_Template.h"

class Tower_17 final : public Tower_Template {
 public:
  engine::Handle<engine::Object> MineShot;  // the thrown trap, carrying a Frank_MineShot

  Tower_17() : Tower_Template(Shot_Loop::Targetless, 0, 0) { Strike_Restarts = false; }

  void SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos, int star,
               int deckidx, bool change) override;
  void Start_Shot() override;
  // One throw.
  void Start_Skill() override;
  void SetMineShot();
  // The trap has landed at `pos`: it is laid with the unit's attack and the next cycle starts.
  void CreateMine(glm::vec3 pos);
  // The traps deal the plain attack; the skill figures stay 0.
  void SetSkillAtt() override {}
  void SetSkillAbility() override {}

 protected:
  void Strike() override { Start_Skill(); }
};
