#pragma once
// The wave counter of the HUD: "WAVE 3 / 10", rewritten whenever the hub's wave changes.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class WaveCount final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_WaveCount;

  void SetWaveCount();

 protected:
  void OnStart() override;
};
