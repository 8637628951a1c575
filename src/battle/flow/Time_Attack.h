#pragma once
// The time-attack clock of special mode 5: 180 s of game time from the first wave. When it runs
// out every monster on screen dies without reward and the special win opens.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class Time_Attack final : public engine::Component {
 public:
  static constexpr float kSeconds = 180.0f;
  engine::Handle<engine::Text> Tx_Timer;
  float Timer = kSeconds;
  bool StartTimer = false;

  void StartTimerAtt() { StartTimer = true; }
  void StopTimer() { StartTimer = false; }
  // Restart: full time, stopped.
  void Init();

 protected:
  void OnStart() override { Init(); }
  void OnFrame() override;
};
