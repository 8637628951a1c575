#pragma once
// The hold-to-speed button of VIP players: the battle runs at x2 while it is held and at x1 once
// it is let go, whatever the speed button had chosen. Players without VIP never see it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"

namespace engine {
class Text;
}

class Quick_Bttn final : public engine::Component,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler {
 public:
  bool Speed = false;
  engine::Handle<engine::Text> Tx_Speed;

  void InitSpeed();
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  void OnStart() override;
};
