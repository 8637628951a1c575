#pragma once
// Runs the UI of a world: lays out every canvas, then routes the pointer to controls and to
// world objects (PointerTarget), and typed text to the focused field. Controls lie above the
// world; among controls the one drawn last is on top. A graphic that is a raycast target takes
// the press even with no handler, so covers and dimmers swallow presses; a branch whose canvas
// group does not block raycasts is passed through.
//
// Tests drive it as a player would: Press, Move and Release at canvas positions, then tick.

#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/LayoutRoles.h"

namespace engine {

class Canvas;
class TextEntryHandler;

class UiSystem final : public System {
 public:
  // Past this many canvas pixels from the press a gesture is a drag.
  static constexpr float kDragThreshold = 20.0f;

  // Adds the input and UI systems to a world (once).
  static UiSystem& Install(World& world);
  explicit UiSystem(World& world) : world_(world) {}

  // Canvases fit the render system's viewport; without one (tests), a window of this size in
  // pixels, or the reference canvas when none is set.
  void SetScreenSize(glm::vec2 size) { screen_size_ = size; }
  glm::vec4 Viewport() const;
  // Window pixels to world units, from the world camera; without it world objects get no
  // pointer events.
  void SetScreenToWorld(std::function<glm::vec2(glm::vec2)> map) {
    screen_to_world_ = std::move(map);
  }

  // Lays out every canvas now (the system does it twice a frame; tests may need it between).
  void UpdateLayout();
  // The object the pointer at a window position would press (UI first, then the world).
  Object* Raycast(glm::vec2 window_position);
  // The top canvas, whose space test positions and pointer events use.
  Canvas* TopCanvas();

  // Pointer events at canvas positions of the top canvas, queued like the window's.
  void Press(glm::vec2 canvas_position);
  void Move(glm::vec2 canvas_position);
  void Release(glm::vec2 canvas_position);
  void Wheel(glm::vec2 canvas_position, float steps);
  glm::vec2 CanvasToWindow(glm::vec2 canvas_position);

  // Text entry focus.
  void SetFocus(Component* field);
  Component* Focus() const { return focus_.Get(); }

  // The objects holding the current gesture, for tests and tools.
  Object* PressedObject() const { return pressed_.Get(); }
  Object* DraggedObject() const { return dragging_ ? drag_.Get() : nullptr; }

  void OnFrame(World& world) override;
  void OnLateFrame(World& world) override;

 private:
  std::vector<Canvas*> SortedCanvases();
  void Dispatch(const PointerInput& input);
  void OnDown(PointerEvent& event);
  void OnMove(PointerEvent& event);
  void OnUp(PointerEvent& event);
  void OnWheel(PointerEvent& event);
  PointerEvent MakeEvent(glm::vec2 position);

  World& world_;
  glm::vec2 screen_size_{0.0f};
  std::function<glm::vec2(glm::vec2)> screen_to_world_;
  Handle<Object> pressed_;  // takes up and click
  Handle<Object> drag_;     // the potential drag, then the dragged object
  bool dragging_ = false;
  bool gesture_ = false;
  glm::vec2 press_position_{0.0f};
  glm::vec2 canvas_press_position_{0.0f};
  glm::vec2 last_position_{0.0f};
  Handle<Component> focus_;
  LayoutRoles layout_roles_;
};

}  // namespace engine
