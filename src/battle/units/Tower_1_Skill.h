#pragma once
// Pete's skill shot: a homing star that books its damage at launch, strikes only its own target
// and bursts with its owner's skill impact. After a hit it stays out of the pool for half a
// second; a target lost on the way ends it with the owner's normal impact.
#include "battle/board/Bullet.h"
#include "engine/core/NamedMethods.h"

class Tower_01;

class Tower_1_Skill final : public Bullet {
 public:
  static constexpr float kReuseDelay = 0.5f;
  static constexpr float kFollowTime = 0.8f;  // a slower drift than a plain shot's

  engine::Handle<Tower_01> Parents;

  void Init() override;
  void SetTarget(glm::vec3 pos, Monster& target, float att) override;
  void UseOff();

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

  ENGINE_NAMED_METHODS(Tower_1_Skill);  // "UseOff"
};
