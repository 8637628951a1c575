#pragma once
// The soul-piece token's flight in three steps: it pops up where it stands, waits a moment,
// then shrinks into the goal. Steps two and three follow tween completions by name.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

class SoulPiece final : public engine::Component {
 public:
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kHoldSeconds = 0.5f;
  static constexpr float kFlySeconds = 0.3f;
  static constexpr float kArrivedScale = 0.2f;

  engine::Handle<engine::Object> Goalpos;  // where the token lands, at the goal

  void Action_1();
  void Action_2();
  void Action_3();

  ENGINE_NAMED_METHODS(SoulPiece);
};
