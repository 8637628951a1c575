#include "server/League_Ranks.h"

#include "core/records/Nickname_Rules.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

// Boards are read through indexes in board order, so that a read costs the first rows and a
// count of the rows above the reader, not a sort of the season. The overall board is kept
// in rank_total, one row per player and season, refreshed by every write.
constexpr const char* kPartTopSql =
    "SELECT uid, name, deck, time FROM rank WHERE season = ?1 AND part = ?2 "
    "ORDER BY time DESC, reached, uid LIMIT ?3";
constexpr const char* kPartOwnSql =
    "SELECT uid, name, deck, time, reached FROM rank WHERE season = ?1 AND part = ?2 AND uid = ?3";
constexpr const char* kPartAboveSql =
    "SELECT (SELECT count(*) FROM rank WHERE season = ?1 AND part = ?2 AND time > ?3) + "
    "(SELECT count(*) FROM rank WHERE season = ?1 AND part = ?2 AND time = ?3 AND reached < ?4) + "
    "(SELECT count(*) FROM rank WHERE season = ?1 AND part = ?2 AND time = ?3 AND reached = ?4 "
    "AND uid < ?5)";
constexpr const char* kOverallTopSql =
    "SELECT uid, name, deck, total FROM rank_total WHERE season = ?1 "
    "ORDER BY total DESC, at, uid LIMIT ?2";
constexpr const char* kOverallOwnSql =
    "SELECT uid, name, deck, total, at FROM rank_total WHERE season = ?1 AND uid = ?2";
constexpr const char* kOverallAboveSql =
    "SELECT (SELECT count(*) FROM rank_total WHERE season = ?1 AND total > ?2) + "
    "(SELECT count(*) FROM rank_total WHERE season = ?1 AND total = ?2 AND at < ?3) + "
    "(SELECT count(*) FROM rank_total WHERE season = ?1 AND total = ?2 AND at = ?3 AND uid < ?4)";

// The overall row of one player: the sum of the three bests, reached when its latest part
// was, with the deck of the player's best part.
constexpr const char* kRefreshTotalSql =
    "INSERT INTO rank_total(season, uid, name, deck, total, at) SELECT ?1, ?2, max(name), "
    "(SELECT deck FROM rank WHERE season = ?1 AND uid = ?2 ORDER BY time DESC, reached LIMIT 1), "
    "sum(time), max(reached) FROM rank WHERE season = ?1 AND uid = ?2 "
    "ON CONFLICT(season, uid) DO UPDATE SET name = excluded.name, deck = excluded.deck, "
    "total = excluded.total, at = excluded.at";

nlohmann::json Entry(int place, const SqlStatement& row) {
  nlohmann::json entry = {{"rank", place},
                          {"name", BoardName(row.Text(1))},
                          {"deck", nlohmann::json::parse(row.Text(2), nullptr, false)},
                          {"time", row.Int(3)}};
  if (!entry["deck"].is_array()) entry["deck"] = nlohmann::json::array();
  return entry;
}

}  // namespace

std::string BoardName(const std::string& name) {
  return NicknameRefusalUtf8(name) ? std::string() : name;
}

RankBoard ReadRankBoard(sqlite3* db, int season, int part, const std::string& uid, int limit) {
  RankBoard board;
  const bool overall = part == 0;
  SqlStatement top(db, overall ? kOverallTopSql : kPartTopSql);
  top.Bind(1, season);
  if (overall) {
    top.Bind(2, limit);
  } else {
    top.Bind(2, part).Bind(3, limit);
  }
  int place = 0;
  while (top.Step()) {
    nlohmann::json entry = Entry(++place, top);
    if (!uid.empty() && top.Text(0) == uid) board.mine = entry;
    board.rankers.push_back(std::move(entry));
  }
  if (uid.empty() || board.mine["rank"] != 0) return board;
  SqlStatement own(db, overall ? kOverallOwnSql : kPartOwnSql);
  own.Bind(1, season);
  if (overall) {
    own.Bind(2, uid);
  } else {
    own.Bind(2, part).Bind(3, uid);
  }
  if (!own.Step()) return board;
  SqlStatement above(db, overall ? kOverallAboveSql : kPartAboveSql);
  above.Bind(1, season);
  int next = 2;
  if (!overall) above.Bind(next++, part);
  above.Bind(next, own.Int(3)).Bind(next + 1, own.Int(4)).Bind(next + 2, uid);
  above.Step();
  board.mine = Entry(static_cast<int>(above.Int(0)) + 1, own);
  return board;
}

void WriteBestTime(sqlite3* db, int season, int part, const std::string& uid,
                   const std::string& name, const std::string& deck_json, int time) {
  // Writes are serialised, so one more than the largest mark orders them as they came.
  SqlStatement(db,
               "INSERT INTO rank(season, part, uid, name, deck, time, reached) VALUES(?1, ?2, ?3, "
               "?4, ?5, ?6, (SELECT coalesce(max(reached), 0) + 1 FROM rank))"
               " ON CONFLICT(season, part, uid) DO UPDATE SET name = excluded.name,"
               " deck = CASE WHEN excluded.time > time THEN excluded.deck ELSE deck END,"
               " reached = CASE WHEN excluded.time > time THEN excluded.reached ELSE reached END,"
               " time = max(time, excluded.time)")
      .Bind(1, season)
      .Bind(2, part)
      .Bind(3, uid)
      .Bind(4, name)
      .Bind(5, deck_json)
      .Bind(6, time)
      .Run();
  SqlStatement(db, kRefreshTotalSql).Bind(1, season).Bind(2, uid).Run();
}

void RenameRanker(sqlite3* db, const std::string& uid, const std::string& name) {
  for (const char* sql : {"UPDATE rank SET name = ?1 WHERE uid = ?2",
                          "UPDATE rank_total SET name = ?1 WHERE uid = ?2"})
    SqlStatement(db, sql).Bind(1, name).Bind(2, uid).Run();
}

std::vector<std::string> OverallOrder(sqlite3* db, int season) {
  std::vector<std::string> order;
  SqlStatement rows(db,
                    "SELECT uid FROM rank_total WHERE season = ?1 ORDER BY total DESC, at, uid");
  rows.Bind(1, season);
  while (rows.Step()) order.push_back(rows.Text(0));
  return order;
}

}  // namespace server
