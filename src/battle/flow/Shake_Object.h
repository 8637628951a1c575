#pragma once
// Shakes a layer or the goal in place: each physics step jolts it by a random point of the
// ball of `shakeAmount` around its rest position until the timer runs out, then it is put back
// exactly. Paced by physics steps, so it runs in game time and stops while the game is paused.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

class Shake_Object final : public engine::Component {
 public:
  engine::Handle<engine::Object> _Transform;  // its own object
  float shakeDuration = 0.0f;                 // seconds of a shake at decreaseFactor 1
  float shakeAmount = 0.2f;                   // world units
  float ShakeTimer = 0.0f;                    // what is left of the running shake
  float decreaseFactor = 1.0f;

  // A shake during a shake restarts the timer and adds a second routine: the rest runs twice
  // as fast and twice as rough.
  void SmallShake();

  void OnCreated() override;
  void OnEnable() override;

 private:
  engine::Routine Shake();
  glm::vec3 rest_{0.0f};
  // The jolts' own draws: a shake is only a look and must not move the battle's.
  static constexpr uint64_t kJoltSeed = 17;
  engine::Random jolts_{kJoltSeed};
};
