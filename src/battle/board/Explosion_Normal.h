#pragma once
// The plain impact burst of a shot or skill: a puff of particles at the point, nothing more.
#include "battle/board/Effect_Explosion.h"

class Explosion_Normal final : public Effect_Explosion {
 public:
  void StartEffect(glm::vec3 pos) override;
};
