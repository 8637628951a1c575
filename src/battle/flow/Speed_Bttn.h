#pragma once
// The speed button: normal or double game speed. What it shows changes only when it is pressed,
// so after a continue (which sets x1) it still shows x2 until the next press.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class Speed_Bttn final : public engine::Component {
 public:
  engine::Handle<engine::Object> On_Bttn;   // shown while fast
  engine::Handle<engine::Object> Off_Bttn;  // shown while normal
  engine::Handle<engine::Text> Tx_Speed;

  void Speed_On();
  void Speed_Off();
  // The press: the other speed of the one shown.
  void Toggle();
  void SetSpeedText();

 protected:
  void OnStart() override;
};
