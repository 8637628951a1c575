#include "server/League_Ranks.h"

#include <optional>

#include "core/records/Nickname_Rules.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

// Boards are read through indexes in board order, so that a read costs the first rows, not a
// sort of the season. The overall board is kept in rank_total, one row per player and season,
// refreshed by every write.
//
// A reader's own place is the number of entries ahead of it, plus one. Those with a better score
// are counted in rank_count, a tree of counted buckets over the score kept beside each board
// (part 0 is the overall board): level 0 counts the entries of each score, and each level above
// counts 16 buckets of the level below. The entries above a score are then those of its greater
// siblings at every level, at most 15 buckets a level over 9 levels, however crowded the board.
// Entries of the very same score are ordered by when it was reached and then by player, and
// counted through the board's index.
constexpr const char* kPartTopSql =
    "SELECT uid, name, deck, time FROM rank WHERE season = ?1 AND part = ?2 "
    "ORDER BY time DESC, reached, uid LIMIT ?3";
constexpr const char* kPartOwnSql =
    "SELECT uid, name, deck, time, reached FROM rank WHERE season = ?1 AND part = ?2 AND uid = ?3";
constexpr const char* kPartTiedAheadSql =
    "SELECT (SELECT count(*) FROM rank WHERE season = ?1 AND part = ?2 AND time = ?3 AND "
    "reached < ?4) + (SELECT count(*) FROM rank WHERE season = ?1 AND part = ?2 AND time = ?3 AND "
    "reached = ?4 AND uid < ?5)";
constexpr const char* kOverallTopSql =
    "SELECT uid, name, deck, total FROM rank_total WHERE season = ?1 "
    "ORDER BY total DESC, at, uid LIMIT ?2";
constexpr const char* kOverallOwnSql =
    "SELECT uid, name, deck, total, at FROM rank_total WHERE season = ?1 AND uid = ?2";
constexpr const char* kOverallTiedAheadSql =
    "SELECT (SELECT count(*) FROM rank_total WHERE season = ?1 AND total = ?2 AND at < ?3) + "
    "(SELECT count(*) FROM rank_total WHERE season = ?1 AND total = ?2 AND at = ?3 AND uid < ?4)";

constexpr int kBucketBits = 4;
constexpr int kLevels = 9;
// Scores are shifted up by this so that every bucket number is positive: a time is an int and a
// total the sum of three, so all of them lie within 2^34 either side of zero, and the shifted
// score within the 36 bits that the 9 levels cover.
constexpr int64_t kScoreBias = int64_t(1) << 34;

constexpr const char* kCountAddSql =
    "INSERT INTO rank_count(season, part, level, bucket, n) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(season, part, level, bucket) DO UPDATE SET n = rank_count.n + excluded.n";
constexpr const char* kCountAboveSql =
    "SELECT coalesce(sum(n), 0) FROM rank_count WHERE season = ?1 AND part = ?2 AND level = ?3 "
    "AND bucket > ?4 AND bucket < ?5";

int64_t Bucket(int64_t score, int level) {
  return (score + kScoreBias) >> (level * kBucketBits);
}

// Moves one entry of a board from the score `from` (none for a new entry) to `to`. Levels where
// both scores share a bucket are left alone, and so are all levels above them.
void MoveCount(SqlConnection& db, int season, int part, std::optional<int64_t> from, int64_t to) {
  if (from && *from == to) return;
  SqlStatement add(db, kCountAddSql);
  for (int level = 0; level < kLevels; ++level) {
    const int64_t to_bucket = Bucket(to, level);
    if (from) {
      const int64_t from_bucket = Bucket(*from, level);
      if (from_bucket == to_bucket) break;
      add.Bind(1, season).Bind(2, part).Bind(3, level).Bind(4, from_bucket).Bind(5, -1).Run();
      add.Reset();
    }
    add.Bind(1, season).Bind(2, part).Bind(3, level).Bind(4, to_bucket).Bind(5, 1).Run();
    add.Reset();
  }
}

// How many entries of a board have a better score than `score`.
int64_t CountAbove(SqlConnection& db, int season, int part, int64_t score) {
  SqlStatement above(db, kCountAboveSql);
  int64_t count = 0;
  for (int level = 0; level < kLevels; ++level) {
    const int64_t bucket = Bucket(score, level);
    const int64_t next_parent = ((bucket >> kBucketBits) + 1) << kBucketBits;
    above.Bind(1, season).Bind(2, part).Bind(3, level).Bind(4, bucket).Bind(5, next_parent);
    above.Step();
    count += above.Int(0);
    above.Reset();
  }
  return count;
}

