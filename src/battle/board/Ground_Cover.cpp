/*
 * Rescales the ground picture late in each frame to fit the main camera's current view.
 */
#include "battle/board/Ground_Cover.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

// A half height of 12 at ratio 0.45 gives a view of 10.8 by 24, so the scale is max(1, 24 / 19.2,
// 10.8 / 10.8) = 1.25.
float Ground_Cover::CoverScale(float half_height, float width_over_height) {
  const float height = 2.0f * std::max(half_height, 0.0f);
  const float width = height * std::max(width_over_height, 0.0f);
  return std::max({1.0f, height / kDrawnHeight, width / kDrawnWidth});
}

void Ground_Cover::OnStart() {
  base_scale_ = object().LocalScale();
}

void Ground_Cover::OnLateFrame() {
  const auto* render = world().GetSystem<engine::RenderSystem>();
  const engine::Camera* camera = render ? render->MainCamera() : nullptr;
  if (!camera) return;
  const glm::vec4 viewport = camera->Viewport();
  const float scale =
      CoverScale(camera->OrthographicSize(), viewport.z / std::max(viewport.w, 1.0f));
  // Multiplies the stored starting scale, not the current one, or the growth would pile up frame
  // by frame.
  object().SetLocalScale({base_scale_.x * scale, base_scale_.y * scale, base_scale_.z});
}
