#pragma once
// The twice-daily emergency call: a card to field in a target stage for a reward. The manager
// lives for the whole run; every scene change asks it to stop its periodic check.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class Emergency_Manager final : public engine::Component {
 public:
  static engine::Handle<Emergency_Manager> inst;

  // Stops the periodic check routine when one runs.
  void Stop_Check_Timer();

  void OnCreated() override;

 private:
  engine::RoutineHandle Cor_CheckTimer;
};
