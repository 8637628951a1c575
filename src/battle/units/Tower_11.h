#pragma once
// Bolt, unit type 104 (magic): fills its gauge with plain shots, then plants a lightning rod on
// the first free tile beside it (above, right, below, left), one rod per side. The rods strike
// with the skill attack they were planted with while the unit's own shots run; they go when
// the unit changes tile or goes, and a rod goes when a unit lands on its tile.
#include <array>

#include "battle/units/Tower_Template.h"

class Bolt_Rod;

class Tower_11 final : public Tower_Template {
 public:
  static constexpr float kRodRange = 3.0f;

  // One rod per side: 0 above, 1 right, 2 below, 3 left. They stand outside the unit so that
  // they stay on their tiles while it is dragged.
  std::vector<engine::Handle<Bolt_Rod>> Rod_List;
  engine::Handle<engine::Object> Trans_Rod;

  Tower_11() : Tower_Template(Shot_Loop::Gauge) {}

  void SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos, int star,
               int deckidx, bool change) override;
  void ChangePos(int idx, int select) override;
  void Start_Shot() override;
  void Stop_Shot() override;
  void LevelUp_Effect_On() override;
  void PowerUp_Option() override;
  void SelectOn() override;
  void SelectOff() override;
  void Start_Skill() override;
  void DistroyRod(int zone, int tile) override;

  void InitRod();
  void AllDistroyRod();
  void UpdateRodAtt();
  void CheckRod_Tile();

  void OnStart() override;

 protected:
  void OnDestroyed() override;
};
