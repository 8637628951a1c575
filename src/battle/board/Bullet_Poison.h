#pragma once
// A venom drop: strikes like the ordinary shot and leaves its target poisoned with the strength
// given at launch. The poison is never booked ahead, only the strike.
#include "battle/board/Bullet.h"

class Bullet_Poison final : public Bullet {
 public:
  float PoisonDamage = 0.0f;

  void Init() override;
  void SetTarget_Poison(glm::vec3 pos, Monster& target, float att, float poisondamge) override;

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
