/*
 * Moves a content rectangle inside a viewport by drag, wheel, coasting or request, with resistance
 * past the ends and a spring back. These routes work out a wanted position and hand it to
 * SetContentPosition, which lays the content out at once and reports the change. Overshoot tells
 * the drag, the wheel and the frame step how far a position lies out of bounds. OnBeginDrag
 * records where content and pointer start, OnDrag measures from there, and OnLateFrame turns the
 * motion into a velocity that it spends once OnEndDrag has cleared the drag.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {
// How far content pulled past an end follows the finger: less the further it is pulled.
float RubberDelta(float over, float view) {
  // The result nears but never reaches the view's length: with a view of 500, a pull of 100 shows
  // as about 49.5.
  return (1.0f - 1.0f / (std::abs(over) * 0.55f / view + 1.0f)) * view * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, as used for easing cameras.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2.0f / smooth_time;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // A step that reaches or crosses the target lands on it and drops the speed, so the spring does
  // not swing past.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = 0.0f;
  }
  return out;
}
}  // namespace

ScrollView& ScrollView::Add(Object& viewport, RectTransform& content) {
  if (!viewport.GetComponent<RectMask>()) viewport.AddComponent<RectMask>();
  // The whole viewport takes the finger, so a drag that starts in a gap between rows, or on a
  // label that takes no press, still scrolls the list.
  Graphic* catcher = viewport.GetComponent<Graphic>();
  if (!catcher) {
    catcher = &viewport.AddComponent<Image>();
    catcher->SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
  }
  // Set on an existing graphic too, since it may have been created without taking presses.
  catcher->SetRaycastTarget(true);
  auto& view = viewport.AddComponent<ScrollView>();
  view.content_ = &content;
  return view;
}

glm::vec2 ScrollView::ContentPosition() const {
  const RectTransform* c = content_.Get();
  return c ? c->anchored_position : glm::vec2(0.0f);
}

void ScrollView::SetContentPosition(glm::vec2 position) {
  RectTransform* c = content_.Get();
  if (!c) return;
  // A locked axis keeps its present value, so callers may pass both axes freely.
  if (!horizontal) position.x = c->anchored_position.x;
  if (!vertical) position.y = c->anchored_position.y;
  // Nothing is laid out or reported when the position is unchanged, so the callback does not fire
  // on idle frames.
  if (position == c->anchored_position) return;
  c->anchored_position = position;
  // The content moves now, not at the next layout, so the pointer and drawing agree.
  if (auto* view = object().GetComponent<RectTransform>()) c->Apply(view->LocalRect());
  if (on_value_changed) on_value_changed(NormalizedPosition());
}

glm::vec2 ScrollView::Overshoot(glm::vec2 position) const {
  const RectTransform* c = content_.Get();
  const auto* view_rect = object().GetComponent<RectTransform>();
  if (!c || !view_rect) return {0.0f, 0.0f};
  const Rect view = view_rect->LocalRect();
  // The content's rectangle at `position`, in the viewport's space.
  Rect r = c->RectInParent(view);
  // RectInParent used the current anchored position, so shifting by the difference gives the
  // rectangle at the asked one without moving anything.
  r.min += position - c->anchored_position;
  glm::vec2 offset{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    const float lo = r.min[axis], hi = r.Max()[axis];
    const float vlo = view.min[axis], vhi = view.Max()[axis];
    if (r.size[axis] <= view.size[axis]) {
      // Short content rests at the start: the left end, or the top.
      offset[axis] = axis == 0 ? vlo - lo : vhi - hi;
    } else if (lo > vlo) {
      offset[axis] = vlo - lo;
    } else if (hi < vhi) {
      // With a view from -200 to 200 and longer content whose top is at 150, the offset is +50,
      // which closes the gap.
      offset[axis] = vhi - hi;
    }
  }
  return offset;
}

glm::vec2 ScrollView::NormalizedPosition() {
  const RectTransform* c = content_.Get();
  const auto* view_rect = object().GetComponent<RectTransform>();
  if (!c || !view_rect) return {0.0f, 0.0f};
  const Rect view = view_rect->LocalRect();
  const Rect r = c->RectInParent(view);
  glm::vec2 out{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    const float range = r.size[axis] - view.size[axis];
    // Content of 1000 in a view of 400 has a range of 600; with its bottom 300 below the view's,
    // the result is 0.5. Content that fits reports the start: left 0, top 1.
    out[axis] = range <= 0.0f ? (axis == 1 ? 1.0f : 0.0f) : (view.min[axis] - r.min[axis]) / range;
  }
  return out;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  const RectTransform* c = content_.Get();
  const auto* view_rect = object().GetComponent<RectTransform>();
  if (!c || !view_rect) return;
  const Rect view = view_rect->LocalRect();
  const Rect r = c->RectInParent(view);
  glm::vec2 p = c->anchored_position;
  for (int axis = 0; axis < 2; ++axis) {
    const float range = std::max(0.0f, r.size[axis] - view.size[axis]);
    const float want_min = view.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * range;
    // Anchored position moves the rectangle one for one, so the distance between the two
    // bottom-left corners can be added directly.
    p[axis] += want_min - r.min[axis];
  }
  // Otherwise leftover coasting would carry the list away from the requested place.
  velocity_ = {0.0f, 0.0f};
  SetContentPosition(p);
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) {
  const glm::vec2 d = glm::abs(event.delta);
  if (horizontal && vertical) return true;
  // An exact diagonal counts as vertical here, while a horizontal list needs a strictly sideways
  // move.
  if (vertical) return d.y >= d.x;
  if (horizontal) return d.x > d.y;
  return false;
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
  // Stops a coasting list before any drag has begun.
  velocity_ = {0.0f, 0.0f};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity_ = {0.0f, 0.0f};
  drag_start_content_ = ContentPosition();
  // Kept in the viewport's space, which does not move with the content, so pointer and content
  // distances share one scale.
  drag_start_pointer_ = object().InverseTransformPoint(event.canvas_position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const auto* view_rect = object().GetComponent<RectTransform>();
  if (!view_rect) return;
  const glm::vec2 pointer = object().InverseTransformPoint(event.canvas_position);
  glm::vec2 position = drag_start_content_ + (pointer - drag_start_pointer_);
  // Adding the offset alone would stop the content at its end; taking off the softened distance
  // leaves it partly past. Pulled 100 beyond the end of a 500 view, it shows about 49.5 beyond.
  const glm::vec2 offset = Overshoot(position);
  const glm::vec2 view = view_rect->LocalRect().size;
  for (int axis = 0; axis < 2; ++axis)
    if (offset[axis] != 0.0f)
      position[axis] += offset[axis] - RubberDelta(offset[axis], std::max(view[axis], 1.0f));
  SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  // The velocity is kept, and OnLateFrame coasts or springs with it from the next pass.
  dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
  velocity_ = {0.0f, 0.0f};
  glm::vec2 position = ContentPosition();
  // Wheel away from the player shows what is above (or to the left).
  if (vertical)
    position.y -= event.scroll.y * wheel_step;
  else if (horizontal)
    position.x += (event.scroll.x != 0.0f ? -event.scroll.x : event.scroll.y) * wheel_step;
  // The wheel stops hard at the ends, with no rubber band.
  position += Overshoot(position);
  SetContentPosition(position);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {0.0f, 0.0f};
}

void ScrollView::OnLateFrame() {
  const float dt = world().time().unscaled_delta;
  // Also guards the division by dt when the drag speed is measured below.
  if (dt <= 0.0f || !content_) return;
  glm::vec2 position = ContentPosition();
  const glm::vec2 offset = Overshoot(position);
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0.0f) {
        // The spring starts from the coasting speed, so a flick that runs past an end slows and
        // returns smoothly.
        float speed = velocity_[axis];
        position[axis] =
            SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        velocity_[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 falls to 135 after one second.
        velocity_[axis] *= std::pow(deceleration_rate, dt);
        if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia) {
    const glm::vec2 measured = (position - previous_position_) / dt;
    // Blending evens out jittery pointer steps: at 60 frames a second each frame moves a sixth of
    // the way to the measured speed, and from 0.1 seconds up it takes it whole.
    velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  // Recorded outside drags as well, so the first dragged frame has a recent position to measure
  // from.
  previous_position_ = position;
}

}  // namespace engine
