#pragma once
// What a component implements to hear the pointer. The UI system sends each event to the
// nearest object, from the one under the pointer up through its parents, that has an active
// component with the matching handler. A component may implement several.
//
// A press goes to the pressed object and stays with it: move, release and click are sent to the
// object that took the press, wherever the pointer is by then. Once the pointer has moved past
// the drag threshold the gesture becomes a drag, the press is cancelled (up, no click) unless
// the dragged object is the pressed one, and the drag goes to the first handler up the tree
// that accepts it, so a list inside a page strip can leave sideways swipes to the strip.

#include <glm/vec2.hpp>

namespace engine {

struct PointerEvent {
  glm::vec2 position{0.0f};               // window pixels
  glm::vec2 press_position{0.0f};         // window pixels where the pointer went down
  glm::vec2 delta{0.0f};                  // window pixels since the previous event of this gesture
  glm::vec2 canvas_position{0.0f};        // canvas pixels (y up), on the top canvas
  glm::vec2 canvas_press_position{0.0f};  // canvas pixels where the pointer went down
  glm::vec2 world_position{0.0f};         // world units through the world camera
  glm::vec2 scroll{0.0f};                 // wheel steps
  float canvas_scale = 1.0f;              // window pixels per canvas pixel
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Down and up on the same object, without a drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // Asked when the pointer first passes the threshold; `event.delta` is the whole move so far.
  // Returning false passes the drag on to the next handler up the tree.
  virtual bool AcceptsDrag(const PointerEvent& /*event*/) { return true; }
  // Before the threshold, on the press: stop any coasting so the finger catches the content.
  virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace engine
