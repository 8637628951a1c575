#pragma once
// The tweens that game code starts: moves, scales, turns, fades and colours, punches, shakes and
// plain delays, plus the per-frame follow step of homing shots. Each returns a Tween handle to
// shape it further; each ends by itself when its target is destroyed.
//
//   tween::Scale(shield, 1.0f, 0.5f).SetEase(Ease::kOutBack);
//   tween::Kill(object());                       // stop every tween on this object
//   tween::To(rect, [&] { return rect.AnchoredPosition(); },
//             [&](glm::vec2 p) { rect.SetAnchoredPosition(p); }, {0, -271}, 0.3f);

#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Tintable.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTrack.h"

namespace engine::tween {

// Moves in world space, or in the parent's space.
Tween Move(Object& object, glm::vec3 to, float duration);
Tween LocalMove(Object& object, glm::vec3 to, float duration);
Tween Scale(Object& object, glm::vec3 to, float duration);
Tween Scale(Object& object, float to, float duration);
// Turns to an angle in degrees (counter-clockwise), the long way if that is what the numbers
// say: 0 to 360 is one full turn.
Tween Rotate(Object& object, float degrees, float duration);
Tween LocalRotate(Object& object, float degrees, float duration);

// Colour of anything tintable (sprites, images, texts); Fade changes the alpha only. The
// tintable must be a component.
Tween Fade(Tintable& tintable, float alpha, float duration);
Tween Tint(Tintable& tintable, Color to, float duration);

// Punches kick away from the current value and swing back to it (see PunchTrack).
Tween PunchPosition(Object& object, glm::vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Object& object, glm::vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchRotation(Object& object, float degrees, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
// Shakes jolt around the current local value and come back to it (see ShakeTrack).
Tween ShakePosition(Object& object, float duration, glm::vec3 strength, int vibrato = 10,
                    float randomness = 90.0f);
Tween ShakeRotation(Object& object, float duration, float degrees, int vibrato = 10,
                    float randomness = 90.0f);
Tween ShakeScale(Object& object, float duration, glm::vec3 strength, int vibrato = 10,
                 float randomness = 90.0f);

// Does nothing for `seconds`, then completes: give it a completion. It belongs to `owner`.
Tween Delay(Component& owner, float seconds);

// Ends every tween whose target is `target` (an object, or the component a fade was started
// on); with `complete`, each first jumps to its end and runs its completion. Returns how many.
int Kill(Tracked& target, bool complete = false);
bool IsTweening(Tracked& target);

// One frame of the follow move: `object` closes part of the way to `point`, smoothed by `time`
// (seconds; smaller is snappier). Called each frame, it homes on a moving point without a speed
// of its own, by the frame's game time.
void Follow(Object& object, glm::vec3 point, float time);
// The same step as a plain function: where `from` gets to in `dt` seconds.
glm::vec3 FollowStep(glm::vec3 from, glm::vec3 to, float time, float dt);

// Any property, through a getter and a setter; `target` (an object or a component, usually the
// one that holds the property) bounds the tween's life.
template <class Target, class V, class Get, class Set>
Tween To(Target& target, Get get, Set set, V end, float duration) {
  auto track = std::make_unique<ValueTrack<V, Get, Set>>(std::move(get), std::move(set), end);
  return TweenSystem::Of(target.world()).Start(target, std::move(track), duration);
}
template <class Target, class V, class Get, class Set>
Tween Punch(Target& target, Get get, Set set, V punch, float duration, int vibrato = 10,
            float elasticity = 1.0f) {
  auto track = std::make_unique<PunchTrack<V, Get, Set>>(std::move(get), std::move(set), punch,
                                                         vibrato, elasticity);
  return TweenSystem::Of(target.world()).Start(target, std::move(track), duration, Ease::kLinear);
}
template <class Target, class V, class Get, class Set>
Tween Shake(Target& target, Get get, Set set, V strength, float duration, int vibrato = 10,
            float randomness = 90.0f) {
  World& world = target.world();
  auto track = std::make_unique<ShakeTrack<V, Get, Set>>(
      std::move(get), std::move(set), world.random(), strength, duration, vibrato, randomness);
  return TweenSystem::Of(world).Start(target, std::move(track), duration, Ease::kLinear);
}

}  // namespace engine::tween
