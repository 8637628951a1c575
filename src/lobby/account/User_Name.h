#pragma once
// A label that shows the player's name; the hub refreshes every one after a name change.

#include "engine/core/Component.h"

class User_Name final : public engine::Component {
 public:
  void OnStart() override { SetUsername(); }
  void SetUsername();
};
