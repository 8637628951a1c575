#pragma once
// The quit button: ends the game.

#include "engine/core/Component.h"

class GameExit final : public engine::Component {
 public:
  void OnAppExit();
};
