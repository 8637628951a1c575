#pragma once
// Roccon's mine shell, lobbed from the unit to a point on a route, where it lays a mine.
#include "battle/units/skills/Lob_Shot.h"

class Tower_14;

class Roccon_MineShot final : public Lob_Shot {
 public:
  engine::Handle<Tower_14> Parents;

  void ShotMine(glm::vec3 goal);

  void OnStart() override;

 protected:
  void Landed(glm::vec3 goal) override;
};
