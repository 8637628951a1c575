#pragma once
// A skill projectile that homes on one monster and strikes only that monster, known by identity.
// A kind says whether the damage is booked at launch and what a hit or a lost target sets off;
// a lost target always ends the flight with its owner's normal impact where the shot is.
#include "battle/board/Bullet.h"

class Homing_Shot : public Bullet {
 public:
  // Seconds the per-frame follow move takes to close the gap to the target's body.
  static constexpr float kFollowTime = 0.8f;

  void Init() override;
  void SetTarget(glm::vec3 pos, Monster& target, float att) override;

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  explicit Homing_Shot(bool books_damage) : books_damage_(books_damage) {}
  // The target has been struck for Att; the shot resets itself afterwards.
  virtual void Struck(Monster& target) = 0;
  // Where the shot rests between flights: at its parent, or at the world's origin.
  virtual void Rest();

 private:
  bool books_damage_;
};
