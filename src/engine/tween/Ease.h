#pragma once
// The easing curves of tweens: how the share of a tween's way done grows with the share of its
// time spent. Every curve maps 0 to 0 and 1 to 1; back and elastic overshoot in between.

#include <cstdint>

namespace engine::tween {

enum class Ease : uint8_t {
  kLinear,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInQuart,
  kOutQuart,
  kInOutQuart,
  kInQuint,
  kOutQuint,
  kInOutQuint,
  kInExpo,
  kOutExpo,
  kInOutExpo,
  kInCirc,
  kOutCirc,
  kInOutCirc,
  kInBack,
  kOutBack,
  kInOutBack,
  kInElastic,
  kOutElastic,
  kInOutElastic,
  kInBounce,
  kOutBounce,
  kInOutBounce,
};

// `t` in [0, 1]; values outside are clamped.
float Evaluate(Ease ease, float t);

// The smooth step 3t² − 2t³: starts and ends at rest, for looks driven frame by frame.
// `t` outside [0, 1] is clamped.
float SmoothStep(float t);

}  // namespace engine::tween
