#pragma once
// Feng's gust: a ring of wind around the unit that pushes every monster on screen within its
// radius back along its route. It deals no damage.
#include "battle/board/Bullet.h"

namespace engine {
class ParticleSystem;
}

class Tower_3_Skill final : public Bullet {
 public:
  engine::Handle<engine::ParticleSystem> Ps_Body;

  // `range` in world units; `distance` how far back along the route.
  void KnockBack_Monster(float range, float distance);

  void OnCreated() override;
};
