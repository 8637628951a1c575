#pragma once
// The wave banner ("PART 1  -  STAGE 3", "WAVE 2 / 10") and the wave-clear banner with its
// bonus souls. Each hides itself when its show time is over.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class Text;
}

class WavePanel_Pop final : public engine::Component {
 public:
  static constexpr float kShowSeconds = 1.6f;
  engine::Handle<engine::Text> Tx_Bonus;
  engine::Handle<engine::Text> Tx_StageName;
  engine::Handle<engine::Text> Tx_WaveCount;

  void Active_On();
  // After Wave_Count was raised: the souls of the wave just cleared.
  void ClearPop();
  void Active_Off();

  ENGINE_NAMED_METHODS(WavePanel_Pop);
};
