#pragma once
// The red flash over the screen when the goal loses life: the hub shows its object, the "Hit"
// animation fades it, and the animation's end calls Active_Off by name.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class Animator;
}

class Hit_Effect final : public engine::Component {
 public:
  engine::Handle<engine::Animator> _Ani;

  void Play_HitEffect();
  void Active_Off();

  void OnCreated() override;

  ENGINE_NAMED_METHODS(Hit_Effect);  // "Active_Off"
};
