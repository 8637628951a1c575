#pragma once
// The battle's play-time counter in game time; the stage result reports it as the play time.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Ingame_Timer final : public engine::Component {
 public:
  static engine::Handle<Ingame_Timer> inst;

  float Timer = 0.0f;  // seconds of game time since the battle scene started

 protected:
  void OnStart() override;
  void OnFrame() override;
};
