/*
 * Turns pointer events on a piece into calls on its Map_Editor, with the press noting where the
 * piece stood so that the drag and the drop can be measured from there.
 */
#include "battle/board/tools/Editor_Piece.h"

#include "battle/board/tools/Map_Editor.h"
#include "engine/core/Object.h"

namespace {

// The canvas has 100 pixels to the world unit.
constexpr float kCanvasPixelsPerUnit = 100.0f;

}  // namespace

glm::vec2 Editor_Piece::Moved(const engine::PointerEvent& event) {
  return (event.canvas_position - event.canvas_press_position) / kCanvasPixelsPerUnit;
}

void Editor_Piece::OnPointerDown(const engine::PointerEvent& /*event*/) {
  start_ = object().Position();
}

void Editor_Piece::OnPointerClick(const engine::PointerEvent& event) {
  if (Editor) Editor->Tapped(Piece, event.world_position);
}

bool Editor_Piece::AcceptsDrag(const engine::PointerEvent& /*event*/) {
  return Draggable && Editor;
}

void Editor_Piece::OnBeginDrag(const engine::PointerEvent& event) {
  OnDrag(event);
}

void Editor_Piece::OnDrag(const engine::PointerEvent& event) {
  if (!Editor) return;
  // Adding the whole travel since the press, not the step since the last event, keeps rounding
  // from piling up: 150 canvas pixels put the piece 1.5 units from its start. Depth stays as it
  // was.
  const glm::vec2 to = glm::vec2(start_) + Moved(event);
  object().SetPosition({to.x, to.y, start_.z});
  Editor->Dragging(Piece, to);
}

void Editor_Piece::OnEndDrag(const engine::PointerEvent& event) {
  if (!Editor) return;
  Editor->Dropped(Piece, glm::vec2(start_) + Moved(event));
}
