#pragma once
// Neon's poison smoke: a cloud set down where its target stood. It hurts every monster on screen
// inside it at once and twice more a second apart, then fades. It stays where it was laid while
// its unit moves on; the unit reuses the one cloud for every skill.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}

class Tower_2_Skill final : public engine::Component {
 public:
  static constexpr int kTicks = 3;
  static constexpr float kTickSeconds = 1.0f;

  engine::Handle<engine::ParticleSystem> Ps_Smoke;
  float Att = 0.0f;     // damage of each tick
  float Radius = 0.0f;  // world units; the cloud is drawn at this scale
  engine::RoutineHandle Cor_Posion;

  void Start_Smoke(glm::vec3 pos, float att, float radius);
  void StopSmoke();

  void OnStart() override;

 private:
  engine::Routine PoisonDamage();
};
