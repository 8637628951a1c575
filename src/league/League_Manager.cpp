#include "league/League_Manager.h"

#include <nlohmann/json.hpp>

#include "data/Player_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "league/League_Data.h"

engine::Handle<League_Manager> League_Manager::inst;

namespace {

void Report(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) engine::log::warn("league data: {}", problem);
}

}  // namespace

void League_Manager::OnCreated() {
  engine::ClaimPersistentSingleton(inst, *this);
}

void League_Manager::InitLeagueInfo(const nlohmann::json& jobj) {
  std::vector<std::string> problems;
  if (jobj.is_object()) {
    if (auto season = ReadSeasonData(jobj, problems)) Season_Data = std::move(*season);
    if (auto info = ReadLeagueInfo(jobj, Season_Data.Index, problems))
      LeagueInfo = std::move(*info);
  } else {
    problems.push_back("the root is not an object");
  }
  Report(problems);
  // The rankings held belong to one season; a new one starts from nothing and reads its own.
  if (ranks_of_season_ != Season_Data.Index) {
    ClearRanks();
    ranks_of_season_ = Season_Data.Index;
  }
  Get_AllRank();
  Action_League();
}

void League_Manager::SetLeagueState(const nlohmann::json& jobj) {
  std::vector<std::string> problems;
  if (!jobj.is_object()) {
    problems.push_back("the root is not an object");
  } else if (auto states = ReadLeagueStates(jobj, problems)) {
    League_State = std::move(*states);
    FollowSeason();
  }
  Report(problems);
}

// A season that changes while the game runs moves the player's league save with it, as the
// sign-in does: the tier rewards of the new season are unclaimed. The claim writes the move.
void League_Manager::FollowSeason() {
  Player_Manager* player = Player_Manager::inst.Get();
  const std::optional<int> season = RunningSeason();
  if (!player || !season || player->LeagueTimelabData.Season == *season) return;
  if (player->LeagueTimelabData.Season < 0) return;  // no save read yet: the sign-in moves it
  player->LeagueTimelabData.Season = *season;
  player->LeagueTimelabData.SeasonReward.assign(3, false);
  player->SeasonResetUnsaved = true;
}

void League_Manager::InitLeagueState() {
  League_State = {LeagueState{"Timelab", 0, false}};
}

void League_Manager::Action_League() {
  if (Ac_LeagueInfo.HasSubscribers()) Ac_LeagueInfo.Raise();
}

void League_Manager::SetTier() {
  MyTier = TierOfTime(MyRank_All ? MyRank_All->time : 0);
}

std::optional<int> League_Manager::RunningSeason() const {
  if (League_State.empty()) return std::nullopt;
  return League_State.front().Season;
}

std::string League_Manager::TimeToString(int time) {
  return LeagueTimeText(time);
}
