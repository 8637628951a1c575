#pragma once
// The league's join confirmation: names the league part and its price; yes pays the entry
// and opens the part's map view, or offers energy when it is short.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}
class League_Tab;

class RankEnergy_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_PopEx;
  engine::Handle<League_Tab> Tab;
  int Part = 0;

  // Selects league part `idx` and opens.
  void SetPop(int idx);
  void Join();
  void Close();
};
