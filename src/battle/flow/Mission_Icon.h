#pragma once
// One mission's icon on the mission panel: it glows and turns while its mission runs, shows
// "possible" once it is done, and a tap then claims the reward.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

class Mission_Icon final : public engine::Component {
 public:
  static constexpr float kGlowTurn = -100.0f;  // degrees per second of game time

  engine::Handle<engine::Object> Active_Effect;  // the glow
  bool Active = false;
  bool Possible = false;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::ParticleSystem> Ps_PossibleEffect;
  engine::Handle<engine::ParticleSystem> Ps_CompleteEffect;

  void StartIcon();  // shown, "start", glow on and turning
  void SetPossible();
  // The tap: claims the reward, only while the mission is done.
  void GetReward();
  void TransIcon();

 protected:
  void OnFrame() override;
};
