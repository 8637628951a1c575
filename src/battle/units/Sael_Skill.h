#pragma once
// Sael's slowing cloud on a route: a monster inside walks at its `Slow` factor, and on entering
// is slowed by that factor for a second more. It lasts its seconds of game time and goes.
// Overlapping clouds hold a monster until it has left them all.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class Animator;
}

class Sael_Skill final : public engine::Component {
 public:
  static constexpr float kEntrySlowSeconds = 1.0f;

  float Slow = 1.0f;  // 1 less the slow percentage
  bool Use = false;
  engine::Handle<engine::Animator> Animator;

  void StartCloud(glm::vec3 pos, float slow, float timer);
  void DestroyCloud();

  void OnCreated() override;
  void OnTriggerEnter(engine::Collider& other) override;

  ENGINE_NAMED_METHODS(Sael_Skill);  // "DestroyCloud"
};
