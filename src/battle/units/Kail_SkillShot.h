#pragma once
// The stone Kail throws: a lob whose landing has its unit call a rock down on that point.
#include "battle/units/skills/Lob_Shot.h"

class Kail_SkillShot final : public Lob_Shot {
 public:
  void ShotSkillShot(glm::vec3 goal) { Launch(goal); }

 protected:
  void Land(Tower& owner) override;
};
