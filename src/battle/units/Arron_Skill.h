#pragma once
// Arron's arrow: flies straight at 15 units a second, wounds every monster it passes through
// once per touch without stopping, and ends at the walls around the field.
#include <glm/vec3.hpp>

#include "battle/board/Bullet.h"

class Arron_Skill final : public Bullet {
 public:
  static constexpr float kSpeed = 15.0f;

  glm::vec3 Dir{0.0f};  // a unit vector, given by the owner

  void StartBullet(glm::vec3 pos, glm::vec3 dir, float att);
  void ActiveOff();

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
