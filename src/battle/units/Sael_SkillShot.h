#pragma once
// The shot Sael lobs: where it lands, its unit forms a slowing cloud.
#include "battle/units/skills/Lob_Shot.h"

class Tower_27;

class Sael_SkillShot final : public Lob_Shot {
 public:
  engine::Handle<Tower_27> Parents;

  void ShotSkillShot(glm::vec3 goal);

  void OnStart() override;

 protected:
  void Landed(glm::vec3 goal) override;
};
