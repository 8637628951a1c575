#pragma once
// The pointer's hold on one piece of the authoring scene (a zone, a waypoint, a scenery piece):
// a tap selects it, a drag carries it along under the finger and drops it, and the scene's
// editor turns each into an edit of the layout.
#include "battle/board/tools/Layout_Edits.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"

class Map_Editor;

class Editor_Piece final : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::PointerClickHandler,
                           public engine::DragHandler {
 public:
  Piece_Ref Piece;
  bool Draggable = true;
  engine::Handle<Map_Editor> Editor;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;
  bool AcceptsDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  // World units the finger has moved since the press.
  static glm::vec2 Moved(const engine::PointerEvent& event);
  glm::vec3 start_{0.0f};
};
