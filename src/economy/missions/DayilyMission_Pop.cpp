/*
 * Redraws the popup's mission rows, skipping any handle that is empty.
 */
#include "economy/missions/DayilyMission_Pop.h"

#include "economy/missions/Dayily_Missions.h"

void DayilyMission_Pop::Set_DailyMission() {
  for (auto& row : Missions)
    if (row) row->Set_Mission();
}
