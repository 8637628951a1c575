#pragma once
// The souls counter of the HUD, rewritten on every change of the hub's souls.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class Ingame_Soul final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_Soul;

  void RefreshGold(int amount);

 protected:
  void OnStart() override;
};
