#pragma once
// Fades and locks a whole branch of UI at once: a popup fading out, a page that must not take
// presses while it slides. The effects multiply and combine down the tree.

#include "engine/render/DrawScope.h"

namespace engine {

class CanvasGroup final : public DrawScope {
 public:
  float alpha = 1.0f;
  // Controls below take presses (buttons still block the pointer when false).
  bool interactable = true;
  // The branch is hit by the pointer at all; false lets presses through to what lies beneath.
  bool blocks_raycasts = true;

  // The combined state of every group above `object`, itself included.
  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks_raycasts = true;
  };
  static State Of(const Object& object);

  float GroupAlpha() const override { return alpha; }
};

}  // namespace engine
