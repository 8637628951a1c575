#pragma once
// A scrolling list: the content (a child of this viewport, usually with a fitting layout)
// follows the finger, coasts on after a flick and slows down, and springs back when pulled past
// its ends. The wheel scrolls it too. A list that scrolls one way leaves drags the other way to
// whatever holds it, such as the page strip of the lobby. The viewport clips its content.

#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollView final : public Component, public DragHandler, public ScrollHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // Share of the speed left after one second of coasting.
  float deceleration_rate = 0.135f;
  // Seconds to spring back from past an end.
  float elasticity = 0.1f;
  // Canvas pixels per wheel step.
  float wheel_step = 120.0f;
  std::function<void(glm::vec2)> on_value_changed;

  // Adds a scroll view to `viewport`, with a RectMask, scrolling `content`. The viewport's
  // graphic (a clear one when it has none) takes presses anywhere inside it.
  static ScrollView& Add(Object& viewport, RectTransform& content);

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform& content) { content_ = &content; }
  glm::vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0.0f, 0.0f}; }
  bool Dragging() const { return dragging_; }

  // 0 to 1 on each axis: x from the left end, y from the bottom end (1 is the top).
  glm::vec2 NormalizedPosition();
  void SetNormalizedPosition(glm::vec2 position);

  bool AcceptsDrag(const PointerEvent& event) override;
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  // How far the content must move to be back inside its bounds, in the viewport's space.
  glm::vec2 Overshoot(glm::vec2 position) const;
  void SetContentPosition(glm::vec2 position);
  glm::vec2 ContentPosition() const;

  Handle<RectTransform> content_;
  glm::vec2 velocity_{0.0f};
  glm::vec2 drag_start_content_{0.0f};
  glm::vec2 drag_start_pointer_{0.0f};
  glm::vec2 previous_position_{0.0f};
  bool dragging_ = false;
};

}  // namespace engine
