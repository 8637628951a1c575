#pragma once
// What a tween changes: a track reads its start when the tween begins (after any delay) and then
// writes the value for each eased share of the way. Values are floats, vectors or colours, read
// and written through a getter and a setter, so any property can be tweened.

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>
#include <type_traits>
#include <utility>

#include "engine/core/Random.h"

namespace engine::tween {

class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void Begin() = 0;
  // `t` is the eased share of the way, 0 at the start and 1 at the end.
  virtual void Apply(float t) = 0;
  // An incremental loop starts where the last one ended.
  virtual void Increment() {}
};

// Changes nothing: the track of a pure delay.
class EmptyTrack final : public TweenTrack {
 public:
  void Begin() override {}
  void Apply(float) override {}
};

template <class V, class Get, class Set>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(Get get, Set set, V end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}
  void Begin() override {
    start_ = get_();
    change_ = end_ - start_;
  }
  void Apply(float t) override { set_(start_ + change_ * t); }
  void Increment() override { start_ += change_; }

 private:
  Get get_;
  Set set_;
  V end_;
  V start_{};
  V change_{};
};

// A punch: a kick of `punch` away from the start that swings back and forth `vibrato` times,
// dying out, and ends exactly at the start. Elasticity 1 swings as far back as forth; 0 never
// goes past the start.
template <class V, class Get, class Set>
class PunchTrack final : public TweenTrack {
 public:
  PunchTrack(Get get, Set set, V punch, int vibrato, float elasticity)
      : get_(std::move(get)),
        set_(std::move(set)),
        punch_(punch),
        vibrato_(vibrato < 1 ? 1 : vibrato),
        elasticity_(elasticity) {}
  void Begin() override { start_ = get_(); }
  void Apply(float t) override {
    float swing = std::sin(t * static_cast<float>(vibrato_) * std::numbers::pi_v<float>);
    if (swing < 0.0f) swing *= elasticity_;
    set_(start_ + punch_ * (swing * (1.0f - t)));
  }

 private:
  Get get_;
  Set set_;
  V punch_;
  int vibrato_;
  float elasticity_;
  V start_{};
};

namespace detail {
// A unit offset in the direction `degrees` (floats shake along their one axis).
template <class V>
V Direction(float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  if constexpr (std::is_same_v<V, float>) {
    return std::cos(r) >= 0.0f ? 1.0f : -1.0f;
  } else if constexpr (std::is_same_v<V, glm::vec2>) {
    return {std::cos(r), std::sin(r)};
  } else {
    return {std::cos(r), std::sin(r), 0.0f};
  }
}
}  // namespace detail

// A shake: `vibrato` jolts per second to random points around the start, each roughly opposite
// the last (within `randomness` degrees), shrinking to nothing at the end. The draws come from
// the world's random source, so a seed replays the same shake.
template <class V, class Get, class Set>
class ShakeTrack final : public TweenTrack {
 public:
  ShakeTrack(Get get, Set set, Random& random, V strength, float duration, int vibrato,
             float randomness)
      : get_(std::move(get)),
        set_(std::move(set)),
        random_(random),
        strength_(strength),
        randomness_(randomness) {
    const int jolts = static_cast<int>(std::lround(static_cast<float>(vibrato) * duration));
    jolts_ = jolts < 1 ? 1 : jolts;
  }
  void Begin() override {
    start_ = get_();
    from_ = V{};
    segment_ = -1;
    angle_ = random_.Range(0.0f, 360.0f);
  }
  void Apply(float t) override {
    const float position = t * static_cast<float>(jolts_);
    int segment = static_cast<int>(position);
    if (segment >= jolts_) segment = jolts_ - 1;
    while (segment_ < segment) {  // a long frame may cross several jolts
      ++segment_;
      from_ = to_;
      if (segment_ == 0) from_ = V{};
      const int next = segment_ + 1;
      const float fade = 1.0f - static_cast<float>(next) / static_cast<float>(jolts_);
      angle_ += 180.0f + random_.Range(-randomness_, randomness_);
      to_ = detail::Direction<V>(angle_) * strength_ * fade;
    }
    const float within = position - static_cast<float>(segment);
    set_(start_ + from_ + (to_ - from_) * within);
  }

 private:
  Get get_;
  Set set_;
  Random& random_;
  V strength_;
  float randomness_;
  int jolts_ = 1;
  V start_{};
  V from_{};
  V to_{};
  int segment_ = -1;
  float angle_ = 0.0f;
};

}  // namespace engine::tween
