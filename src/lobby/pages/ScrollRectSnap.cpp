/*
 * Turns sideways drags into page changes. The drag events pass through StartDrag, FollowPointer
 * and EndDrag, which picks the page with SwipeIndex and hands it to Main_Layer through
 * SetlayerState. Moveing then holds off further drags until Main_Layer's MoveComplate clears it.
 */
#include "lobby/pages/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "lobby/Main_Manager.h"
#include "lobby/pages/Main_Layer.h"

// A distance of exactly kSwipePixels still keeps the page. A longer swipe to the left goes from
// page 2 to 3, and on page 4 it stays at 4.
int ScrollRectSnap::SwipeIndex(int select, float start_x, float end_x) {
  if (std::abs(start_x - end_x) <= kSwipePixels) return select;
  // A finger moving left brings the page on the right.
  return end_x < start_x ? std::min(select + 1, Main_Layer::kPages - 1) : std::max(select - 1, 0);
}

bool ScrollRectSnap::Frozen() const {
  const Main_Manager* hub = Main_Manager::inst.Get();
  return (hub && !hub->MainScroll) || Moveing;
}

void ScrollRectSnap::StartDrag(glm::vec2 pointer, glm::vec2 canvas_pointer,
                               float screen_share_from_bottom) {
  if (Frozen()) return;
  dragging = true;
  if (Panel) engine::tween::Kill(*Panel);
  StartPoint = pointer;
  // A press in the bottom bar leaves scroll false: the strip doesn't follow the finger, but
  // EndDrag still measures the swipe.
  scroll = screen_share_from_bottom >= kBottomBarShare;
  // Remembers where the strip was grabbed so it doesn't jump: with the panel at 0 and a press at
  // 300, Space is -300, and a pointer at 250 puts the panel at -50.
  if (scroll && Panel) Space = Panel->anchored_position.x - canvas_pointer.x;
}

void ScrollRectSnap::FollowPointer(float canvas_x) {
  if (Frozen() || scrollupdate || !dragging || !scroll || !Panel) return;
  Panel->anchored_position.x = canvas_x + Space;
  // The marker runs against the strip, covering kMarkerPerPage for each RectWidth the strip moves.
  if (auto* marker = Bottom_Select ? Bottom_Select->GetComponent<engine::RectTransform>() : nullptr)
    marker->anchored_position.x = -Panel->anchored_position.x * (kMarkerPerPage / RectWidth);
}

void ScrollRectSnap::EndDrag(glm::vec2 pointer) {
  if (Frozen()) return;
  dragging = false;
  scroll = false;
  EndPoint = pointer;
  SelectIdx = SwipeIndex(SelectIdx, StartPoint.x, EndPoint.x);
  const bool changed = SelectIdx != preSelectIdx;
  if (changed) preSelectIdx = SelectIdx;
  // Called even when the page is unchanged, so that a strip dragged too short a way slides back
  // into place.
  SetlayerState(SelectIdx, changed);
}

void ScrollRectSnap::SetlayerState(int idx, bool init) {
  // Set before the layer is called, because the slide it starts is what leads to the flag being
  // cleared.
  Moveing = true;
  Main_Layer* layer = MainLayer.Get();
  if (!layer) {
    Moveing = false;
    return;
  }
  const Main_Manager* hub = Main_Manager::inst.Get();
  layer->SetLayerState(static_cast<Layer_State>(std::clamp(idx, 0, Main_Layer::kPages - 1)),
                       idx <= 1 ? init : true);
  // A frozen strip starts no tween, so nothing would clear the flag.
  if (hub && !hub->MainScroll) Moveing = false;
}

bool ScrollRectSnap::AcceptsDrag(const engine::PointerEvent& event) {
  return !Frozen() && std::abs(event.delta.x) > std::abs(event.delta.y);
}

void ScrollRectSnap::OnPotentialDrag(const engine::PointerEvent& /*event*/) {
  scrollupdate = false;  // a press on the strip itself: no inner list owns this gesture
}

void ScrollRectSnap::OnBeginDrag(const engine::PointerEvent& event) {
  float share = 1.0f;
  // Canvas y counts from the centre here: minus half the height gives 0, the centre gives 0.5.
  if (const engine::Canvas* canvas = engine::Canvas::Of(object()))
    share = event.canvas_press_position.y / canvas->Size().y + 0.5f;
  // Passes the press position, not the current one, so the distance moved before the drag began
  // counts towards the swipe.
  StartDrag(event.press_position, event.canvas_press_position, share);
}

void ScrollRectSnap::OnDrag(const engine::PointerEvent& event) {
  FollowPointer(event.canvas_position.x);
}

void ScrollRectSnap::OnEndDrag(const engine::PointerEvent& event) {
  EndDrag(event.position);
}
