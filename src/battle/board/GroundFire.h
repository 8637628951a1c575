#pragma once
// A ground fire on a monster route: every second it burns each monster standing in it for a
// fixed amount, until a restart or its own stop puts it out.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class GroundFire final : public engine::Component {
 public:
  static constexpr float kBurnRadius = 1.0f;    // world units
  static constexpr float kBurnDamage = 30.0f;   // per monster and burn
  static constexpr float kBurnInterval = 1.0f;  // seconds of game time

  bool Use = false;  // burning; the pool's busy flag
  engine::RoutineHandle Cor_Active;

  void Set_GroundFire(glm::vec3 pos);
  void Start_Active();
  // Puts the fire out where it stands; it stays shown.
  void Init();
  void Stop_Active();
  void Active_Off();

 private:
  engine::Routine Burn();
};
