#pragma once
// A frost shard: strikes like the ordinary shot (the chill is the unit's skill, not the hit)
// and bursts where it is when its target is lost.
#include "battle/board/Bullet.h"

class Bullet_Ice final : public Bullet {
 public:
  void Init() override;
  void SetTarget(glm::vec3 pos, Monster& target, float att) override;

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
