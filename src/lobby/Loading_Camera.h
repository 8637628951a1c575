#pragma once
// The camera object of the loading overlay: one for the whole run, kept across scene loads so
// that the overlay is seen above every scene.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Loading_Camera final : public engine::Component {
 public:
  static engine::Handle<Loading_Camera> inst;
  void OnCreated() override;
};
