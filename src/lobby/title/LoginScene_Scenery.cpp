/*
 * Moves the title picture a little each frame from lists that the scene's builder fills. Stars,
 * bobbing and lean are computed afresh from the running time, while the clouds and the walk to the
 * hill advance by the frame's delta. Entries whose handle is empty are skipped.
 */
#include "lobby/title/LoginScene_Scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Seconds of one slow lean of the layers, and its reach for the nearest layer.
constexpr float kLeanSeconds = 9.0f;
constexpr float kLeanReach = 14.0f;
// One bob of a Kessrin, and how much it squashes and sways.
constexpr float kBobSeconds = 1.3f;
constexpr float kSquash = 0.045f;
constexpr float kSwayDegrees = 3.0f;
// Seconds the Kessrins take to walk up to the hill or back down.
constexpr float kAsideSeconds = 0.45f;

}  // namespace

void LoginScene_Scenery::OnFrame() {
  const float t = static_cast<float>(world().time().real_seconds);
  const float dt = world().time().unscaled_delta;

  for (Cloud& cloud : clouds)
    if (engine::RectTransform* rect = cloud.rect.Get()) {
      float x = rect->anchored_position.x + cloud.speed * dt;
      // Keeps the overshoot: 1305 becomes -1295, so the spacing between clouds holds. One
      // subtraction is enough while a frame's step is shorter than the span.
      if (x > kCloudSpan * 0.5f) x -= kCloudSpan;
      rect->anchored_position.x = x;
    }

  for (Star& star : stars)
    if (engine::Image* image = star.image.Get()) {
      // Brings the sine from -1..1 to 0..1. Squaring it for the alpha keeps a star dim for longer
      // than it is bright; the alpha runs from 0.25 to 1 and the size from 0.7 to 1.15.
      const float k = 0.5f + 0.5f * std::sin(kTau * t / star.period + star.phase);
      engine::Color color = image->GetColor();
      color.a = 0.25f + 0.75f * k * k;
      image->SetColor(color);
      const float s = 0.7f + 0.45f * k;
      image->object().SetLocalScale({s, s, 1.0f});
    }

  for (Bobber& bobber : kessrins)
    if (engine::Object* object = bobber.object.Get()) {
      const float phase = kTau * t / kBobSeconds + bobber.phase;
      const float squash = kSquash * std::sin(phase);
      object->SetLocalScale({1.0f - squash, 1.0f + squash, 1.0f});
      // Half the phase gives one sway for two bobs, 2.6 seconds.
      object->SetLocalRotation(kSwayDegrees * std::sin(phase * 0.5f));
    }

  const engine::Object* shown = choice.Get();
  const float goal = shown && shown->ActiveInHierarchy() ? 1.0f : 0.0f;
  const float step = dt / kAsideSeconds;
  // Moves at a steady rate and stops exactly at the goal; a change of goal halfway turns round
  // from where it stands.
  aside_ = goal > aside_ ? std::min(goal, aside_ + step) : std::max(goal, aside_ - step);
  // Eases both ends of the walk: 0.25 gives about 0.16, 0.5 stays 0.5.
  const float k = aside_ * aside_ * (3.0f - 2.0f * aside_);

  const float lean = std::sin(kTau * t / kLeanSeconds);
  for (Layer& layer : layers)
    if (engine::RectTransform* rect = layer.rect.Get()) {
      // Starts from the resting place, not the current one, so the lean does not add up over
      // frames.
      float x = layer.rest_x;
      if (layer.steps_aside) {
        x = layer.rest.x + (layer.aside.x - layer.rest.x) * k;
        rect->anchored_position.y = layer.rest.y + (layer.aside.y - layer.rest.y) * k;
      }
      rect->anchored_position.x = x + lean * kLeanReach * layer.depth;
    }
}
