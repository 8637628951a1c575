#include "battle/board/Path_Info.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_METHOD_TABLE(Path_Info, engine::Component, {"Active_Off", &Path_Info::Active_Off})

void Path_Info::Set_Info(bool boss) {
  if (Icon) Icon->SetSprite(Sp_Icon[boss ? 1 : 0]);
}

void Path_Info::Active_Off() {
  object().SetActive(false);
}

void Path_Info::Point_Along(glm::vec2 leg) {
  if (!Turn) return;
  if (leg.x == 0.0f && leg.y == 0.0f) {
    Turn->SetLocalRotation(0.0f);
    return;
  }
  // A mirrored icon turns its arrow the other way round; undo that here.
  const bool mirrored = object().LocalScale().x < 0.0f;
  constexpr float kDegrees = 57.29578f;
  Turn->SetLocalRotation(std::atan2(leg.y, mirrored ? -leg.x : leg.x) * kDegrees);
}

void Path_Info::Keep_Inside(float centre_x, float half_width) {
  if (!Sign) return;
  // The disc's half width at the top of its pop-in, and a little room.
  constexpr float kReach = 0.72f;
  const float x = object().Position().x - centre_x;
  const float over = std::abs(x) + kReach - half_width;
  const float shift = over > 0.0f ? (x > 0.0f ? -over : over) : 0.0f;
  const float mirror = object().LocalScale().x < 0.0f ? -1.0f : 1.0f;
  Sign->SetLocalPosition({shift * mirror, 0.0f, 0.0f});
}
