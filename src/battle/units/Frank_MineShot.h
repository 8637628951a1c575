#pragma once
// The nail trap Frank throws: a lob that, on landing, rings and has its unit lay the trap.
#include "battle/units/skills/Lob_Shot.h"

class Frank_MineShot final : public Lob_Shot {
 public:
  void ShotMine(glm::vec3 goal) { Launch(goal); }

 protected:
  void Land(Tower& owner) override;
};
