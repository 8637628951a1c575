#pragma once
// The stone Kail throws: a lob whose landing has its unit call a rock down on that point.
#include "battle/units/skills/Lob_Shot.h"

class Tower_24;

class Kail_SkillShot final : public Lob_Shot {
 public:
  engine::Handle<Tower_24> Parents;

  void ShotSkillShot(glm::vec3 goal);

  void OnStart() override;

 protected:
  void Landed(glm::vec3 goal) override;
};
