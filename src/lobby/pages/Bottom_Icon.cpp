#include "lobby/pages/Bottom_Icon.h"

void Bottom_Icon::OnLateFrame() {
  if (!Target) return;
  const glm::vec3 scale = Target->LocalScale();
  glm::vec3 at = Target->Position() + offset * scale.x;
  if (Select) at.y += kRaise;
  object().SetPosition(at);
  object().SetLocalScale({scale.x, scale.x, scale.z});
}
