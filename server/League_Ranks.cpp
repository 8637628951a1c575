#include "server/League_Ranks.h"

#include "server/SqlStatement.h"

namespace server {
namespace {

// The overall board sums each player's best times over the three parts; the sum counts as
// reached when its latest part was. Its deck is that of the player's best part.
constexpr const char* kOverallSql =
    "SELECT uid, max(name), (SELECT deck FROM rank r2 WHERE r2.season = ?1 AND r2.uid = "
    "rank.uid ORDER BY time DESC, reached LIMIT 1), sum(time) AS total, max(reached) AS at "
    "FROM rank WHERE season = ?1 GROUP BY uid ORDER BY total DESC, at, uid";
constexpr const char* kPartSql =
    "SELECT uid, name, deck, time, reached FROM rank WHERE season = ?1 AND part = ?2 "
    "ORDER BY time DESC, reached, uid";

}  // namespace

RankBoard ReadRankBoard(sqlite3* db, int season, int part, const std::string& uid, int limit) {
  RankBoard board;
  SqlStatement rows(db, part == 0 ? kOverallSql : kPartSql);
  rows.Bind(1, season);
  if (part != 0) rows.Bind(2, part);
  int place = 0;
  while (rows.Step()) {
    ++place;
    nlohmann::json entry = {{"rank", place},
                            {"name", rows.Text(1)},
                            {"deck", nlohmann::json::parse(rows.Text(2), nullptr, false)},
                            {"time", rows.Int(3)}};
    if (!entry["deck"].is_array()) entry["deck"] = nlohmann::json::array();
    const bool own = !uid.empty() && rows.Text(0) == uid;
    if (own) board.mine = entry;
    if (place <= limit)
      board.rankers.push_back(std::move(entry));
    else if (uid.empty() || board.mine["rank"] != 0)
      break;
  }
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
}

std::vector<std::string> OverallOrder(sqlite3* db, int season) {
  std::vector<std::string> order;
  SqlStatement rows(db, kOverallSql);
  rows.Bind(1, season);
  while (rows.Step()) order.push_back(rows.Text(0));
  return order;
}

}  // namespace server
