#pragma once
// A pooled impact effect: shown at a point when a projectile hits or a skill lands, it runs its
// particles once and hides itself when they have died out, ready for reuse. The normal, splash
// and magnetic kinds derive from it; the lesson's units use the same kinds.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
}

class Effect_Explosion : public engine::Component {
 public:
  bool Use = false;  // showing; the pool's busy flag
  engine::Handle<engine::ParticleSystem> ps;

  // Slots, in order; empty in the base.
  virtual void StartEffect(glm::vec3 /*pos*/) {}
  virtual void SetAtt(float /*att*/) {}

  bool GetUse() const { return Use; }

  void OnCreated() override;
  // Returns the effect to its pool once its particles have died out.
  void OnFrame() override;

 protected:
  // Shows the object at `pos`, marks it in use and plays the particles.
  void Show(glm::vec3 pos);
  // Called when the effect goes back to its pool, for kinds that reset more.
  virtual void OnEnded() {}
};
