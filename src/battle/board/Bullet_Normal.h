#pragma once
// The ordinary shot of most units: a spark that homes on its target and strikes it once. It
// plays its own trail when launched and vanishes without a burst when its target is lost.
#include "battle/board/Bullet.h"

class Bullet_Normal final : public Bullet {
 public:
  void Init() override;
  void SetTarget(glm::vec3 pos, Monster& target, float att) override;

  void UseOff();

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
