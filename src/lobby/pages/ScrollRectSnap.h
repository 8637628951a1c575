#pragma once
// The swipe control of the lobby's page strip: the strip follows the finger, and when the
// finger lifts a swipe of more than 150 pixels turns the page by one, clamped to the five
// pages; a shorter one settles the strip back on its page.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

class Main_Layer;

class ScrollRectSnap final : public engine::Component, public engine::DragHandler {
 public:
  static constexpr float kSwipePixels = 150.0f;
  static constexpr float kBottomBarShare = 0.12f;  // presses this low belong to the tab bar
  static constexpr float kMarkerPerPage = 200.0f;  // marker units per page width

  engine::Handle<engine::RectTransform> Panel;  // the moving strip
  engine::Handle<Main_Layer> MainLayer;
  engine::Handle<engine::Object> Bottom_Select;
  float RectWidth = 1080.0f;
  int SelectIdx = 2;
  int preSelectIdx = 2;
  bool dragging = false;
  bool scroll = false;
  bool Moveing = false;
  bool scrollupdate = false;  // an inner list owns the current gesture: the strip stays
  glm::vec2 StartPoint{0.0f}, EndPoint{0.0f};
  float Space = 0.0f;  // strip x minus pointer x at the press, canvas pixels

  // The page a swipe from `start_x` to `end_x` (window pixels) lands on from page `select`.
  static int SwipeIndex(int select, float start_x, float end_x);

  void StartDrag(glm::vec2 pointer, glm::vec2 canvas_pointer, float screen_share_from_bottom);
  void FollowPointer(float canvas_x);
  void EndDrag(glm::vec2 pointer);
  void SetlayerState(int idx, bool init);

  bool AcceptsDrag(const engine::PointerEvent& event) override;
  void OnPotentialDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  bool Frozen() const;
};
