#pragma once
// A spark of lightning: on a hit it also asks its unit to arc a chain of lightning from the
// struck monster; it fizzles without a burst when its target is lost.
#include "battle/board/Bullet.h"

class Bullet_Thunder final : public Bullet {
 public:
  void Init() override;
  void SetTarget(glm::vec3 pos, Monster& target, float att) override;

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
