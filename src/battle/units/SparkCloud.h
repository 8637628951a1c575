#pragma once
// Spark's stun cloud: made where its target stood, it pulses three times a second apart, each
// pulse stunning every monster on screen under it for its stun time and dealing its damage,
// and removes itself a second after the last pulse.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

class SparkCloud final : public engine::Component {
 public:
  static constexpr int kPulses = 3;
  static constexpr float kPulseGap = 1.0f;

  float Att = 0.0f;       // damage of each pulse
  float Range = 0.0f;     // radius of each pulse
  float StunTime = 0.0f;  // seconds of each pulse's stun
  engine::Handle<engine::Animator> Animator;

  void StartCloud(glm::vec3 pos, float att, float range, float time);
  void DestroyCloud();

  void OnCreated() override;

 private:
  engine::Routine Cor_StartCloud();
  void Pulse();
};
