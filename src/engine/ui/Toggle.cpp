/*
 * Holds an on/off state and slides its picture after it. SetOn changes the state alone; OnFrame
 * then moves shown_ towards it at a steady rate, and Show turns shown_ into the knob's place and
 * the graphic's alpha.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kSlideSeconds = 0.15f;
}

void Toggle::SetOn(bool on, bool notify) {
  // Setting the present state again reports nothing.
  if (on == on_) return;
  on_ = on;
  if (notify && on_changed) on_changed(on_);
}

void Toggle::SetKnob(Object* knob, glm::vec2 off, glm::vec2 on) {
  knob_ = knob;
  knob_off_ = off;
  knob_on_ = on;
  Show(shown_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!interactable || !CanvasGroup::Of(object()).interactable) return;
  SetOn(!on_);
}

void Toggle::OnEnable() {
  // A page that opens shows the state at once, without a slide.
  shown_ = on_ ? 1.0f : 0.0f;
  Show(shown_);
}

void Toggle::OnFrame() {
  const float goal = on_ ? 1.0f : 0.0f;
  if (shown_ == goal) return;
  const float step = world().time().unscaled_delta / kSlideSeconds;
  // A frame of 0.03 s moves a fifth of the way. The clamp lands exactly on the goal, which lets
  // the equality test above end the slide.
  shown_ = goal > shown_ ? std::min(goal, shown_ + step) : std::max(goal, shown_ - step);
  Show(shown_);
}

void Toggle::Show(float t) {
  // Smoothstep, slow at both ends: 0.25 gives about 0.16, while 0 and 1 stay as they are.
  const float eased = t * t * (3.0f - 2.0f * t);
  if (Object* knob = knob_.Get())
    if (auto* rect = knob->GetComponent<RectTransform>())
      rect->anchored_position = knob_off_ + (knob_on_ - knob_off_) * eased;
  if (Graphic* g = on_graphic_.Get()) {
    Color c = g->GetColor();
    c.a = eased;
    g->SetColor(c);
  }
}

}  // namespace engine
