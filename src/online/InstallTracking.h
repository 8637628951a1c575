#pragma once
// Install tracking: at start it readies the tracking client and reports that the game was
// opened. The report goes to the local event log; the client can cover the game, and game time
// stands still while it does.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class InstallTracking final : public engine::Component {
 public:
  static engine::Handle<InstallTracking> inst;

  void OnCreated() override;

  // Whether the tracking client is ready; set by the first InitCallback.
  bool Initialized() const { return initialized_; }
  void InitCallback();
  // Time scale 0 while the client hides the game, 1 when it is shown again.
  void OnHideGame(bool isGameShown);
  // An attribution event without parameters.
  void TrackEvent(std::string_view name);

 private:
  void ActivateApp();
  bool initialized_ = false;
};
