/*
 * Turns a share of time into a share of the way with closed formulas that keep no state. Evaluate
 * clamps its input, then picks a formula by enumerator. The power and bounce curves share small
 * helpers: their in and out forms mirror each other through 1 - f(1 - t), and an in-out form plays
 * both at half size. Those helpers do no clamping and rely on Evaluate for it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // gives an overshoot of about 10 %
// An in-out curve halves its height, which would halve the overshoot too; the larger factor brings
// it back to about 10 %.
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola, which meet at height 1 because n equals d * d. The first reaches 1 at
// t = 1 / d; the second is centred on 1.5 / d and reaches 0.25 + 0.75 = 1 at both edges. Changing
// one constant alone makes the value jump between arcs.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InPower(float t, int power) {
  float r = 1.0f;
  for (int i = 0; i < power; ++i) r *= t;
  return r;
}
float OutPower(float t, int power) {
  return 1.0f - InPower(1.0f - t, power);
}
// The halves meet at 0.5: with power 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPower(float t, int power) {
  return t < 0.5f ? InPower(2.0f * t, power) / 2.0f : 1.0f - InPower(2.0f - 2.0f * t, power) / 2.0f;
}
}  // namespace

float SmoothStep(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float Evaluate(Ease ease, float t) {
  // Keeps the square roots of the circular curves real, and lets the exact tests for 0 and 1 below
  // catch a time that ran over.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::kOutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::kInOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::kInQuad:
      return InPower(t, 2);
    case Ease::kOutQuad:
      return OutPower(t, 2);
    case Ease::kInOutQuad:
      return InOutPower(t, 2);
    case Ease::kInCubic:
      return InPower(t, 3);
    case Ease::kOutCubic:
      return OutPower(t, 3);
    case Ease::kInOutCubic:
      return InOutPower(t, 3);
    case Ease::kInQuart:
      return InPower(t, 4);
    case Ease::kOutQuart:
      return OutPower(t, 4);
    case Ease::kInOutQuart:
      return InOutPower(t, 4);
    case Ease::kInQuint:
      return InPower(t, 5);
    case Ease::kOutQuint:
      return OutPower(t, 5);
    case Ease::kInOutQuint:
      return InOutPower(t, 5);
    case Ease::kInExpo:
      // The bare power gives 2^-10, about 0.001, at t = 0, so the start needs its own case.
      return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::kOutExpo:
      return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::kInOutExpo:
      if (t == 0.0f || t == 1.0f) return t;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::kInCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::kOutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::kInOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
    case Ease::kInBack:
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::kOutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::kInOutBack: {
      const float k = kBackInOut;
      return t < 0.5f
                 ? (4.0f * t * t * ((k + 1.0f) * 2.0f * t - k)) / 2.0f
                 : ((2.0f * t - 2.0f) * (2.0f * t - 2.0f) * ((k + 1.0f) * (t * 2.0f - 2.0f) + k) +
                    2.0f) /
                       2.0f;
    }
    case Ease::kInElastic:
      if (t == 0.0f || t == 1.0f) return t;
      return -std::pow(2.0f, 10.0f * t - 10.0f) *
             std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::kOutElastic:
      if (t == 0.0f || t == 1.0f) return t;
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) +
             1.0f;
    case Ease::kInOutElastic: {
      if (t == 0.0f || t == 1.0f) return t;
      const float s = std::sin((20.0f * t - 11.125f) * (2.0f * kPi / 4.5f));
      return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                      : (std::pow(2.0f, -20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
    }
    case Ease::kInBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::kOutBounce:
      return OutBounce(t);
    case Ease::kInOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that names no curve, which then runs linearly.
  return t;
}

}  // namespace engine::tween
