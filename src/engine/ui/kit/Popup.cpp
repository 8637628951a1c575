/*
 * Drives a popup's show and hide animations, and each late frame puts away or brings back its
 * registered parts depending on whether a later sibling popup is up. Open and Close share one
 * routine handle and the closing_ flag, so starting either stops the other's animation. Reopening
 * during a close therefore cancels it, and on_closed is not called for it.
 */
#include "engine/ui/kit/Popup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
constexpr float kOpenFromScale = 0.6f;
constexpr float kCloseToScale = 0.8f;

}  // namespace

CanvasGroup& Popup::Group() {
  auto* group = object().GetComponent<CanvasGroup>();
  return group ? *group : object().AddComponent<CanvasGroup>();
}

void Popup::Open() {
  closing_ = false;
  PutAway(false);  // it may have closed under another popup
  object().SetActive(true);
  StopRoutine(running_);
  running_ = StartRoutine(Cor_Open());
}

void Popup::Close() {
  // A repeated or hidden close is ignored, so the animation does not restart.
  if (closing_ || !object().ActiveInHierarchy()) return;
  closing_ = true;
  CanvasGroup& group = Group();
  group.blocks_raycasts = false;
  group.interactable = false;
  StopRoutine(running_);
  running_ = StartRoutine(Cor_Close());
}

bool Popup::Covered() const {
  const Object* parent = object().Parent();
  if (!parent) return false;
  const auto& siblings = parent->Children();
  const auto self = std::find(siblings.begin(), siblings.end(), &object());
  // An object missing from its parent's list gives an empty range, hence not covered.
  return std::any_of(self == siblings.end() ? self : self + 1, siblings.end(), [](Object* o) {
    const Popup* other = o->ActiveSelf() ? o->GetComponent<Popup>() : nullptr;
    return other && !other->Closing();
  });
}

void Popup::PutAway(bool away) {
  for (CoveredPart& part : covered_parts_) {
    Object* o = part.object.Get();
    if (!o) continue;
    // Only a part put away here comes back here: one its popup hid for its own reasons stays.
    if (away && !part.put_away && o->ActiveSelf()) {
      o->SetActive(false);
      part.put_away = true;
    } else if (!away && part.put_away) {
      o->SetActive(true);
      part.put_away = false;
    }
  }
}

void Popup::OnLateFrame() {
  PutAway(Covered());
}

Routine Popup::Cor_Open() {
  CanvasGroup& group = Group();
  group.blocks_raycasts = true;
  group.interactable = true;
  for (float t = 0.0f;; t += world().time().unscaled_delta) {
    const float k = std::min(1.0f, t / kOpenSeconds);
    // Full opacity comes at half time: k = 0.25 gives alpha 0.5.
    group.alpha = std::min(1.0f, k * 2.0f);
    if (Object* frame = frame_.Get()) {
      const float s =
          kOpenFromScale + (1.0f - kOpenFromScale) * tween::Evaluate(tween::Ease::kOutBack, k);
      frame->SetLocalScale({s, s, 1.0f});
    }
    // Testing after drawing guarantees a last pass at exactly k = 1.
    if (k >= 1.0f) break;
    co_await NextFrame();
  }
}

Routine Popup::Cor_Close() {
  CanvasGroup& group = Group();
  for (float t = 0.0f;; t += world().time().unscaled_delta) {
    const float k = std::min(1.0f, t / kCloseSeconds);
    group.alpha = 1.0f - k;
    if (Object* frame = frame_.Get()) {
      // The shrink starts slowly: k = 0.5 gives 1 - 0.2 * 0.25 = 0.95.
      const float s = 1.0f - (1.0f - kCloseToScale) * k * k;
      frame->SetLocalScale({s, s, 1.0f});
    }
    if (k >= 1.0f) break;
    co_await NextFrame();
  }
  closing_ = false;
  if (Object* frame = frame_.Get()) frame->SetLocalScale({1.0f, 1.0f, 1.0f});
  // The copy lets the callback replace on_closed while it runs.
  auto closed = on_closed;
  object().SetActive(false);
  if (closed) closed();
}

}  // namespace engine
