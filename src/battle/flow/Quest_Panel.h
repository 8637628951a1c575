#pragma once
// The quest panel that the hub shows once the start buff is taken: showing it begins the
// battle's quest series, once per battle and again after a restart.
#include "engine/core/Component.h"

class Quest_Panel final : public engine::Component {
 protected:
  void OnEnable() override;
};
