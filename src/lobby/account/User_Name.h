#pragma once
// A label that shows the player's name; the hub refreshes every one after a name change.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class User_Name final : public engine::Component {
 public:
  // The plate the label sits on, hidden while the player has no name yet.
  engine::Handle<engine::Object> Plate;

  void OnStart() override { SetUsername(); }
  void SetUsername();
};
