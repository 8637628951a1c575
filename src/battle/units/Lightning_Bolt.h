#pragma once
// A flickering lightning bolt drawn through an ordered list of scene objects while its object is
// active: each frame a fresh jagged line from one point to the next. It needs a LineRenderer on
// the same object; the bolt's points follow the objects as they move.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"

class Lightning_Bolt final : public engine::Component {
 public:
  // Kinks per segment, and how far a kink may stray sideways, in world units.
  static constexpr int kKinks = 5;
  static constexpr float kJitter = 0.12f;

  std::vector<engine::Handle<engine::Object>> Path;

  void AddPath(engine::Object& point) { Path.emplace_back(&point); }
  void ClearPath() { Path.clear(); }

  void OnFrame() override;

 private:
  engine::Random jitter_{7};  // its own stream, so drawing never changes the battle's draws
};
