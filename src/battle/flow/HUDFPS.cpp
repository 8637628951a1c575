/*
 * Averages the frame rate over short windows: each frame adds its rate to a sum, and a routine
 * divides, shows and clears that sum every `frequency` real seconds. Dragging moves the window
 * independently of this.
 */
#include "battle/flow/HUDFPS.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

std::string HUDFPS::Format(float rate, int decimals) {
  return fmt::format("{:.{}f}", rate, std::clamp(decimals, 0, kMaxDecimals));
}

engine::Color HUDFPS::ColorFor(float rate) {
  if (rate >= kGood) return engine::theme::kGood;
  if (rate > kPoor) return engine::theme::kDanger;
  return engine::theme::kGold;
}

void HUDFPS::OnStart() {
  StartRoutine(Cor_Update());
}

void HUDFPS::OnFrame() {
  // Real time: the rate is the window's, also while the battle is paused or sped up.
  const float dt = world().time().unscaled_delta;
  if (dt <= 0.0f) return;
  // The mean is taken over rates, not over time: frames of 0.01 s and 0.04 s give (100 + 25) / 2 =
  // 62.5.
  accum += 1.0f / dt;
  frames += 1;
}

engine::Routine HUDFPS::Cor_Update() {
  while (true) {
    if (frames > 0) {
      const float rate = accum / static_cast<float>(frames);
      sFPS = Format(rate, nbDecimal);
      color = ColorFor(rate);
      if (Label) {
        Label->SetPlainText(sFPS + " FPS");
        Label->SetColor(updateColor ? color : engine::theme::kTextLight);
      }
    }
    accum = 0.0f;
    frames = 0;
    co_await engine::RealSeconds(frequency);
  }
}

void HUDFPS::OnDrag(const engine::PointerEvent& event) {
  auto* rect = object().GetComponent<engine::RectTransform>();
  if (!rect) return;
  const float scale = event.canvas_scale > 0.0f ? event.canvas_scale : 1.0f;
  // Window pixels run down, canvas pixels up.
  const glm::vec2 step{event.delta.x / scale, -event.delta.y / scale};
  rect->anchored_position += step;
  startRect.x += step.x;
  // startRect counts y from the top: a drag of 20 pixels down at scale 2 makes step.y -10 and adds
  // 10 here.
  startRect.y -= step.y;
}
