#pragma once
// The toast: a short message that slides in near the top, at the centre or near the bottom of
// the screen and goes away by itself. Shown through LoadingPop::SystemMsg_On.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Object.h"
#include "lobby/TextLine.h"

class SystemMessege_Pop final : public engine::Component {
 public:
  // How long "MSG_ON" keeps the toast up, in real seconds, so that a toast also leaves a paused
  // battle.
  static constexpr float kShowSeconds = 2.2f;
  // Root's height for pos 0 (top) and, negated, for any pos but 0 and 1 (bottom); canvas pixels.
  static constexpr float kEdgeOffset = 900.0f;

  // Shows `Messege` at `pos` (0 top, 1 centre, anything else bottom); a toast still showing
  // starts again with the new text.
  void SystemMessege(std::string Messege, int pos);
  // The end of "MSG_ON": hides the toast.
  void Active_Off();
  // Seconds since "MSG_ON" started, for its slide and fade.
  float ShownSeconds() const;

  TextLine Tx_Messege;
  engine::Handle<engine::Object> Root;

  ENGINE_NAMED_METHODS(SystemMessege_Pop);

 private:
  engine::Routine Cor_MsgOn();
  engine::RoutineHandle msg_on_;
  double started_ = 0.0;
};
