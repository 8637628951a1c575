#pragma once
// A blast that also hurts every other monster around the point. The shot's own target is left
// out, since the shot has struck it already; the picture grows with the blast radius.
#include "battle/board/Effect_Explosion.h"
#include "engine/core/Handle.h"

namespace engine {
class CircleCollider;
}
class Monster;

class Explosion_Splash final : public Effect_Explosion {
 public:
  float Att = 0.0f;    // damage to each monster in the blast
  float Range = 0.0f;  // blast radius, world units
  engine::Handle<engine::CircleCollider> Collider;
  engine::Handle<Monster> Target;  // spared by the blast

  void StartEffect(glm::vec3 pos) override;
  void SetAtt(float att) override;
  void SetSplashAtt(float att, float range, Monster* target);
  void SetSplashDamage();

  void OnCreated() override;

 protected:
  void OnEnded() override;
};
