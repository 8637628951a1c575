#pragma once
// A horizontal pager: pages of the view's own width side by side on a strip, one selected at a
// time, a row of dots that shows which, and a swipe of more than 30 % of the width that moves
// to the neighbouring page (less springs back). The daily login reward puts its boards in it.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/DrawList.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class BannerScrollView final : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::PointerUpHandler,
                               public engine::DragHandler {
 public:
  engine::Handle<engine::Object> content;  // the strip that holds the pages
  // Makes one page dot under `dotCanvas`; the view colours it.
  std::function<engine::Image&(engine::Object& dotCanvas)> dot;
  engine::Handle<engine::RectTransform> dotCanvas;
  engine::Color dotSelectColor{1.0f}, dotIdleColor{1.0f, 1.0f, 1.0f, 0.4f};
  std::vector<engine::Handle<engine::RectTransform>> Board_Items;
  std::vector<engine::Handle<engine::Image>> Dot_Items;
  int SelectIndex = 0;
  float RectWidth = 0.0f;
  glm::vec2 touchPosition{0.0f}, touchOldPosition{0.0f};
  glm::vec2 UpdateVector{0.0f};
  bool TouchEnabled = true;

  // The share of a page that a swipe must pass to turn it.
  static constexpr float kTurnShare = 0.3f;
  static constexpr float kMoveSeconds = 0.5f;

  void AddContentItem(engine::RectTransform& item);
  // Lays out the pages and dots and shows page `selectIdx` at once; once, after the pages.
  void InitScrollView(int selectIdx);
  void SelectIndexToContentPosition(bool Action);
  void SetTouchEnable(bool s) { TouchEnabled = s; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  bool AcceptsDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& /*event*/) override {}
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  engine::RectTransform* Strip() const;
  void Release();
  engine::tween::Tween move_;
  bool dragged_ = false;
};
