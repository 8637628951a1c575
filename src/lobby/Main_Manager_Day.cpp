// The hub's new-day check at lobby start: the shop's day is over once the server's date differs
// from the date the day's offers were rolled on.
#include "core/ServerTime.h"
#include "core/records/TimeText.h"
#include "data/Player_Manager.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"

bool Main_Manager::IsNewDay(const std::string& stored, core::TimeSeconds now) {
  // A stored time that cannot be read (or was never set) belongs to a day long past.
  const auto then = core::ParseTimeText(stored);
  return !then || !core::SameDate(*then, now);
}

bool Main_Manager::CheckDayily() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const ServerTime* clock = ServerTime::inst.Get();
  if (!player || !clock || !IsNewDay(player->Time_DayilyShop, clock->Now())) return false;
  UpdateDayilyShop();
  // Yesterday's gold and dia statistics become the previous day's.
  if (DBHelper* db = DBHelper::inst.Get()) db->SaveRefreshCollection();
  return true;
}
