#pragma once
// A pooled projectile of a unit: launched at a monster, it books its damage at once, homes on
// the monster's body and deals the damage on touching it. The six ordinary kinds and every
// skill projectile derive from Bullet and fill the launch slot they use; the rest stay empty.
// The homing time comes from the hub's Battle_Rules, so the lesson fires these same
// projectiles. A hit is recognised by the target's identity, never by its object's name.
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine
class Monster;
class Tower;

class Bullet : public engine::Component {
 public:
  // Projectiles sit on a layer of their own, which touches only monsters (see the scene).
  static constexpr int kLayer = 9;

  float Att = 0.0f;    // damage of the shot in flight
  float Speed = 0.0f;  // for kinds that fly straight, world units per second
  bool Use = false;    // in flight; the pool's busy flag
  bool Live = false;
  engine::Handle<Monster> Target;
  std::string TargetName;  // the target's object name, taken at launch; "" while idle
  engine::Handle<engine::Object> Target_Pos;  // the target's body, homed on
  engine::Handle<Tower> MyParents;            // the owning unit, set when it fills its pool

  // Slots, in order; empty in the base. `pos` is the launching unit's world position.
  virtual void Init() {}
  virtual void SetTarget_Pass(glm::vec3 /*pos*/, Monster& /*target*/, float /*att*/) {}
  virtual void SetTarget(glm::vec3 /*pos*/, Monster& /*target*/, float /*att*/) {}
  virtual void SetTarget_Poison(glm::vec3 /*pos*/, Monster& /*target*/, float /*att*/,
                                float /*poisondamge*/) {}
  virtual void SetTarget_KnockBack(glm::vec3 /*pos*/, Monster& /*target*/, float /*att*/) {}
  virtual void SetTarget_Stun(glm::vec3 /*pos*/, Monster& /*target*/, float /*att*/,
                              float /*timer*/) {}
  virtual void SetTarget_Slow(glm::vec3 /*pos*/, Monster& /*target*/, float /*att*/) {}
  virtual void SetTarget_PassKnockBack(glm::vec3 /*pos*/, Monster& /*target*/, float /*att*/) {}
  virtual void SetTarget_PassStun(glm::vec3 /*pos*/, Monster& /*target*/, float /*att*/,
                                  float /*timer*/) {}

 protected:
  // The launch steps every kind shares: place, mark in flight, aim, book the damage.
  void Launch(glm::vec3 pos, Monster& target, float att);
  // Takes `target` as the one monster to home on and strike. Since nothing else can be struck,
  // the projectile's collider is kept to the target's, so the physics never pairs it with the
  // crowd it flies past.
  void Aim(Monster& target);
  // Ends the shot with the owner's impact effect where the projectile is, or without it.
  void DistroyBullet();
  void Distroy_NonTarget();
  // Whether `touched` is this shot's own target (by identity) while the shot is in flight.
  bool IsTargetHit(const engine::Object& touched) const;
  // The target has died, left the field or gone.
  bool TargetLost() const;
  // One frame of homing on the target's body, at the plain projectile's pace or taking `time`
  // seconds to close the gap.
  void FollowTarget();
  void FollowTarget(float time);
  // The target, when `other` is its collider and the shot is in flight; else null.
  Monster* HitTarget(engine::Collider& other);
};
