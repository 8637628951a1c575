#pragma once
// A gust: strikes like the ordinary shot and, when launched as a knock-back shot, makes its
// target stagger in place. It steps before it checks its target, so it bursts where it got to.
#include "battle/board/Bullet.h"

class Bullet_Wind final : public Bullet {
 public:
  bool Kockback = false;  // this flight knocks its target back

  void Init() override;
  void SetTarget_Pass(glm::vec3 pos, Monster& target, float att) override;
  void SetTarget(glm::vec3 pos, Monster& target, float att) override;
  void SetTarget_KnockBack(glm::vec3 pos, Monster& target, float att) override;

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
