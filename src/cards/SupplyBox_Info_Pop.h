#pragma once
// The supply box offered after a lost stage (lobby popup 26): a rewarded video opens it for
// free. The button works once each time the popup shows.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

class SupplyBox_Info_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Button> button;

  void OnEnable() override;
  void OnVideo();
};
