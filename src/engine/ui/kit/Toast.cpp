/*
 * Shows one message at a time: Show sets the text, moves the toast to its anchor and restarts the
 * routine, which drives the opacity in real time and finally deactivates the object.
 */
#include "engine/ui/kit/Toast.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Anchors of the three places, as shares of the canvas height from the bottom.
constexpr float kTopAnchor = 0.82f;
constexpr float kCenterAnchor = 0.5f;
constexpr float kBottomAnchor = 0.2f;
}  // namespace

void Toast::Show(const std::string& message, Position position) {
  if (Text* label = label_.Get()) label->SetText(message);
  if (auto* rect = object().GetComponent<RectTransform>()) {
    const float y = position == Position::kTop      ? kTopAnchor
                    : position == Position::kCenter ? kCenterAnchor
                                                    : kBottomAnchor;
    rect->Anchor({0.5f, y});
    rect->anchored_position = {0.0f, 0.0f};
  }
  object().SetActive(true);
  // Without this, the earlier message's routine could hide the new one before its time.
  StopRoutine(running_);
  running_ = StartRoutine(Cor_Show());
}

Routine Toast::Cor_Show() {
  auto* group = object().GetComponent<CanvasGroup>();
  if (!group) group = &object().AddComponent<CanvasGroup>();
  group->blocks_raycasts = false;
  const float total = kFadeSeconds * 2.0f + kShowSeconds;
  for (float t = 0.0f; t < total; t += world().time().unscaled_delta) {
    // The nearer end of the run sets the opacity. With a total of 2.0 s, t = 0.1 and t = 1.9 both
    // give 0.5.
    group->alpha = std::clamp(std::min(t, total - t) / kFadeSeconds, 0.0f, 1.0f);
    co_await NextFrame();
  }
  object().SetActive(false);
}

}  // namespace engine
