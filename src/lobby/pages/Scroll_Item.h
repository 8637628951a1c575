#pragma once
// Sits on each vertical list inside a lobby page (the Shop list, the Deck list) and decides who
// owns a drag that starts on it: a drag that is mostly upright scrolls the list, anything else
// swipes the page strip. Sideways movement counts for less than upright movement, so a thumb
// that wanders a little while scrolling does not turn the page; a list drag that ends puts the
// strip back on the list's page at once.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/ScrollView.h"

class ScrollRectSnap;

class Scroll_Item final : public engine::Component, public engine::DragHandler {
 public:
  // Share of the sideways distance weighed against the upright distance.
  static constexpr float kSideWeight = 0.4f;

  engine::Handle<engine::ScrollView> ScrollRect;  // the list's own scroll view
  engine::Handle<ScrollRectSnap> BodyScroll;      // the page strip's swipe control
  int LayerIndex = 0;                             // the page of this list (Layer_State)
  glm::vec2 ClickPos{0.0f}, DragPos{0.0f};        // window pixels
  float xvalue = 0.0f, yvalue = 0.0f;
  bool bBody = false;  // the current drag is upright and belongs to the list

  // Whether a drag from `click` that passed the threshold at `drag` scrolls the list.
  static bool IsUpright(glm::vec2 click, glm::vec2 drag);

  void OnCreated() override;
  void OnFrame() override;

  void StartClick(glm::vec2 pointer);
  void StartDrag(glm::vec2 pointer);
  void EndDrag();
  void ClickUp();
  void ValueChange() {}

  bool AcceptsDrag(const engine::PointerEvent& event) override;
  void OnPotentialDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  bool StripMoving() const;
  void EnableList(bool enabled);

  // Where the pointer was when the drag passed its threshold: the engine reports the drag's
  // beginning at the press, so the place is kept from the question whether to take it.
  glm::vec2 threshold_pos_{0.0f};
  bool swiping_ = false;  // this drag was handed to the strip
};
