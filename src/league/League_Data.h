#pragma once
// The rules of the league data that need no scene: reading the league database's root into
// the league records, the tier a time earns, which tier rewards are open, and the text every
// league time is shown in.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "league/League_Records.h"

struct Rank_Data;

// League parts are 1 to 3: their battles are the scenes 6 to 8.
inline constexpr int kLeagueParts = 3;
// A league part whose map the description does not name plays this one.
inline constexpr int kDefaultLeagueMap = 1;
// Each tier takes ten more minutes of the best overall time.
inline constexpr int kTierStepMs = 600'000;

// Each reader notes in `problems` what it found unusable and left at its default or skipped.

// The "Season" record; absent: season 0, ready, no time. None when "Season" is not an object.
std::optional<SeasonData> ReadSeasonData(const nlohmann::json& root,
                                         std::vector<std::string>& problems);
// The entries of "Leaguedata" in order, entries that are not objects skipped. None when there
// is no usable entry: everything that reads entry 0 needs one.
std::optional<std::vector<LeagueState>> ReadLeagueStates(const nlohmann::json& root,
                                                         std::vector<std::string>& problems);
// The description "League_Data"[season_index]. None when the list is absent or empty or holds
// no such entry. At most kLeagueParts parts; a part without a map plays kDefaultLeagueMap.
std::optional<League_Info> ReadLeagueInfo(const nlohmann::json& root, int season_index,
                                          std::vector<std::string>& problems);

RANK_TIER TierOfTime(int best_ms);
// Tier reward `tier` (a Tier_Type index) is open to a best overall time of at least
// (tier + 1) tiers that has not claimed it this season.
bool TierRewardClaimable(int tier, int best_ms, const std::vector<bool>& claimed);
// "mm:ss:fff" with the minutes counting every minute of the time (a day is 1440 of them);
// a negative time reads as none.
std::string LeagueTimeText(int ms);
// An own record's time as the boards show it: its time when it holds a place, else the
// placeholder "00:00.000" of a player without a time there.
std::string RankedTimeText(const Rank_Data* record);
