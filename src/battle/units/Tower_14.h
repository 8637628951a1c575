#pragma once
// Roccon, unit type 202 (unique): fills its gauge with plain shots, then lobs a mine shell onto
// a random point of the routes. The mine arms half a second later and blows up under the first
// monster to touch it, hurting every monster on screen nearby with the skill attack it was laid
// with. Each Roccon placed adds a mine to the battle's pool.
#include "battle/units/Tower_Template.h"

class Tower_14 final : public Tower_Template {
 public:
  engine::Handle<engine::Object> MineShot;  // the one shell, a Roccon_MineShot

  Tower_14() : Tower_Template(Shot_Loop::Gauge) {}

  void CreatePools() override;
  void SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos, int star,
               int deckidx, bool change) override;
  // Shoots only while a wave runs.
  void Start_Shot() override;
  void Start_Skill() override;
  void SetMineShot();
  // Lays a mine at `pos` with the skill attack as it is now; called by the shell on landing.
  void SetMine(glm::vec3 pos);

  void OnStart() override;

 protected:
  void OnDestroyed() override;
};
