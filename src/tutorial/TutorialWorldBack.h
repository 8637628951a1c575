#pragma once
// The dark layer over the board while the lesson explains something on it: at the steps that
// ask for "a press anywhere", one press moves the lesson on. The layer is armed each time the
// overlay darkens the board, so a held press counts once.
#include "engine/core/Component.h"

class TutorialWorldBack final : public engine::Component {
 public:
  bool isActive = false;

 protected:
  void OnFrame() override;
};
