#pragma once
// The pause popup: the stage's name, and the music and sound toggles, which are stored as
// "Music" and "Sound" (true means muted) and applied to the sound players.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class Pause_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_Stage;

  void SetPop();
};
