/*
 * Page i lies at x = i * RectWidth on the strip, and a page is shown by sliding the strip to
 * -RectWidth * SelectIndex. InitScrollView measures the view and fills the page and dot lists,
 * which the later steps rely on. A swipe then runs from OnPointerDown through OnDrag, which moves
 * the strip directly, to Release, which picks the page and leaves the settling move and the dot
 * colours to SelectIndexToContentPosition.
 */
#include "economy/BannerScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

engine::RectTransform* BannerScrollView::Strip() const {
  engine::Object* strip = content.Get();
  return strip ? strip->GetComponent<engine::RectTransform>() : nullptr;
}

void BannerScrollView::AddContentItem(engine::RectTransform& item) {
  engine::Object* strip = content.Get();
  if (!strip) return;
  item.object().SetParent(strip, false);
  item.anchored_position = {0.0f, 0.0f};
  item.object().SetLocalScale(glm::vec3(1.0f));
}

void BannerScrollView::InitScrollView(int selectIdx) {
  const auto* view = object().GetComponent<engine::RectTransform>();
  RectWidth = view ? view->size.x : 0.0f;
  Board_Items.clear();
  Dot_Items.clear();
  engine::Object* strip = content.Get();
  const int pages = strip ? int(strip->Children().size()) : 0;
  // An index out of range falls back to the nearest page, and to 0 when there are no pages,
  // because std::clamp needs an upper bound that is not below the lower one.
  SelectIndex = pages > 0 ? std::clamp(selectIdx, 0, pages - 1) : 0;
  for (int i = 0; i < pages; ++i) {
    auto* page = strip->Children()[size_t(i)]->GetComponent<engine::RectTransform>();
    if (!page) continue;
    page->anchored_position = {RectWidth * float(i), 0.0f};
    Board_Items.emplace_back(page);
    if (dot && dotCanvas) {
      engine::Image& d = dot(dotCanvas->object());
      d.object().SetLocalScale(glm::vec3(1.0f));
      d.SetColor(i == SelectIndex ? dotSelectColor : dotIdleColor);
      Dot_Items.emplace_back(&d);
    }
  }
  SelectIndexToContentPosition(false);
}

void BannerScrollView::SelectIndexToContentPosition(bool Action) {
  engine::RectTransform* strip = Strip();
  if (strip) {
    const float target = -RectWidth * float(SelectIndex);
    // The old move has to end first, or two tweens would write the strip's x at once.
    move_.Kill();
    if (Action) {
      // The tween outlives this call, so its callbacks hold a handle and do nothing once the strip
      // is gone.
      const engine::Handle<engine::RectTransform> handle(strip);
      move_ = engine::tween::To(
                  *strip, [handle] { return handle ? handle->anchored_position.x : 0.0f; },
                  [handle](float x) {
                    if (handle) handle->anchored_position.x = x;
                  },
                  target, kMoveSeconds)
                  .SetEase(engine::tween::Ease::kOutExpo);
    } else {
      strip->anchored_position.x = target;
    }
  }
  for (size_t i = 0; i < Dot_Items.size(); ++i)
    if (engine::Image* d = Dot_Items[i].Get())
      d->SetColor(int(i) == SelectIndex ? dotSelectColor : dotIdleColor);
}

void BannerScrollView::OnPointerDown(const engine::PointerEvent& event) {
  if (!TouchEnabled) return;
  // A press catches a strip that is still gliding; OnPointerUp settles it again even when no drag
  // follows.
  move_.Kill();
  touchOldPosition = event.canvas_position;
  UpdateVector = {0.0f, 0.0f};
  dragged_ = false;
}

bool BannerScrollView::AcceptsDrag(const engine::PointerEvent& event) {
  // Mostly vertical movement is refused: a delta of (6, 4) is taken, (3, 5) is not, and a tie is
  // taken.
  return TouchEnabled && std::abs(event.delta.x) >= std::abs(event.delta.y);
}

void BannerScrollView::OnDrag(const engine::PointerEvent& event) {
  if (!TouchEnabled) return;
  engine::RectTransform* strip = Strip();
  if (!strip) return;
  dragged_ = true;
  touchPosition = event.canvas_position;
  strip->anchored_position.x += touchPosition.x - touchOldPosition.x;
  UpdateVector = strip->anchored_position;
  touchOldPosition = touchPosition;
}

void BannerScrollView::OnEndDrag(const engine::PointerEvent& /*event*/) {
  Release();
}

void BannerScrollView::OnPointerUp(const engine::PointerEvent& /*event*/) {
  // A drag ends through OnEndDrag; a plain press settles the strip here.
  if (!dragged_) Release();
}

// Turns one page at most, however long the swipe. With a width of 400 on page 1 the strip rests at
// -400: let go at -530 it goes to page 2, at -270 to page 0, and at -450 it returns to -400. Past
// the first or last page it springs back too.
void BannerScrollView::Release() {
  if (!TouchEnabled) return;
  const engine::RectTransform* strip = Strip();
  if (!strip) return;
  const float x = strip->anchored_position.x;
  const float p = -RectWidth * float(SelectIndex);
  const int last = int(Board_Items.size()) - 1;
  if (x <= p - kTurnShare * RectWidth && SelectIndex < last)
    ++SelectIndex;
  else if (x >= p + kTurnShare * RectWidth && SelectIndex > 0)
    --SelectIndex;
  dragged_ = false;
  SelectIndexToContentPosition(true);
}
