/*
 * Renews the daily missions when the calendar day has changed. Check_DayilyMission compares the
 * stored reset time with today, and on a new day Refesh_Mission has SetReward roll each mission's
 * reward and clear its progress, then saves the records. The missions live in Player_Manager; this
 * component keeps only the last roll.
 */
#include "economy/missions/DayilyMission_Manager.h"

#include <chrono>

#include "core/ServerTime.h"
#include "data/Player_Manager.h"
#include "economy/missions/Mission_Table.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"

engine::Handle<DayilyMission_Manager> DayilyMission_Manager::inst;

// The order must follow the reward kinds: coin, gem, four card grades, eight keys. Kind 7 shows
// boxes/key_0.
const std::array<const char*, 14> DayilyMission_Manager::Sp_Reward_Image = {
    "battle/hud/coin",     "battle/hud/gem",      "boxes/cover_grade_0", "boxes/cover_grade_1",
    "boxes/cover_grade_2", "boxes/cover_grade_3", "boxes/key_0",         "boxes/key_1",
    "boxes/key_2",         "boxes/key_3",         "boxes/key_4",         "boxes/key_5",
    "boxes/key_6",         "boxes/key_7"};

void DayilyMission_Manager::OnCreated() {
  engine::ClaimPersistentSingleton(inst, *this);
}

bool DayilyMission_Manager::Check_DayilyMission() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return false;
  // The device clock serves only while there is no server time.
  const core::TimeSeconds now = ServerTime::inst
                                    ? ServerTime::inst->Now()
                                    : std::chrono::system_clock::to_time_t(world().clock().Now());
  const auto stored = ServerTime::Parse_ToDateTime(player->Time_DayilyMission);
  if (stored && missions::SameDay(*stored, now)) return false;
  // The hub is told afterwards, so it finds the new missions in place.
  Refesh_Mission();
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->InitDaily_Mission_Noti();
  return true;
}

void DayilyMission_Manager::Refesh_Mission() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  DBHelper* db = DBHelper::inst.Get();
  // Without a database the time is set in memory, so a later check on the same day does not roll
  // again.
  if (db)
    db->StartRoutine(db->Cor_SaveDayilyMissionTime());
  else if (ServerTime::inst)
    player->Time_DayilyMission = ServerTime::inst->NowToString();
  // Rolling comes before the saves below, which are meant to store the new rewards.
  for (int i = 0; i < 4; ++i) SetReward(i);
  if (db)
    for (int i = 0; i < static_cast<int>(player->Dayily_Missions.size()); ++i)
      db->StartRoutine(db->Cor_SaveDayilyMission(i));
}

void DayilyMission_Manager::SetReward(int position) {
  Player_Manager* player = Player_Manager::inst.Get();
  const auto& table = missions::MissionTable();
  if (!player || position < 0 || position >= static_cast<int>(player->Dayily_Missions.size()))
    return;
  // The upper end is exclusive, so the draw is 1 to 100. If no band holds it, RewardIdx and count
  // keep their previous values.
  select = world().random().Range(1, 101);
  if (position < static_cast<int>(table.size()))
    if (const auto band = missions::BandOf(table[size_t(position)], select)) {
      RewardIdx = band->kind;
      count = world().random().Range(band->min, band->max + 1);
    }
  // Goal_Count is left alone; only the reward, the progress and the two flags start over.
  core::Dayily_Mission& mission = player->Dayily_Missions[static_cast<size_t>(position)];
  mission.Reward_Index = RewardIdx;
  mission.Reward_Count = count;
  mission.Current_Count = 0;
  mission.Clear = false;
  mission.Reward = false;
}
