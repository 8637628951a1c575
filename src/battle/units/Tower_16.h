#pragma once
// Gear, unit type 204 (unique): no skill and no gauge. Units of its type on tiles that share an
// edge in one zone form a gear chain; each member of a chain of n units adds its skill ability
// times (n - 1) of its attack and turns its gears. The controller rebuilds every chain when one
// is placed, goes or swaps.
#include "battle/units/Tower_Template.h"

class Tower_16 final : public Tower_Template {
 public:
  engine::Handle<engine::Animator> Body_Ani;         // "Idle", "Gear"
  std::vector<engine::Handle<Tower_16>> Gear_Child;  // the chain, kept on its first member
  int GearCount = 0;                                 // the chain's size; 0 after a reset

  Tower_16() : Tower_Template(Shot_Loop::Plain) {}

  void SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos, int star,
               int deckidx, bool change) override;
  void SetAtt() override;
  void SetSkillAtt() override {}
  void InitGear() override;
  void CheckChild(Tower& root) override;
  void SetGearCount_Child();
  void SetGearCout(int count);
  void SetGearAni();
  // Impacts carry the unit's attack.
  void ExplosionEffect_Play(glm::vec3 pos) override;

 protected:
  void OnDestroyed() override;

 private:
  bool turning_ = false;
};
