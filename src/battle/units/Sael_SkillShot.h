#pragma once
// The shot Sael lobs: where it lands, its unit forms a slowing cloud.
#include "battle/units/skills/Lob_Shot.h"

class Sael_SkillShot final : public Lob_Shot {
 public:
  void ShotSkillShot(glm::vec3 goal) { Launch(goal); }

 protected:
  void Land(Tower& owner) override;
};
