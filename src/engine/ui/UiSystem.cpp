/*
 * Lays out the canvases found on root objects and turns queued input into handler calls. OnFrame
 * lays out first, so that hits are tested against current rectangles, then dispatches the pointer
 * events in order, then hands text to the focused field; OnLateFrame lays out again for what
 * changed in between. One gesture runs at a time: OnDown picks pressed_ and drag_, OnMove may turn
 * the press into a drag, and OnUp finishes and clears both. Objects and the focus are held by
 * handles because handlers may destroy them along the way.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/input/PointerTarget.h"
#include "engine/input/TextEntryHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The nearest object from `start` up that has an active component of type T.
template <class T>
Object* FindHandler(Object* start) {
  // Starts with the object itself, so a press on a label inside a button finds the button.
  for (Object* o = start; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (dynamic_cast<T*>(c.get()) && c->ActiveAndEnabled()) return o;
  return nullptr;
}

template <class T, class Call>
void Send(Object* target, Call&& call) {
  // A null or inactive target is skipped, so callers pass what a handle returns without a test of
  // their own.
  if (!target || !target->ActiveInHierarchy()) return;
  // Collected first: a handler may add or remove components.
  std::vector<Handle<Component>> handlers;
  for (const auto& c : target->Components())
    if (dynamic_cast<T*>(c.get()) && c->ActiveAndEnabled()) handlers.emplace_back(c.get());
  // Looked up again before each call, since an earlier handler may have removed or disabled this
  // one.
  for (auto& h : handlers)
    if (Component* c = h.Get(); c && c->ActiveAndEnabled()) call(*dynamic_cast<T*>(c));
}

// Fitting runs deepest first, so a list's size is known before the page that holds it.
void FitContent(Object& o, LayoutRoles& roles) {
  if (!o.ActiveSelf()) return;
  for (Object* child : o.Children()) FitContent(*child, roles);
  roles.ForEach<LayoutGroup>(o, LayoutRoles::kGroup, [](LayoutGroup& group) {
    if (group.Enabled()) group.FitToContent();
  });
}

// `every_drawable`: the canvas orders its effects and sprites too, not only its graphics.
void Arrange(Object& o, const Rect& parent_rect, int sort_order, bool every_drawable,
             LayoutRoles& roles) {
  if (!o.ActiveSelf()) return;
  RectTransform* rect = nullptr;
  roles.ForEach<RectTransform>(o, LayoutRoles::kRect, [&rect](RectTransform& r) {
    if (!rect) rect = &r;
  });
  // The order matters: the object's own rectangle first, then its group places the children inside
  // it, and the recursion below resolves the children from those places.
  if (rect) rect->Apply(parent_rect);
  roles.ForEach<LayoutGroup>(o, LayoutRoles::kGroup, [](LayoutGroup& group) {
    if (group.Enabled()) group.Arrange();
  });
  roles.ForEach<Graphic>(o, LayoutRoles::kGraphic,
                         [sort_order](Graphic& graphic) { graphic.SetOrder(sort_order); });
  if (every_drawable)
    roles.ForEach<Drawable>(o, LayoutRoles::kDrawable, [sort_order](Drawable& drawable) {
      // Drawables on other sorting layers keep the order they have.
      if (drawable.Layer() == SortingLayer::kUi) drawable.SetOrder(sort_order);
    });
  // An object without a RectTransform passes its parent's rectangle through to its children.
  const Rect own = rect ? rect->LocalRect() : parent_rect;
  for (Object* child : o.Children()) Arrange(*child, own, sort_order, every_drawable, roles);
}

// The last raycast target hit in draw order below `o`, skipping what does not block.
void HitTest(Object& o, glm::vec2 point, Object*& hit) {
  if (!o.ActiveInHierarchy()) return;
  if (auto* group = o.GetComponent<CanvasGroup>();
      group && group->Enabled() && !group->blocks_raycasts)
    return;
  // Each hit overwrites the last, so a child wins over its parent and a later sibling over an
  // earlier one.
  for (auto* graphic : o.GetComponents<Graphic>())
    if (graphic->Visible() && graphic->HitTest(point)) hit = &o;
  for (Object* child : o.Children()) HitTest(*child, point, hit);
}

}  // namespace

UiSystem& UiSystem::Install(World& world) {
  // Press, Move, Release, Wheel and SetFocus use Input without a null check, so it has to be in
  // the world before they are called.
  if (!world.GetSystem<Input>()) world.AddSystem<Input>();
  if (auto* ui = world.GetSystem<UiSystem>()) return *ui;
  return world.AddSystem<UiSystem>(world);
}

std::vector<Canvas*> UiSystem::SortedCanvases() {
  std::vector<Canvas*> canvases;
  for (Object* root : world_.Roots())
    if (auto* canvas = root->GetComponent<Canvas>();
        canvas && root->ActiveInHierarchy() && !root->Destroying() && canvas->Enabled())
      canvases.push_back(canvas);
  // A stable sort keeps canvases of equal order in root order, so the later root counts as the
  // upper one in TopCanvas and Raycast.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->SortOrder() < b->SortOrder(); });
  return canvases;
}

Canvas* UiSystem::TopCanvas() {
  auto canvases = SortedCanvases();
  return canvases.empty() ? nullptr : canvases.back();
}

glm::vec4 UiSystem::Viewport() const {
  if (const auto* render = world_.GetSystem<RenderSystem>()) return render->Viewport();
  if (screen_size_.x > 0.0f && screen_size_.y > 0.0f) return Camera::ViewportFor(screen_size_);
  return {0.0f, 0.0f, Canvas::kReferenceSize};
}

void UiSystem::UpdateLayout() {
  const glm::vec4 viewport = Viewport();
  for (Canvas* canvas : SortedCanvases()) {
    Object& root = canvas->object();
    // Fitted before anything else, because the size read below comes from the canvas. The root
    // rectangle is centred on the origin: a canvas of 1000 by 600 starts at (-500, -300).
    canvas->Fit(viewport);
    FitContent(root, layout_roles_);
    const glm::vec2 size = canvas->Size();
    Arrange(root, {-size * 0.5f, size}, canvas->SortOrder(), canvas->OrdersEveryDrawable(),
            layout_roles_);
  }
}

Object* UiSystem::Raycast(glm::vec2 window_position) {
  auto canvases = SortedCanvases();
  // From the top canvas down. The first canvas with a hit ends the search, even when nothing on
  // the hit object handles the pointer.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Object* hit = nullptr;
    HitTest((*it)->object(), (*it)->WindowToCanvas(window_position), hit);
    if (hit) return hit;
  }
  if (!screen_to_world_) return nullptr;
  const glm::vec2 world_point = screen_to_world_(window_position);
  PointerTarget* best = nullptr;
  for (Component* c : world_.AllComponents()) {
    auto* target = dynamic_cast<PointerTarget*>(c);
    if (!target || !target->ActiveAndEnabled() || !target->Contains(world_point)) continue;
    // On equal priority the later component wins.
    if (!best || target->Priority() >= best->Priority()) best = target;
  }
  return best ? &best->object() : nullptr;
}

glm::vec2 UiSystem::CanvasToWindow(glm::vec2 canvas_position) {
  // The conversion needs a canvas fitted to the current viewport, and this may be called before
  // the first frame.
  UpdateLayout();
  Canvas* canvas = TopCanvas();
  return canvas ? canvas->CanvasToWindowPoint(canvas_position) : canvas_position;
}

void UiSystem::Press(glm::vec2 p) {
  world_.GetSystem<Input>()->PushPointer(PointerPhase::kDown, CanvasToWindow(p));
}
void UiSystem::Move(glm::vec2 p) {
  world_.GetSystem<Input>()->PushPointer(PointerPhase::kMove, CanvasToWindow(p));
}
void UiSystem::Release(glm::vec2 p) {
  world_.GetSystem<Input>()->PushPointer(PointerPhase::kUp, CanvasToWindow(p));
}
void UiSystem::Wheel(glm::vec2 p, float steps) {
  Input* input = world_.GetSystem<Input>();
  input->PushPointer(PointerPhase::kMove, CanvasToWindow(p));
  input->PushPointer(PointerPhase::kWheel, CanvasToWindow(p), {0.0f, steps});
}

void UiSystem::SetFocus(Component* field) {
  Component* old = focus_.Get();
  if (old == field) return;
  // Set before the old field is told, so a handler that asks who has the focus gets the new
  // answer.
  focus_ = field;
  if (auto* handler = dynamic_cast<TextEntryHandler*>(old)) handler->OnFocusLost();
  Input* input = world_.GetSystem<Input>();
  // Going straight from one field to another neither starts nor stops text entry, so the session
  // stays open across the change.
  if (field && !old) input->StartTextEntry();
  if (!field && old) input->StopTextEntry();
}

PointerEvent UiSystem::MakeEvent(glm::vec2 position) {
  PointerEvent e;
  e.position = position;
  e.press_position = press_position_;
  // Measured from the previous event. Dispatch stores the new position only after the handlers
  // have run.
  e.delta = position - last_position_;
  if (Canvas* canvas = TopCanvas()) {
    e.canvas_position = canvas->WindowToCanvas(position);
    e.canvas_scale = canvas->Scale();
  } else {
    e.canvas_position = position;
  }
  // The canvas point kept from the press, not a fresh conversion, so it stays put if the canvas is
  // refitted during a gesture.
  e.canvas_press_position = canvas_press_position_;
  if (screen_to_world_) e.world_position = screen_to_world_(position);
  e.dragging = dragging_;
  return e;
}

void UiSystem::OnFrame(World& /*world*/) {
  UpdateLayout();
  Input* input = world_.GetSystem<Input>();
  if (!input) return;
  for (const PointerInput& p : input->TakePointerEvents()) Dispatch(p);
  // Read after the pointer events, since a press among them may have moved the focus or hidden the
  // field.
  auto* field = dynamic_cast<TextEntryHandler*>(focus_.Get());
  if (field && !focus_->ActiveAndEnabled()) {
    SetFocus(nullptr);
    field = nullptr;
  }
  for (const TextInputEvent& t : input->TakeTextEvents()) {
    // A key such as Enter can clear the focus partway through; the entries after it are then not
    // delivered.
    if (!field || !focus_) break;
    if (t.is_key)
      field->OnEntryKey(t.key);
    else
      field->OnTextEntry(t);
  }
}

