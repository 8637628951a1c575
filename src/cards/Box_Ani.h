#pragma once
// One box picture of the opening screen and its moves: it drops in and settles ("APPEAR"), bobs
// ("Idle"), shakes until its lid bursts open ("OPEN", and "CONTINUE" for every other card) and
// sinks away ("CLOSE"). Taps wait until it has landed.

#include <glm/vec2.hpp>

#include "cards/Box_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}

class Box_Ani final : public engine::Component {
 public:
  engine::Handle<engine::Object> Body, Lid, Glow;  // the glow turns behind the open box
  engine::Handle<engine::ParticleSystem> Ps_Burst;
  glm::vec2 Home{0.0f};  // where the box stands once it has landed

  // The state names the screen plays ("APPEAR", "Idle", "OPEN", "CONTINUE", "CLOSE").
  static const char* StateName(Box_State state);
  // Plays a move; with `restart` a move already playing starts again from its beginning.
  void Play(Box_State state, bool restart);
  Box_State Playing() const { return playing_; }

  // What the moves raise on the screen.
  void Touch_On();
  void Touch_Off();
  void Effect_On();
  void Sound_Appear();

  void OnEnable() override;

 private:
  engine::Routine Appear();
  engine::Routine Burst(bool first);
  engine::Routine Close();
  void Idle();
  void Reset();
  Box_State playing_ = Box_State::Box_Appear;
  engine::RoutineHandle move_;
};
