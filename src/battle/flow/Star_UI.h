#pragma once
// The star meter of a normal stage: three stars that follow the goal's current result, one star
// a frame at most, and pulse every 2 s. Special modes do not show it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class Star_UI final : public engine::Component {
 public:
  static constexpr float kStartDelay = 1.0f;
  static constexpr float kPulseSeconds = 2.0f;

  std::vector<engine::Handle<engine::Object>> Star_List;
  int OldStarCount = 3;

  void OnOutStar();
  void OnInStar();
  void OnIdleAction();

 protected:
  void OnStart() override;

 private:
  engine::Routine Cor_Follow();
};