void UiSystem::OnLateFrame(World& /*world*/) {
  UpdateLayout();
}

void UiSystem::Dispatch(const PointerInput& input) {
  PointerEvent e = MakeEvent(input.position);
  switch (input.phase) {
    case PointerPhase::kDown:
      OnDown(e);
      break;
    case PointerPhase::kMove:
      OnMove(e);
      break;
    case PointerPhase::kUp:
      OnUp(e);
      break;
    case PointerPhase::kWheel:
      e.scroll = input.wheel;
      OnWheel(e);
      break;
  }
  // A wheel event leaves this alone, so it does not disturb the delta of the next move.
  if (input.phase != PointerPhase::kWheel) last_position_ = input.position;
}

void UiSystem::OnDown(PointerEvent& e) {
  if (gesture_) OnUp(e);  // a press without a release in between ends the old gesture first
  gesture_ = true;
  dragging_ = false;
  press_position_ = e.position;
  canvas_press_position_ = e.canvas_position;
  // MakeEvent filled the press fields before this press was recorded, so they still describe the
  // previous gesture and are set again here.
  e.press_position = e.position;
  e.canvas_press_position = e.canvas_position;
  e.delta = {0.0f, 0.0f};
  last_position_ = e.position;

  Object* hit = Raycast(e.position);
  // The kind of handler counts before its distance: a down handler further up is chosen over a
  // click handler nearer the hit. OnUp clicks only when the nearest click handler is on the
  // pressed object.
  Object* pressed = FindHandler<PointerDownHandler>(hit);
  if (!pressed) pressed = FindHandler<PointerClickHandler>(hit);
  if (!pressed) pressed = FindHandler<PointerUpHandler>(hit);
  pressed_ = pressed;
  // Found separately from the press, so a button inside a scrolling list can be pressed while the
  // list waits as the possible drag.
  drag_ = FindHandler<DragHandler>(hit);

  // A press elsewhere takes the focus from the field being typed in.
  if (Component* field = focus_.Get();
      field && (!hit || !hit->IsChildOf(field->object())) && hit != &field->object())
    SetFocus(nullptr);

  // The focus was dropped above, so the old field has finished its edit before the new control
  // hears of the press.
  Send<PointerDownHandler>(pressed, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
  Send<DragHandler>(drag_.Get(), [&](DragHandler& h) { h.OnPotentialDrag(e); });
}

void UiSystem::OnMove(PointerEvent& e) {
  if (!gesture_) return;
  if (!dragging_) {
    // The threshold is in canvas pixels and the distance in window pixels: at scale 0.5 a drag
    // starts after 10 window pixels. A scale of zero is replaced by 1, or the smallest move would
    // count as a drag.
    const float scale = e.canvas_scale > 0.0f ? e.canvas_scale : 1.0f;
    if (!drag_ || glm::length(e.position - press_position_) < kDragThreshold * scale) return;
    // The first handler up the tree that takes the drag gets it.
    PointerEvent ask = e;
    // The whole way from the press, since one move may be too short to show a direction.
    ask.delta = e.position - press_position_;
    Object* taker = nullptr;
    for (Object* o = drag_.Get(); o && !taker; o = FindHandler<DragHandler>(o->Parent())) {
      bool accepts = false;
      Send<DragHandler>(o, [&](DragHandler& h) { accepts = accepts || h.AcceptsDrag(ask); });
      if (accepts) taker = o;
    }
    if (!taker) {
      // When nobody takes it, the handle is cleared and the rest of the gesture asks no more. The
      // press itself lives on and can still end in a click.
      drag_.Reset();
      return;
    }
    drag_ = taker;
    dragging_ = true;
    e.dragging = true;
    // A control that loses its press to a list hears the release now and gets no click later. When
    // the same object takes both, it keeps the press and hears the release in OnUp.
    if (pressed_ != drag_) {
      Send<PointerUpHandler>(pressed_.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
      pressed_.Reset();
    }
    PointerEvent begin = e;
    // The drag begins at the press point and OnDrag follows at the current one, so a handler that
    // measures from the beginning does not lose the threshold distance.
    begin.position = press_position_;
    begin.canvas_position = canvas_press_position_;
    begin.delta = {0.0f, 0.0f};
    Send<DragHandler>(drag_.Get(), [&](DragHandler& h) { h.OnBeginDrag(begin); });
  }
  Send<DragHandler>(drag_.Get(), [&](DragHandler& h) { h.OnDrag(e); });
}

void UiSystem::OnUp(PointerEvent& e) {
  if (!gesture_) return;
  gesture_ = false;
  Object* pressed = pressed_.Get();
  Send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  // A gesture that became a drag does not click, even when it ends over the object it started on.
  if (pressed && !dragging_) {
    // A click when the release is over the pressed object (or something inside it).
    Object* hit = Raycast(e.position);
    Object* click = FindHandler<PointerClickHandler>(hit);
    if (click && click == pressed)
      Send<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  }
  // dragging_ is cleared only after this call, so DraggedObject() still answers inside OnEndDrag.
  if (dragging_) Send<DragHandler>(drag_.Get(), [&](DragHandler& h) { h.OnEndDrag(e); });
  dragging_ = false;
  pressed_.Reset();
  drag_.Reset();
}

void UiSystem::OnWheel(PointerEvent& e) {
  // The wheel goes by what lies under the pointer now and takes no part in the press or drag.
  Object* target = FindHandler<ScrollHandler>(Raycast(e.position));
  Send<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace engine
