#pragma once
// A blizzard of the league buff: while its object is active, monsters inside its zone (a
// trigger tagged "Blizzard") walk at 0.3 of their speed, tinted icy blue, and the screen
// snows. Each activation lasts kLength seconds of game time and then puts itself away.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

class Blizzard final : public engine::Component {
 public:
  static constexpr float kFade = 0.5f;    // seconds the snow takes to come in
  static constexpr float kLength = 5.0f;  // seconds from activation to the end

  engine::Handle<engine::Image> Blizzard_UI;  // the full-screen snow

  void OnEnable() override;

 private:
  engine::Routine Cor_Blizzard();
};
