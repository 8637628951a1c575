#pragma once
// The lose popup: pays and saves the consolation gold, 5 for each wave reached.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class Lose_Pop final : public engine::Component {
 public:
  static constexpr int kGoldPerWave = 5;
  engine::Handle<engine::Text> Tx_Gold;
  engine::Handle<engine::Text> Tx_Wave;
  int GetGold = 0;

  void Lose_Result();
};
