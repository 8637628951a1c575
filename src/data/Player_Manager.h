#pragma once
// The player profile manager: the player's stored record in memory and the operations that
// change and save it. It lives for the whole run and is reached through `inst`.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Player_Manager final : public engine::Component {
 public:
  static engine::Handle<Player_Manager> inst;

  // The story part chosen in the lobby, 1 to 5 (stored with the profile).
  int SelectPart = 1;

  void OnCreated() override;
};
