#pragma once
// The "3, 2, 1" shown between the start-buff choice and the first wave. Shown by the hub's
// Countdown_On, it counts whole seconds of game time and then hands over to the hub, which
// hides it and starts the wave.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

class Battle_Scene_Countdown final : public engine::Component {
 public:
  static constexpr int kFrom = 3;
  engine::Handle<engine::Text> Tx_Count;

 protected:
  void OnEnable() override;

 private:
  engine::Routine Cor_Count();
};
