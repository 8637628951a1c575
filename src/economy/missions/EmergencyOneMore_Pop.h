#pragma once
// The re-roll confirmation (lobby popup 25): a new emergency call for 150 dia, yes or no.

#include <functional>

#include "engine/core/Component.h"

class EmergencyOneMore_Pop final : public engine::Component {
 public:
  // Stores what the two buttons run; either may be empty.
  void OnEmergencyOneMore(std::function<void()> s, std::function<void()> e);
  void OnSelect();
  void OnExit();

 private:
  std::function<void()> select, exit;
};
