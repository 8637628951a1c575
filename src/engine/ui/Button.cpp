#include "engine/ui/Button.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
std::function<void()>& ClickSoundHook() {
  static std::function<void()> hook;
  return hook;
}
// The squash is a stiff spring, so a release overshoots a little, like a rubber button.
constexpr float kStiffness = 900.0f;
constexpr float kDamping = 28.0f;
// Greying of a button that takes no presses.
constexpr Color kDisabledTint{0.55f, 0.55f, 0.6f, 1.0f};
}  // namespace

void Button::SetClickSoundHook(std::function<void()> hook) {
  ClickSoundHook() = std::move(hook);
}

bool Button::Interactable() const {
  return interactable && ActiveAndEnabled() && CanvasGroup::Of(object()).interactable;
}

void Button::OnStart() {
  rest_scale_ = object().LocalScale();
  if (Graphic* g = target_.Get()) normal_color_ = g->GetColor();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (Interactable()) held_ = true;
}

void Button::OnPointerUp(const PointerEvent&) {
  held_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!Interactable()) return;
  if (click_sound && ClickSoundHook()) ClickSoundHook()();
  if (on_click) on_click();
}

void Button::OnDisable() {
  held_ = false;
  squash_ = squash_velocity_ = 0.0f;
  if (Started()) object().SetLocalScale(rest_scale_);
}

void Button::OnFrame() {
  const float dt = world().time().unscaled_delta;
  const float goal = held_ ? 1.0f : 0.0f;
  if (dt > 0.0f && (squash_ != goal || squash_velocity_ != 0.0f)) {
    // Small steps keep the spring stable at any frame rate.
    for (float left = dt; left > 0.0f; left -= 1.0f / 240.0f) {
      const float step = std::min(left, 1.0f / 240.0f);
      squash_velocity_ += (kStiffness * (goal - squash_) - kDamping * squash_velocity_) * step;
      squash_ += squash_velocity_ * step;
    }
    if (std::abs(goal - squash_) < 1e-3f && std::abs(squash_velocity_) < 1e-2f) {
      squash_ = goal;
      squash_velocity_ = 0.0f;
    }
    // Squashed wider than tall, as a soft thing pressed from above.
    const float s = 1.0f - (1.0f - pressed_scale) * squash_;
    const float wide = 1.0f - (1.0f - pressed_scale) * squash_ * 0.6f;
    object().SetLocalScale({rest_scale_.x * wide, rest_scale_.y * s, rest_scale_.z});
  }
  const bool can = Interactable();
  if (can != shown_interactable_) {
    shown_interactable_ = can;
    if (Graphic* g = target_.Get())
      g->SetColor(can ? normal_color_ : normal_color_ * kDisabledTint);
  }
}

}  // namespace engine
