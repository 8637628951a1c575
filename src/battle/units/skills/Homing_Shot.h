#pragma once
// The homing shot of a skill: it books its damage at launch, closes on its own target's body
// every frame, and strikes only that monster. A target lost on the way ends it with its
// owner's impact effect and no damage. Kinds differ in what a hit does and how they follow.
#include "battle/board/Bullet.h"

class Homing_Shot : public Bullet {
 public:
  void Init() override;
  void SetTarget(glm::vec3 pos, Monster& target, float att) override;

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  // `follow_time` smooths the homing step; 0 takes the battle's homing time of plain shots.
  explicit Homing_Shot(float follow_time = 0.0f) : follow_time_(follow_time) {}

  // The hit on the target: by default its damage, then the owner's impact, then back to Init.
  virtual void OnHit(Monster& target);
  // What the launch books on the target.
  virtual void Book(Monster& target);

 private:
  float follow_time_;
};
