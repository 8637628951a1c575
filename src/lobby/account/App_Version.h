#pragma once
// A label that shows "v" and the build's version.

#include "engine/core/Component.h"

class App_Version final : public engine::Component {
 public:
  void OnStart() override;
};
