#pragma once
// Game time of one world. Frame updates and input run every frame whatever the time scale;
// routine waits, delayed calls, tweens, animation and physics advance by the scaled time.

#include <cstdint>

namespace engine {

struct Time {
  static constexpr float kPhysicsStep = 0.02f;  // seconds of game time per physics step
  static constexpr float kMaxFrameTime = 0.1f;  // a longer stall counts as this much

  float time_scale = 1.0f;       // 0 to 3
  float delta = 0.0f;            // scaled seconds of this frame
  float unscaled_delta = 0.0f;   // real seconds of this frame, clamped
  double game_seconds = 0.0;     // scaled seconds since the world started
  double real_seconds = 0.0;     // unscaled seconds since the world started
  double physics_seconds = 0.0;  // game time reached by the physics steps
  uint64_t frame = 0;            // frames run so far
};

}  // namespace engine
