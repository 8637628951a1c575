#pragma once
// One pooled animated effect (the critical-hit flash): moved to a point, it plays its "On"
// animation, whose end calls Use_Off by name to hide it for reuse.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class Animator;
}

class Ingame_Effect final : public engine::Component {
 public:
  bool Use = false;  // showing; the pool's busy flag
  engine::Handle<engine::Animator> _Ani;

  void Play_Effect(glm::vec3 pos);
  void Use_Off();

  void OnCreated() override;

  ENGINE_NAMED_METHODS(Ingame_Effect);  // "Use_Off"
};
