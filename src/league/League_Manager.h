#pragma once
// The holder of the league's data for the whole run: the season and its state, the current
// league description, the league state entries, the ranking lists with the player's own
// records and tier, and the league part and run time of the open map entry. Every league
// screen reads it; the sign-in and each change of the season state reload it.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "league/League_Records.h"
#include "online/ServerConnectHelper.h"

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

  // Ranking requests. Each reports exactly once: success, or failure for no answer within
  // kRequestWait, an error answer or (for a read) a reply that is not a ranking. A late answer
  // after the failure changes nothing.
  using Callback = std::function<void()>;
  static constexpr float kRequestWait = 10.0f;  // seconds of game time
  // The player's `time` (ms) for league part 1 to 3 of season `leaguetype`.
  void WirteRank(int leaguetype, int part, int time, Callback successCallback,
                 Callback failedCallback);
  // Ranking part 0 (overall) to 3; replaces that list and own record.
  void ReadRank(int leaguetype, int part, Callback successCallback, Callback failedCallback);
  // The four rankings of a running season; nothing in any other state.
  void Get_AllRank();
  void Get_Rank_Part1();
  void Get_Rank_Part2();
  void Get_Rank_Part3();
  // Stores a reply for its ranking part; false when the text is not a ranking.
  bool GetReadRankSuccess(int leaguetype, int part, const std::string& resultStr);
  void SetRankInfo(int part, Rank_Data_List result);
  // Own record of ranking part 0 to 3; none for another part or before the first read.
  const Rank_Data* Get_MyRankData(int part) const;
  // The own rank as text, and the own time; empty for another part.
  std::string Get_MyRank(int part) const;
  std::string Get_MyRecord(int part) const;
  // The list of league part 1 to 3 for the battle part numbers 10001 to 10003.
  const std::vector<Rank_Data>* GetRank_Datas(int battle_part) const;
  // Forgets every ranking and own record: they belonged to another season.
  void ClearRanks();

 private:
  void FollowSeason();
  void GetRankFail();
  void ShowWarning(const std::string& key);
  // Waits kRequestWait; when `settled` is still false by then, warns and runs `on_timeout`.
  engine::Routine WaitConnectServer(std::shared_ptr<bool> settled, Callback on_timeout);
  int ranks_of_season_ = -1;  // the season index the held rankings belong to
};
