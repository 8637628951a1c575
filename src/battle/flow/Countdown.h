#pragma once
// The "3, 2, 1" before the first wave: each tick pops its number with a sound, and the end hands
// the battle to the hub, which starts the wave.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class Countdown final : public engine::Component {
 public:
  static constexpr int kFrom = 3;
  static constexpr float kTickSeconds = 0.8f;

  engine::Handle<engine::Text> Tx_Count;

  void Sound_Count();
  void Active_Off();

 protected:
  void OnEnable() override;

 private:
  engine::Routine Cor_Count();
};
