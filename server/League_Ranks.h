#pragma once
// The league rankings as the server keeps them: each player's best time per season and league
// part, the overall board that sums a player's three bests, and the place of each entry. Of
// equal times the one reached earlier ranks first. Shared by the rank requests and the
// season's tally.

#include <nlohmann/json.hpp>
#include "server/SqlStatement.h"

#include <string>
#include <vector>

namespace server {

inline constexpr int kRankListLength = 100;

struct RankBoard {
  nlohmann::json rankers = nlohmann::json::array();  // the first `limit` entries, best first
  // The entry of the player asked about; rank 0 when the player has no time.
  nlohmann::json mine = {{"rank", 0}, {"name", ""}, {"deck", nlohmann::json::array()}, {"time", 0}};
};

// A name as the boards store and show it: the player's name when it keeps the game's nickname
// rules, else empty, so no name that the game would refuse reaches another player.
std::string BoardName(const std::string& name);

// Ranking part 0 is the overall board, 1 to 3 the league parts. `uid` may be empty.
RankBoard ReadRankBoard(SqlConnection& db, int season, int part, const std::string& uid,
                        int limit = kRankListLength);

// Keeps `time` when it beats the player's best of that season and part; a better time also
// takes the new name and deck and counts as reached now.
void WriteBestTime(SqlConnection& db, int season, int part, const std::string& uid,
                   const std::string& name, const std::string& deck_json, int time);

// Counts every board's entries afresh into the buckets that place a reader, for a folder whose
// times came before them (or were put in behind the server's back).
void RebuildRankCounts(SqlConnection& db);

// A new name on every entry of the player.
void RenameRanker(SqlConnection& db, const std::string& uid, const std::string& name);

// Every ranked player of a season's overall board, best first: the place is position + 1.
std::vector<std::string> OverallOrder(SqlConnection& db, int season);

}  // namespace server