std::optional<int64_t> Score(SqlConnection& db, const char* sql, int season, int part,
                             const std::string& uid) {
  SqlStatement row(db, sql);
  row.Bind(1, season).Bind(2, part).Bind(3, uid);
  if (!row.Step()) return std::nullopt;
  return row.Int(0);
}

constexpr const char* kPartScoreSql =
    "SELECT time FROM rank WHERE season = ?1 AND part = ?2 AND uid = ?3";
// Bound like the part's, its part (0) unused but for the binding.
constexpr const char* kOverallScoreSql =
    "SELECT total FROM rank_total WHERE season = ?1 AND ?2 = 0 AND uid = ?3";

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

RankBoard ReadRankBoard(SqlConnection& db, int season, int part, const std::string& uid,
                        int limit) {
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
  SqlStatement tied(db, overall ? kOverallTiedAheadSql : kPartTiedAheadSql);
  tied.Bind(1, season);
  int next = 2;
  if (!overall) tied.Bind(next++, part);
  tied.Bind(next, own.Int(3)).Bind(next + 1, own.Int(4)).Bind(next + 2, uid);
  tied.Step();
  const int64_t ahead = CountAbove(db, season, part, own.Int(3)) + tied.Int(0);
  board.mine = Entry(static_cast<int>(ahead) + 1, own);
  return board;
}

void WriteBestTime(SqlConnection& db, int season, int part, const std::string& uid,
                   const std::string& name, const std::string& deck_json, int time) {
  const auto part_before = Score(db, kPartScoreSql, season, part, uid);
  const auto total_before = Score(db, kOverallScoreSql, season, 0, uid);
  // Writes are serialised, so one more than the largest mark orders them as they came.
  SqlStatement(db,
               "INSERT INTO rank(season, part, uid, name, deck, time, reached) VALUES(?1, ?2, ?3, "
               "?4, ?5, ?6, (SELECT coalesce(max(reached), 0) + 1 FROM rank))"
               " ON CONFLICT(season, part, uid) DO UPDATE SET name = excluded.name,"
               " deck = CASE WHEN excluded.time > rank.time THEN excluded.deck ELSE rank.deck END,"
               " reached = CASE WHEN excluded.time > rank.time THEN excluded.reached"
               " ELSE rank.reached END,"
               " time = CASE WHEN excluded.time > rank.time THEN excluded.time ELSE rank.time END")
      .Bind(1, season)
      .Bind(2, part)
      .Bind(3, uid)
      .Bind(4, name)
      .Bind(5, deck_json)
      .Bind(6, time)
      .Run();
  SqlStatement(db, kRefreshTotalSql).Bind(1, season).Bind(2, uid).Run();
  MoveCount(db, season, part, part_before, *Score(db, kPartScoreSql, season, part, uid));
  MoveCount(db, season, 0, total_before, *Score(db, kOverallScoreSql, season, 0, uid));
}

void RebuildRankCounts(SqlConnection& db) {
  SqlStatement(db, "DELETE FROM rank_count").Run();
  SqlStatement part(
      db,
      "INSERT INTO rank_count(season, part, level, bucket, n) SELECT season, part, "
      "?1, (time + ?2) >> CAST(?3 AS INTEGER), count(*) FROM rank GROUP BY season, part, "
      "(time + ?2) >> CAST(?3 AS INTEGER)");
  SqlStatement overall(
      db,
      "INSERT INTO rank_count(season, part, level, bucket, n) SELECT season, 0, "
      "?1, (total + ?2) >> CAST(?3 AS INTEGER), count(*) FROM rank_total GROUP BY season, "
      "(total + ?2) >> CAST(?3 AS INTEGER)");
  for (int level = 0; level < kLevels; ++level)
    for (SqlStatement* insert : {&part, &overall}) {
      insert->Bind(1, level).Bind(2, kScoreBias).Bind(3, level * kBucketBits).Run();
      insert->Reset();
    }
}

void RenameRanker(SqlConnection& db, const std::string& uid, const std::string& name) {
  for (const char* sql : {"UPDATE rank SET name = ?1 WHERE uid = ?2",
                          "UPDATE rank_total SET name = ?1 WHERE uid = ?2"})
    SqlStatement(db, sql).Bind(1, name).Bind(2, uid).Run();
}

std::vector<std::string> OverallOrder(SqlConnection& db, int season) {
  std::vector<std::string> order;
  SqlStatement rows(db,
                    "SELECT uid FROM rank_total WHERE season = ?1 ORDER BY total DESC, at, uid");
  rows.Bind(1, season);
  while (rows.Step()) order.push_back(rows.Text(0));
  return order;
}

}  // namespace server
