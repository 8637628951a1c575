#pragma once
// A skill projectile that homes on one monster and strikes only that monster, known by identity.
// A kind says whether the damage is booked at launch and what a hit or a lost target sets off;
// a lost target always ends the flight with its owner's normal impact where the shot is.
#include "battle/board/Bullet.h"

class Homing_Shot : public Bullet {
 public:
  // Seconds the per-frame follow move takes to close the gap to the target's body: most skill
  // shots drift in slowly, the soul shot closes in like a plain projectile.
  static constexpr float kSkillFollowTime = 0.8f;
  static constexpr float kPlainFollowTime = 0.6f;

  void Init() override;
  void SetTarget(glm::vec3 pos, Monster& target, float att) override;

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  explicit Homing_Shot(bool books_damage, float follow_time = kSkillFollowTime)
      : books_damage_(books_damage), follow_time_(follow_time) {}
  // The target has been struck for Att; the shot resets itself afterwards.
  virtual void Struck(Monster& target) = 0;
  // Where the shot rests between flights: at its parent, or at the world's origin.
  virtual void Rest();

 private:
  bool books_damage_;
  float follow_time_;
};
