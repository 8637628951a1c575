#pragma once
// Keeps a mark of the tab bar (a tab's red dot) glued to its tab button as the button slides
// and widens: the button's position, raised when `Select`, and its width's scale. A mark laid
// out beside its button (the same parent) follows the button's anchored position.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class Bottom_Icon final : public engine::Component {
 public:
  static constexpr float kRaise = 80.0f;  // canvas pixels (0.8 world units)

  engine::Handle<engine::Object> Target;
  bool Select = false;
  glm::vec3 offset{0.0f};  // from the button's centre, canvas pixels

  void OnLateFrame() override;
};
