#pragma once
// Fan, unit type 306 (legend): never shoots. While standing on a tile it gives the units of the
// four neighbouring tiles two lasting buffs: a shot interval shorter by its skill attack in
// percent and a range longer by its skill ability. Leaving the tile or the board ends every
// buff of those neighbours; the unit controller lays the fans' buffs again after each change.
#include "battle/units/Tower_Template.h"

class Tower_23 final : public Tower_Template {
 public:
  // The interval cut has no star term on its base, only the even or odd star factor.
  Tower_23() : Tower_Template(Shot_Loop::None, 0, 0) { Skill_Att_Star_Term = false; }

  // Placement without an attack, a gauge or shots; it ends by laying the buffs.
  void SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos, int star,
               int deckidx, bool change) override;
  void ChangePos(int idx, int select) override;
  // A wave start lays the buffs again.
  void Start_Shot() override { Start_Skill(); }
  void Stop_Shot() override;
  // The range gain: the card's base per star.
  void SetSkillAbility() override;
  void Start_Skill() override;
  void Stop_Skill() override;
  void SelectOn() override;
  void SetTowerState(Tower_State state) override;

 protected:
  void OnDestroyed() override;
};
