#include "lobby/title/LoginScene_Scenery.h"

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

}  // namespace

void LoginScene_Scenery::OnFrame() {
  const float t = static_cast<float>(world().time().real_seconds);
  const float dt = world().time().unscaled_delta;

  for (Cloud& cloud : clouds)
    if (engine::RectTransform* rect = cloud.rect.Get()) {
      float x = rect->anchored_position.x + cloud.speed * dt;
      if (x > kCloudSpan * 0.5f) x -= kCloudSpan;
      rect->anchored_position.x = x;
    }

  for (Star& star : stars)
    if (engine::Image* image = star.image.Get()) {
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
      object->SetLocalRotation(kSwayDegrees * std::sin(phase * 0.5f));
    }

  const float lean = std::sin(kTau * t / kLeanSeconds);
  for (Layer& layer : layers)
    if (engine::RectTransform* rect = layer.rect.Get())
      rect->anchored_position.x = layer.rest_x + lean * kLeanReach * layer.depth;
}
