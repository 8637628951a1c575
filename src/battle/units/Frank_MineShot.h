#pragma once
// The nail trap Frank throws: a lob that, on landing, rings and has its unit lay the trap.
#include "battle/units/skills/Lob_Shot.h"

class Tower_17;

class Frank_MineShot final : public Lob_Shot {
 public:
  engine::Handle<Tower_17> Parents;

  void ShotMine(glm::vec3 goal);

  void OnStart() override;

 protected:
  void Landed(glm::vec3 goal) override;
};
