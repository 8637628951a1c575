#pragma once
// The daily-mission popup (lobby popup 15): the four missions, each with its progress and
// reward, claimed from their rows.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Dayily_Missions;

class DayilyMission_Pop final : public engine::Component {
 public:
  std::vector<engine::Handle<Dayily_Missions>> Missions;

  // Redraws the four rows; the hub calls it right after opening the popup.
  void Set_DailyMission();
};
