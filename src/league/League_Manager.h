#pragma once
// The holder of the league's data for the whole run: the season and its state, the current
// league description, the league state entries, the ranking lists with the player's own
// records and tier, and the league part and run time of the open map entry. Every league
// screen reads it; the sign-in and each change of the season state reload it.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "league/League_Records.h"

class League_Manager final : public engine::Component {
 public:
  static engine::Handle<League_Manager> inst;

  // Entry 0 names the league season the player's save belongs to.
  std::vector<LeagueState> League_State;
  // Ranking parts 0 (overall) and 1 to 3, as last read.
  std::vector<Rank_Data> All_Rank, Part1_Rank, Part2_Rank, Part3_Rank;
  // Absent until a ranking of that part has been read; absent reads as unranked.
  std::optional<Rank_Data> MyRank_All, MyRank_Part1, MyRank_Part2, MyRank_Part3;
  // Run time of the open map entry, ms.
  int Current_Time = 0;
  // The league part (1 to 3) chosen on the league page; -1 for none.
  int LeagueTimelab_SelectIdx = -1;
  RANK_TIER MyTier = RANK_TIER::TIER_UNRANK;
  League_Info LeagueInfo;
  SeasonData Season_Data;
  // Raised each time the league description has been read.
  engine::Event<> Ac_LeagueInfo;

  void OnCreated() override;

  // Takes the season and its league description from the league database's root, then raises
  // Ac_LeagueInfo. A part it cannot use is reported and keeps what it held.
  void InitLeagueInfo(const nlohmann::json& jobj);
  // Takes the league state entries from the root; without a usable entry the old ones stay.
  void SetLeagueState(const nlohmann::json& jobj);
  // One "Timelab" entry of season 0.
  void InitLeagueState();
  void Action_League();
  // The tier of the overall record's time.
  void SetTier();
  // The season of League_State entry 0; none while there is no entry.
  std::optional<int> RunningSeason() const;

  // Every league time on screen: minutes (hours x 60 + minutes), seconds and milliseconds.
  static std::string TimeToString(int time);
};
