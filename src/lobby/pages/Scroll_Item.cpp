#include "lobby/pages/Scroll_Item.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "lobby/pages/Main_Layer.h"
#include "lobby/pages/ScrollRectSnap.h"

bool Scroll_Item::IsUpright(glm::vec2 click, glm::vec2 drag) {
  return std::abs(drag.x - click.x) * kSideWeight < std::abs(drag.y - click.y);
}

void Scroll_Item::OnCreated() {
  if (!ScrollRect) ScrollRect = object().GetComponent<engine::ScrollView>();
}

bool Scroll_Item::StripMoving() const {
  const ScrollRectSnap* snap = BodyScroll.Get();
  return snap && snap->Moveing;
}

void Scroll_Item::EnableList(bool enabled) {
  if (engine::ScrollView* view = ScrollRect.Get()) view->SetEnabled(enabled);
}

// A release anywhere gives the list its scrolling back, even when the drag that took it away
// ended where this list no longer hears it.
void Scroll_Item::OnFrame() {
  const auto* input = world().GetSystem<engine::Input>();
  if (input && input->PointerWentUp() && !swiping_) ClickUp();
}

void Scroll_Item::StartClick(glm::vec2 pointer) {
  if (StripMoving()) return;
  ClickPos = pointer;
  if (ScrollRectSnap* snap = BodyScroll.Get()) {
    snap->scrollupdate = false;
    snap->dragging = false;
  }
  bBody = false;
}

void Scroll_Item::StartDrag(glm::vec2 pointer) {
  if (StripMoving()) return;
  ScrollRectSnap* snap = BodyScroll.Get();
  if (snap) snap->scrollupdate = snap->dragging = false;
  DragPos = pointer;
  xvalue = std::abs(DragPos.x - ClickPos.x) * kSideWeight;
  yvalue = std::abs(DragPos.y - ClickPos.y);
  bBody = xvalue < yvalue;
  if (snap) snap->scrollupdate = bBody;
  // A sideways drag leaves the list where it is while the strip follows the finger.
  EnableList(bBody);
}

void Scroll_Item::ClickUp() {
  EnableList(true);
  xvalue = yvalue = 0.0f;
}

void Scroll_Item::EndDrag() {
  if (StripMoving()) return;
  xvalue = yvalue = 0.0f;
  ScrollRectSnap* snap = BodyScroll.Get();
  if (!snap) return;
  snap->scrollupdate = true;
  // No page change started: the strip goes back under this list at once.
  if (!snap->Moveing)
    if (Main_Layer* layer = snap->MainLayer.Get()) layer->SetLayerState_Quick(LayerIndex);
}

bool Scroll_Item::AcceptsDrag(const engine::PointerEvent& event) {
  // While a swipe's page change runs the list keeps only its own upright drags.
  if (StripMoving() || !BodyScroll) return false;
  threshold_pos_ = event.position;
  return true;
}

void Scroll_Item::OnPotentialDrag(const engine::PointerEvent& event) {
  StartClick(event.press_position);
}

void Scroll_Item::OnBeginDrag(const engine::PointerEvent& event) {
  ClickPos = event.press_position;
  StartDrag(threshold_pos_);
  swiping_ = !bBody && !StripMoving();
  if (swiping_)
    if (ScrollRectSnap* snap = BodyScroll.Get()) snap->OnBeginDrag(event);
}

void Scroll_Item::OnDrag(const engine::PointerEvent& event) {
  if (swiping_)
    if (ScrollRectSnap* snap = BodyScroll.Get()) snap->OnDrag(event);
}

void Scroll_Item::OnEndDrag(const engine::PointerEvent& event) {
  if (swiping_)
    if (ScrollRectSnap* snap = BodyScroll.Get()) snap->OnEndDrag(event);
  swiping_ = false;
  EndDrag();
  ClickUp();
}
