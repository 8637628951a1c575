#pragma once
// A camera shake: the camera jolts around its rest position each physics step for
// `shakeDuration` seconds, then returns to it exactly. Bosses coming and going shake it.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

class Camera_Effect final : public engine::Component {
 public:
  static constexpr float kSmallShakeTime = 0.5f;
  static constexpr float kSmallShakeAmount = 0.2f;

  engine::Handle<engine::Object> camTransform;  // its own object when the scene leaves it empty
  float shakeDuration = 0.0f;                   // counts down while shaking
  float shakeAmount = 0.2f;                     // world units
  float decreaseFactor = 1.0f;

  void SmallShake();

  void OnCreated() override;
  void OnEnable() override;

 private:
  engine::Routine Shake();
  engine::RoutineHandle shaking_;
  glm::vec3 rest_{0.0f};
  // The jolts' own draws: a shake is only a look and must not move the battle's.
  static constexpr uint64_t kJoltSeed = 23;
  engine::Random jolts_{kJoltSeed};
};
