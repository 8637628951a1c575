/*
 * Each enable starts a routine that fades the object's image out and in, half of Time each way;
 * without an image, or with Loop at 0, it ends at once.
 */
#include "battle/flow/AutoFadeImage.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void AutoFadeImage::OnEnable() {
  StartRoutine(Cycles());
}

engine::Routine AutoFadeImage::Cycles() {
  engine::Image* image = object().GetComponent<engine::Image>();
  if (!image) co_return;
  const float half = Time / 2.0f;
  for (int i = 0; i != Loop; ++i) {
    engine::tween::Fade(*image, fadeOut, half);
    co_await engine::Seconds(half);
    engine::tween::Fade(*image, fadeIn, half);
    co_await engine::Seconds(half);
    // Even with Time at 0, each cycle gives up at least one frame here.
    co_await engine::NextFrame();
  }
}
