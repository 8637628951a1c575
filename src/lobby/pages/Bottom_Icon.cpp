#include "lobby/pages/Bottom_Icon.h"

#include "engine/ui/RectTransform.h"

void Bottom_Icon::OnLateFrame() {
  if (!Target) return;
  const glm::vec3 scale = Target->LocalScale();
  glm::vec3 at = offset * scale.x;
  if (Select) at.y += kRaise;
  auto* mine = object().GetComponent<engine::RectTransform>();
  auto* target = Target->GetComponent<engine::RectTransform>();
  if (mine && target && object().Parent() == Target->Parent()) {
    // Laid out beside the button: the layout places it from its anchored position.
    mine->anchored_position = target->anchored_position + glm::vec2(at);
  } else {
    object().SetPosition(Target->Position() + at);
  }
  object().SetLocalScale({scale.x, scale.x, scale.z});
}
