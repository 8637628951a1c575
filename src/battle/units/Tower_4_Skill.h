#pragma once
// Lay's frost shard: a homing shot that freezes its own target for the skill's time and deals the
// skill attack with it. A launch while it still flies retargets it from the unit.
#include "battle/board/Bullet.h"

class Tower_4_Skill final : public Bullet {
 public:
  float Stun_Damage = 0.0f;
  float Stun_Time = 0.0f;  // seconds

  void Init() override;
  void SetTarget_Stun(glm::vec3 pos, Monster& target, float att, float timer) override;

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
