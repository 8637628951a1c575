#pragma once
// The lesson's win popup: the keep's stars light one by one; it saves and grants nothing, and
// its button leaves for the lobby, where the starter cards wait.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class TutorialWin_Pop final : public engine::Component {
 public:
  static constexpr float kFirstStar = 0.45f;
  static constexpr float kStarStep = 0.3f;

  std::vector<engine::Handle<engine::Object>> Starts;  // the lit stars, left to right
  int ResultStar = 0;

  void Win_Result();

 private:
  engine::Routine StarAaction(int result);
};
