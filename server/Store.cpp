#include "server/Store.h"

#include <fcntl.h>
#include <sodium.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <set>

#include "core/records/Storage_Reasons.h"
#include "server/League_Ranks.h"
#include "server/PgConnection.h"
#include "server/SqlStatement.h"

#include <libpq-fe.h>
#include <poll.h>

#include "server/SqliteConnection.h"

namespace server {
namespace {

using core::kDamagedReason;
using core::kDiskFullReason;
using nlohmann::json;

constexpr const char* kInstanceNames[kInstanceCount] = {"tower",     "user",   "version", "state",
                                                        "stagerank", "league", "common"};
// The players' records sit below this key of the user instance, one per user id.
constexpr const char* kRecords = "User_Info";
// Records whose size bound is kept at most; past it they are all counted afresh.
constexpr size_t kMaxKnownRecords = 200000;
// Jobs committed together at most; bounds the time one group holds the write lock.
constexpr size_t kMaxBatch = 512;
// How often the writer looks for commits made by another process on the same file.
constexpr auto kExternalCheckInterval = std::chrono::milliseconds(200);

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS node(inst INTEGER NOT NULL, path TEXT NOT NULL, value TEXT NOT NULL,
                                PRIMARY KEY(inst, path)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS account(uid TEXT PRIMARY KEY, identity TEXT UNIQUE,
                                   created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS token(hash TEXT PRIMARY KEY, uid TEXT NOT NULL,
                                 created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS mail(id TEXT PRIMARY KEY, uid TEXT NOT NULL, type INTEGER NOT NULL,
                                amount INTEGER NOT NULL, push_time TEXT NOT NULL,
                                expire INTEGER NOT NULL, t_en TEXT NOT NULL, t_kr TEXT NOT NULL,
                                t_jp TEXT NOT NULL, t_ct TEXT NOT NULL, sender TEXT NOT NULL,
                                claimed INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS mail_by_uid ON mail(uid, claimed);
CREATE TABLE IF NOT EXISTS rank(season INTEGER NOT NULL, part INTEGER NOT NULL,
                                uid TEXT NOT NULL, name TEXT NOT NULL, deck TEXT NOT NULL,
                                time INTEGER NOT NULL, reached INTEGER NOT NULL DEFAULT 0,
                                PRIMARY KEY(season, part, uid));
CREATE TABLE IF NOT EXISTS receipt(id TEXT PRIMARY KEY, uid TEXT NOT NULL, product TEXT NOT NULL,
                                   reply TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS season_tally(season INTEGER PRIMARY KEY);
CREATE TABLE IF NOT EXISTS nonce(id TEXT PRIMARY KEY, expire INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS shop_offer(uid TEXT NOT NULL, box INTEGER NOT NULL,
                                      roll INTEGER NOT NULL, refresh INTEGER NOT NULL,
                                      PRIMARY KEY(uid, box, roll));
)sql";
// Folders made before ties were ordered by when a time was reached lack its column.
constexpr const char* kRankReachedColumn =
    "ALTER TABLE rank ADD COLUMN reached INTEGER NOT NULL DEFAULT 0";
// The boards' indexes, and the overall board kept beside the times; a folder whose times came
// before it gets its overall rows once.
constexpr const char* kRankBoards = R"sql(
CREATE INDEX IF NOT EXISTS rank_board ON rank(season, part, time DESC, reached, uid);
CREATE INDEX IF NOT EXISTS rank_by_uid ON rank(season, uid);
CREATE INDEX IF NOT EXISTS rank_reached ON rank(reached);
CREATE TABLE IF NOT EXISTS rank_total(season INTEGER NOT NULL, uid TEXT NOT NULL,
                                      name TEXT NOT NULL, deck TEXT NOT NULL,
                                      total INTEGER NOT NULL, at INTEGER NOT NULL,
                                      PRIMARY KEY(season, uid));
CREATE INDEX IF NOT EXISTS rank_total_board ON rank_total(season, total DESC, at, uid);
CREATE TABLE IF NOT EXISTS rank_count(season INTEGER NOT NULL, part INTEGER NOT NULL,
                                      level INTEGER NOT NULL, bucket INTEGER NOT NULL,
                                      n INTEGER NOT NULL,
                                      PRIMARY KEY(season, part, level, bucket)) WITHOUT ROWID;
INSERT INTO rank_total(season, uid, name, deck, total, at)
  SELECT season, uid, max(name), (SELECT deck FROM rank r2 WHERE r2.season = rank.season AND
         r2.uid = rank.uid ORDER BY time DESC, reached LIMIT 1), sum(time), max(reached)
  FROM rank WHERE NOT EXISTS (SELECT 1 FROM rank_total) GROUP BY season, uid;
)sql";

// The same tables on PostgreSQL. Paths and ids compare byte by byte, as in SQLite, so that a
// subtree's range holds what it holds there; the mail keeps its order of arrival in a column.
constexpr const char* kPostgresSchema = R"sql(
CREATE TABLE IF NOT EXISTS node(inst BIGINT NOT NULL, path TEXT COLLATE "C" NOT NULL,
                                value TEXT NOT NULL, PRIMARY KEY(inst, path));
CREATE TABLE IF NOT EXISTS meta(key TEXT COLLATE "C" PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS account(uid TEXT COLLATE "C" PRIMARY KEY,
                                   identity TEXT COLLATE "C" UNIQUE, created BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS token(hash TEXT COLLATE "C" PRIMARY KEY, uid TEXT NOT NULL,
                                 created BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS mail(rowid BIGINT GENERATED ALWAYS AS IDENTITY,
                                id TEXT COLLATE "C" PRIMARY KEY, uid TEXT COLLATE "C" NOT NULL,
                                type BIGINT NOT NULL, amount BIGINT NOT NULL,
                                push_time TEXT NOT NULL, expire BIGINT NOT NULL,
                                t_en TEXT NOT NULL, t_kr TEXT NOT NULL, t_jp TEXT NOT NULL,
                                t_ct TEXT NOT NULL, sender TEXT NOT NULL,
                                claimed BIGINT NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS mail_by_uid ON mail(uid, claimed);
CREATE TABLE IF NOT EXISTS rank(season BIGINT NOT NULL, part BIGINT NOT NULL,
                                uid TEXT COLLATE "C" NOT NULL, name TEXT NOT NULL,
                                deck TEXT NOT NULL, time BIGINT NOT NULL,
                                reached BIGINT NOT NULL DEFAULT 0,
                                PRIMARY KEY(season, part, uid));
CREATE INDEX IF NOT EXISTS rank_board ON rank(season, part, time DESC, reached, uid);
CREATE INDEX IF NOT EXISTS rank_by_uid ON rank(season, uid);
CREATE INDEX IF NOT EXISTS rank_reached ON rank(reached);
CREATE TABLE IF NOT EXISTS rank_total(season BIGINT NOT NULL, uid TEXT COLLATE "C" NOT NULL,
                                      name TEXT NOT NULL, deck TEXT NOT NULL,
                                      total BIGINT NOT NULL, at BIGINT NOT NULL,
                                      PRIMARY KEY(season, uid));
CREATE INDEX IF NOT EXISTS rank_total_board ON rank_total(season, total DESC, at, uid);
CREATE TABLE IF NOT EXISTS rank_count(season BIGINT NOT NULL, part BIGINT NOT NULL,
                                      level BIGINT NOT NULL, bucket BIGINT NOT NULL,
                                      n BIGINT NOT NULL, PRIMARY KEY(season, part, level, bucket));
CREATE TABLE IF NOT EXISTS receipt(id TEXT COLLATE "C" PRIMARY KEY, uid TEXT NOT NULL,
                                   product TEXT NOT NULL, reply TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS season_tally(season BIGINT PRIMARY KEY);
CREATE TABLE IF NOT EXISTS nonce(id TEXT COLLATE "C" PRIMARY KEY, expire BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS shop_offer(uid TEXT COLLATE "C" NOT NULL, box BIGINT NOT NULL,
                                      roll BIGINT NOT NULL, refresh BIGINT NOT NULL,
                                      PRIMARY KEY(uid, box, roll));
)sql";
// Makers of the tables wait for each other, so that two servers starting at once on a new
// database do not both make them.
// The store's locks are PostgreSQL advisory locks named by two numbers: the first from the
// schema the store's tables are in, so that stores in other schemas of the same database keep
// their own, the second one of these.
constexpr int64_t kSchemaLockKey = 0x4d6f7276;
// Held for each group of writes by the process committing it: groups from every process on the
// store take turns, as a single writer's would, so that a conditional write or a grant checked in
// one group is never checked at once by another.
constexpr int64_t kWriteLockKey = 0x4d6f7277;
// Held for as long as a process leads the store's timed jobs.
constexpr int64_t kLeadLockKey = 0x4d6f7278;
// The channel on which each commit names what it changed, for the other processes' listeners.
constexpr const char* kChangesChannel = "morvandel_changes";
// A change notice holds at most this much; a group that changed more tells "everything".
constexpr size_t kMaxNoticeBytes = 7000;

// Why the database failed, in the words the game reads: a full disk and a damaged file are not
// a busy database, and trying again does not mend them.
std::string Reason(SqlFailure failure, const std::string& what) {
  switch (failure) {
    case SqlFailure::kDiskFull:
      return std::string(kDiskFullReason) + ": " + what;
    case SqlFailure::kDamaged:
      return std::string(kDamagedReason) + ": " + what;
    default:
      return what;
  }
}

// The answer to a write that the database refused: 507 for a full disk, 500 naming a damaged
// file, else `otherwise` (503 when it says busy, 500 for the rest).
Outcome FailureOutcome(SqlFailure failure, std::string_view otherwise) {
  switch (failure) {
    case SqlFailure::kDiskFull:
      return ErrorOutcome(507, std::string(kDiskFullReason) + "; nothing was written");
    case SqlFailure::kDamaged:
      return ErrorOutcome(500, std::string(kDamagedReason) + "; nothing was written");
    default:
      return ErrorOutcome(otherwise.find("busy") != otherwise.npos ? 503 : 500, otherwise);
  }
}

// A statement of a transaction's edges, kept like any other: the writer runs a few per job.
void RunKept(SqlConnection& db, std::string_view sql) {
  SqlStatement(db, sql).Run();
}

// Every query of a node and its subtree scans the index range [base, base + "0"), which holds
// the node, its subtree and the siblings that sort between "base" and "base/" ("base x"); the
// prefix test drops those siblings.
std::string Key(Instance instance, const TreePath& path) {
  return std::string(InstanceName(instance)) + "|" + JoinTreePath(path);
}

// The database keeps lists as objects keyed 0, 1, ...: a dense one reads back as an array.
void Arrayify(json& node) {
  if (!node.is_object()) return;
  for (auto& [key, child] : node.items()) Arrayify(child);
  const size_t n = node.size();
  for (size_t i = 0; i < n; ++i)
    if (!node.contains(std::to_string(i))) return;
  json array = json::array();
  for (size_t i = 0; i < n; ++i) array.push_back(std::move(node[std::to_string(i)]));
  node = std::move(array);
}

json ReadTree(SqlConnection& db, Instance instance, const TreePath& path) {
  const std::string base = JoinTreePath(path);
  SqlStatement query(
      db, base.empty()
              ? "SELECT path, value FROM node WHERE inst = ?1"
              : "SELECT path, value FROM node WHERE inst = ?1 AND "
                "path >= ?2 AND path < ?4 AND (path = ?2 OR substr(path, 1, length(?3)) = ?3)");
  query.Bind(1, int64_t(instance));
  if (!base.empty()) query.Bind(2, base).Bind(3, base + "/").Bind(4, base + "0");
  json root;
  while (query.Step()) {
    const std::string full = query.Text(0);
    json value = json::parse(query.Text(1));
    if (full == base) return value;
    const std::string rel = base.empty() ? full : full.substr(base.size() + 1);
    json* node = &root;
    size_t start = 0;
    for (;;) {
      const size_t slash = rel.find('/', start);
      const std::string key = rel.substr(start, slash - start);
      if (!node->is_object()) *node = json::object();
      if (slash == std::string::npos) {
        (*node)[key] = std::move(value);
        break;
      }
      node = &(*node)[key];
      start = slash + 1;
    }
  }
  Arrayify(root);
  return root;
}

void Flatten(const json& value, const std::string& prefix,
             std::vector<std::pair<std::string, std::string>>& out) {
  if (value.is_object()) {
    for (const auto& [key, child] : value.items())
      Flatten(child, prefix.empty() ? key : prefix + "/" + key, out);
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i)
      Flatten(value[i], prefix.empty() ? std::to_string(i) : prefix + "/" + std::to_string(i), out);
  } else if (!value.is_null()) {
    if (prefix.empty()) throw std::invalid_argument("the root of an instance holds no value");
    out.emplace_back(prefix, value.dump());
  }
}

}  // namespace

const char* InstanceName(Instance instance) {
  return kInstanceNames[int(instance)];
}

std::optional<Instance> InstanceByName(std::string_view name) {
  for (int i = 0; i < kInstanceCount; ++i)
    if (name == kInstanceNames[i]) return Instance(i);
  return std::nullopt;
}

Outcome ErrorOutcome(int status, std::string_view message) {
  Outcome outcome;
  outcome.status = status;
  outcome.body = json{{"error", message}}.dump();
  return outcome;
}

std::string ValueETag(const json& value) {
  return TextETag(value.dump());
}

std::string TextETag(std::string_view text) {
  unsigned char hash[16];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(text.data()),
                     text.size(), nullptr, 0);
  char hex[sizeof hash * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
  return hex;
}

json Txn::Get(Instance instance, const TreePath& path) {
  return ReadTree(*store_.writer_, instance, path);
}

void Txn::Put(Instance instance, const TreePath& path, const json& value) {
  SqlConnection& db = *store_.writer_;
  std::vector<std::pair<std::string, std::string>> leaves;
  Flatten(value, JoinTreePath(path), leaves);
  const std::string base = JoinTreePath(path);
  if (base.empty()) {
    SqlStatement(db, "DELETE FROM node WHERE inst = ?1").Bind(1, int64_t(instance)).Run();
  } else {
    // The subtree goes, and so does any ancestor that holds a value, since a value written under
    // a leaf replaces that leaf. On SQLite these are two statements, the ancestors' text kept per
    // depth; on PostgreSQL, where each statement is a round trip, one.
    constexpr const char* kSubtree =
        "DELETE FROM node WHERE inst = ?1 AND path >= ?2 AND path < ?4 AND (path = ?2 OR "
        "substr(path, 1, length(?3)) = ?3)";
    const bool together = store_.postgres_ && path.size() > 1;
    const int first_ancestor = together ? 5 : 2;
    if (!together)
      SqlStatement(db, kSubtree)
          .Bind(1, int64_t(instance))
          .Bind(2, base)
          .Bind(3, base + "/")
          .Bind(4, base + "0")
          .Run();
    if (path.size() > 1) {
      std::string sql = together ? "DELETE FROM node WHERE inst = ?1 AND ((path >= ?2 AND path < "
                                   "?4 AND (path = ?2 OR substr(path, 1, length(?3)) = ?3)) OR "
                                   "path IN (?5"
                                 : "DELETE FROM node WHERE inst = ?1 AND path IN (?2";
      for (size_t n = 2; n < path.size(); ++n)
        sql += ", ?" + std::to_string(size_t(first_ancestor) + n - 1);
      sql += together ? "))" : ")";
      SqlStatement ancestors(db, sql);
      ancestors.Bind(1, int64_t(instance));
      if (together) ancestors.Bind(2, base).Bind(3, base + "/").Bind(4, base + "0");
      std::string prefix;
      for (size_t n = 1; n < path.size(); ++n) {
        if (n > 1) prefix += '/';
        prefix += path[n - 1];
        ancestors.Bind(first_ancestor + int(n) - 1, prefix);
      }
      ancestors.Run();
    }
  }
  size_t added = 0;
  SqlStatement insert(db, "INSERT INTO node(inst, path, value) VALUES(?1, ?2, ?3)");
  for (const auto& [leaf_path, leaf_value] : leaves) {
    insert.Bind(1, int64_t(instance)).Bind(2, leaf_path).Bind(3, leaf_value).Run();
    insert.Reset();
    added += leaf_path.size() + leaf_value.size();
  }
  if (instance == Instance::User) {
    auto& known = store_.record_bytes_;
    if (path.empty() || (path.size() == 1 && path[0] == kRecords)) {
      known.clear();  // many records at once: each is counted afresh when next asked
    } else if (path.size() >= 2 && path[0] == kRecords) {
      if (const auto it = known.find(path[1]); it != known.end()) it->second += added;
    }
  }
  changed_.emplace_back(instance, path);
}

std::string Txn::ETag(Instance instance, const TreePath& path) {
  return ValueETag(Get(instance, path));
}

bool Txn::RecordWithin(const std::string& uid, size_t limit) {
  auto& known = store_.record_bytes_;
  if (const auto it = known.find(uid); it != known.end() && it->second <= limit) return true;
  const std::string base = std::string(kRecords) + "/" + uid;
  SqlStatement count(*store_.writer_,
                     store_.postgres_
                         ? "SELECT coalesce(sum(octet_length(path) + octet_length(value)), 0) "
                           "FROM node WHERE inst = ?1 AND path >= ?2 AND path < ?4 AND (path = ?2 "
                           "OR substr(path, 1, length(?3)) = ?3)"
                         : "SELECT coalesce(sum(length(CAST(path AS BLOB)) + length(CAST(value AS "
                           "BLOB))), 0) FROM node WHERE inst = ?1 AND path >= ?2 AND path < ?4 AND "
                           "(path = ?2 OR substr(path, 1, length(?3)) = ?3)");
  count.Bind(1, int64_t(Instance::User)).Bind(2, base).Bind(3, base + "/").Bind(4, base + "0");
  count.Step();
  const size_t bytes = size_t(count.Int(0));
  if (known.size() >= kMaxKnownRecords) known.clear();
  known[uid] = bytes;
  return bytes <= limit;
}

bool Txn::Exists(Instance instance, const TreePath& path) {
  const std::string base = JoinTreePath(path);
  SqlStatement query(*store_.writer_,
                     "SELECT 1 FROM node WHERE inst = ?1 AND path >= ?2 AND path < ?4 AND "
                     "(path = ?2 OR substr(path, 1, length(?3)) = ?3) LIMIT 1");
  query.Bind(1, int64_t(instance)).Bind(2, base).Bind(3, base + "/").Bind(4, base + "0");
  return query.Step();
}

SqlConnection& Txn::Db() {
  return *store_.writer_;
}

std::unique_ptr<Store> Store::Open(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(file, ec);
  std::unique_ptr<Store> store(new Store());
  if (store->Init(file, error)) return store;
  store.reset();  // closes the file
  // A first start that failed (on a full disk, say) leaves no empty file behind, which the next
  // start would refuse as a lost one.
  if (!existed)
    for (const char* suffix : {"", "-wal", "-shm"})
      std::filesystem::remove(file.string() + suffix, ec);
  return nullptr;
}

bool Store::Init(const std::filesystem::path& file, std::string* error) {
  if (sodium_init() < 0) {
    if (error) *error = "libsodium failed to start";
    return false;
  }
  file_ = file;
  // SQLite takes an empty file for a new database, but the server never leaves one: a folder
  // it made holds at least the header, or its log does. An empty file is a lost one, and
  // starting afresh over it would lose the players' games for good.
  std::error_code size_error, log_error;
  const auto size = std::filesystem::file_size(file, size_error);
  const auto log_size = std::filesystem::file_size(file.string() + "-wal", log_error);
  if (!size_error && size == 0 && (log_error || log_size == 0)) {
    if (error)
      *error = std::string(kDamagedReason) + ": " + file.string() +
               " is empty (0 bytes), not a new folder";
    return false;
  }
  // Records and token digests are the players' own: a new file is the owner's alone (its log
  // files take the same mode).
  if (const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
  writer_ = SqliteConnection::Open(file, false, error);
  if (!writer_) return false;
  try {
    // A damaged file is refused with what is wrong, before anything is written to it.
    SqlStatement check(*writer_, "PRAGMA quick_check(1)");
    const std::string verdict = check.Step() ? check.Text(0) : std::string("no answer");
    if (verdict != "ok") {
      if (error) *error = std::string(kDamagedReason) + ": " + verdict;
      return false;
    }
  } catch (const SqlError& e) {
    if (error) *error = Reason(e.failure(), e.what());
    return false;
  }
  try {
    writer_->Exec("PRAGMA journal_mode=WAL");
    // A commit returns only once the log is on disk: an acknowledged write survives a crash.
    writer_->Exec("PRAGMA synchronous=FULL");
    writer_->Exec("BEGIN IMMEDIATE");
    writer_->Exec(kSchema);
    try {
      writer_->Exec(kRankReachedColumn);
    } catch (const SqlError&) {
      // present already
    }
    writer_->Exec(kRankBoards);
    // The counts that place a reader came after the boards: a folder that has times and no
    // counts has them made once.
    bool uncounted = false;
    {
      SqlStatement check(*writer_,
                         "SELECT EXISTS (SELECT 1 FROM rank_total) AND NOT EXISTS (SELECT 1 "
                         "FROM rank_count)");
      uncounted = check.Step() && check.Int(0) != 0;
    }
    if (uncounted) RebuildRankCounts(*writer_);
    writer_->Exec("COMMIT");
    SqlStatement version(*writer_, "PRAGMA data_version");
    version.Step();
    data_version_ = version.Int(0);
  } catch (const SqlError& e) {
    if (error) *error = Reason(e.failure(), e.what());
    return false;
  }
  StartWriter();
  return true;
}

void Store::StartWriter() {
  writer_thread_ = std::thread([this] { WriterLoop(); });
}

std::unique_ptr<Store> Store::OpenPostgres(const std::string& url, std::string* error) {
  std::unique_ptr<Store> store(new Store());
  if (store->InitPostgres(url, error)) return store;
  return nullptr;
}

std::unique_ptr<Store> Store::OpenNamed(const std::string& name,
                                        const std::filesystem::path& default_file,
                                        std::string* error) {
  if (name.empty()) return Open(default_file, error);
  if (name.rfind("sqlite:", 0) == 0 && name.size() > 7) return Open(name.substr(7), error);
  if (name.rfind("postgresql://", 0) == 0 || name.rfind("postgres://", 0) == 0)
    return OpenPostgres(name, error);
  // Not echoed: a mistyped URL may still hold a password.
  if (error) *error = "a store is sqlite:FILE or a postgresql:// URL";
  return nullptr;
}

bool Store::InitPostgres(const std::string& url, std::string* error) {
  if (sodium_init() < 0) {
    if (error) *error = "libsodium failed to start";
    return false;
  }
  url_ = url;
  postgres_ = true;
  auto writer = PgConnection::Open(url, error);
  if (!writer) return false;
  writer_ = std::move(writer);
  try {
    writer_->Exec("BEGIN");
    SqlStatement(*writer_,
                 "SELECT pg_advisory_xact_lock(hashtext(current_schema()), CAST(?1 AS INTEGER))")
        .Bind(1, kSchemaLockKey)
        .Run();
    writer_->Exec(kPostgresSchema);
    bool uncounted = false;
    {
      SqlStatement check(*writer_,
                         "SELECT EXISTS (SELECT 1 FROM rank_total) AND NOT EXISTS (SELECT 1 "
                         "FROM rank_count)");
      uncounted = check.Step() && check.Int(0) != 0;
    }
    if (uncounted) RebuildRankCounts(*writer_);
    writer_->Exec("COMMIT");
    hearing_ = PgConnection::Open(url, error);
    if (!hearing_) return false;
    hearing_->Exec(std::string("LISTEN ") + kChangesChannel);
  } catch (const SqlError& e) {
    if (error) *error = Reason(e.failure(), e.what());
    return false;
  }
  unsigned char token[8];
  randombytes_buf(token, sizeof token);
  char hex[sizeof token * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, token, sizeof token);
  // Notices name the schema first: stores in other schemas of the database hear them too, and
  // leave them.
  try {
    SqlStatement schema(*writer_, "SELECT current_schema()");
    process_token_ = (schema.Step() ? schema.Text(0) : std::string()) + ":" + hex;
  } catch (const SqlError& e) {
    if (error) *error = e.what();
    return false;
  }
  schema_prefix_ = process_token_.substr(0, process_token_.find(':') + 1);
  StartWriter();
  hearing_thread_ = std::thread([this] { HearOthers(); });
  return true;
}

void Store::HearOthers() {
  PGconn* conn = hearing_->Handle();
  for (;;) {
    {
      std::lock_guard lock(queue_mutex_);
      if (stopping_) return;
    }
    pollfd socket{PQsocket(conn), POLLIN, 0};
    if (socket.fd < 0 || ::poll(&socket, 1, 200) < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      continue;
    }
    if (PQconsumeInput(conn) == 0) {
      // The connection dropped: every listener is read afresh once it is back, since changes
      // may have been missed meanwhile.
      spdlog::warn("database: lost the change notices: {}", PQerrorMessage(conn));
      PQreset(conn);
      if (PQstatus(conn) == CONNECTION_OK) {
        PQclear(PQexec(conn, (std::string("LISTEN ") + kChangesChannel).c_str()));
        std::lock_guard lock(queue_mutex_);
        remote_changes_.push_back("*");
      } else {
        std::this_thread::sleep_for(std::chrono::seconds(1));
      }
      queue_wake_.notify_one();
      continue;
    }
    bool heard = false;
    while (PGnotify* notice = PQnotifies(conn)) {
      std::string payload = notice->extra ? notice->extra : "";
      PQfreemem(notice);
      if (payload.rfind(process_token_ + "\n", 0) == 0) continue;  // our own commit
      if (payload.rfind(schema_prefix_, 0) != 0) continue;         // another store's
      std::lock_guard lock(queue_mutex_);
      remote_changes_.push_back(std::move(payload));
      heard = true;
    }
    if (heard) queue_wake_.notify_one();
  }
}

void Store::ApplyRemoteChanges(std::deque<std::string>& payloads) {
  std::vector<std::pair<Instance, TreePath>> changed;
  for (const std::string& payload : payloads) {
    // The sender's token, then one changed path a line: "instance number|a/b/c".
    size_t start = payload.find('\n');
    if (payload == "*" || start == std::string::npos) {
      RefreshAllListeners();
      return;
    }
    while (start < payload.size()) {
      const size_t end = std::min(payload.find('\n', start + 1), payload.size());
      const std::string line = payload.substr(start + 1, end - start - 1);
      start = end;
      if (line == "*") {
        RefreshAllListeners();
        return;
      }
      const size_t bar = line.find('|');
      if (bar == std::string::npos) continue;
      const int instance = std::atoi(line.c_str());
      if (instance < 0 || instance >= kInstanceCount) continue;
      TreePath path;
      for (size_t at = bar + 1; at < line.size();) {
        const size_t slash = std::min(line.find('/', at), line.size());
        path.push_back(line.substr(at, slash - at));
        at = slash + 1;
      }
      changed.emplace_back(Instance(instance), std::move(path));
    }
  }
  NotifyChanged(changed);
}

bool Store::LeadsTimedJobs() {
  if (!postgres_) return true;
  std::lock_guard lock(lead_mutex_);
  if (lead_ && PQstatus(lead_->Handle()) != CONNECTION_OK) {
    lead_.reset();
    leading_ = false;
  }
  if (leading_) return true;
  try {
    if (!lead_) {
      std::string error;
      lead_ = PgConnection::Open(url_, &error);
      if (!lead_) return false;
    }
    // Held by the connection: it lasts until this process lets it go or the connection ends.
    SqlStatement take(
        *lead_, "SELECT pg_try_advisory_lock(hashtext(current_schema()), CAST(?1 AS INTEGER))");
    take.Bind(1, kLeadLockKey);
    leading_ = take.Step() && take.Int(0) != 0;
  } catch (const SqlError& e) {
    spdlog::warn("database: cannot ask for the lead of the timed jobs: {}", e.what());
    lead_.reset();
    leading_ = false;
  }
  return leading_;
}

Store::~Store() {
  {
    std::lock_guard lock(queue_mutex_);
    stopping_ = true;
  }
  queue_wake_.notify_all();
  if (writer_thread_.joinable()) writer_thread_.join();
  if (hearing_thread_.joinable()) hearing_thread_.join();
  idle_readers_.clear();
  writer_.reset();
}

std::unique_ptr<SqlConnection> Store::AcquireReader() {
  {
    std::lock_guard lock(reader_mutex_);
    if (!idle_readers_.empty()) {
      auto db = std::move(idle_readers_.back());
      idle_readers_.pop_back();
      return db;
    }
  }
  std::string error;
  std::unique_ptr<SqlConnection> db;
  if (postgres_) {
    auto pg = PgConnection::Open(url_, &error);
    // A reader's statements between its BEGIN and COMMIT see one committed state, as SQLite's do.
    if (pg)
      pg->Exec(
          "SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY");
    db = std::move(pg);
  } else {
    db = SqliteConnection::Open(file_, true, &error);
  }
  if (!db) throw SqlError(error, SqlFailure::kBusy);
  return db;
}

void Store::ReleaseReader(std::unique_ptr<SqlConnection> db) {
  if (!db->Usable()) return;  // the next reader connects afresh
  std::lock_guard lock(reader_mutex_);
  idle_readers_.push_back(std::move(db));
}

void Store::WithReader(const std::function<void(SqlConnection&)>& fn) {
  // A read on a connection that turns out lost (the database server restarted while it was
  // idle) is read once more on a new one: reading twice changes nothing.
  for (int attempt = 0;; ++attempt) {
    auto db = AcquireReader();
    try {
      fn(*db);
    } catch (...) {
      try {
        db->Exec("ROLLBACK");
      } catch (const SqlError&) {
        // no transaction was open
      }
      const bool lost = !db->Usable();
      ReleaseReader(std::move(db));
      if (lost && attempt == 0) continue;
      throw;
    }
    ReleaseReader(std::move(db));
    return;
  }
}

json Store::Read(Instance instance, const TreePath& path) {
  json value;
  WithReader([&](SqlConnection& db) {
    // One read transaction, so that the leaves come from one committed state.
    RunKept(db, "BEGIN");
    try {
      value = ReadTree(db, instance, path);
    } catch (...) {
      RunKept(db, "COMMIT");
      throw;
    }
    RunKept(db, "COMMIT");
  });
  return value;
}

void Store::Submit(WriteJob job, std::function<void(Outcome)> done) {
  {
    std::lock_guard lock(queue_mutex_);
    queue_.push_back(Job{std::move(job), std::move(done)});
  }
  queue_wake_.notify_one();
}

Outcome Store::Run(WriteJob job) {
  std::promise<Outcome> promise;
  auto result = promise.get_future();
  Submit(std::move(job), [&promise](Outcome outcome) { promise.set_value(std::move(outcome)); });
  return result.get();
}

void Store::Listen(Instance instance, TreePath path, std::weak_ptr<ListenerSink> sink,
                   std::string last_etag) {
  {
    std::lock_guard lock(queue_mutex_);
    listen_queue_.push_back(
        ListenRequest{instance, std::move(path), std::move(sink), std::move(last_etag)});
  }
  queue_wake_.notify_one();
}

size_t Store::ListenerCount() {
  return listener_count_.load();
}

void Store::WriterLoop() {
  auto last_check = std::chrono::steady_clock::now();
  for (;;) {
    std::vector<Job> batch;
    std::deque<ListenRequest> listens;
    std::deque<std::string> remote;
    {
      std::unique_lock lock(queue_mutex_);
      queue_wake_.wait_for(lock, kExternalCheckInterval, [&] {
        return stopping_ || !queue_.empty() || !listen_queue_.empty() || !remote_changes_.empty();
      });
      if (stopping_ && queue_.empty()) break;
      while (!queue_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
      }
      listens.swap(listen_queue_);
      remote.swap(remote_changes_);
    }
    if (!batch.empty()) RunBatch(batch);
    if (!remote.empty()) ApplyRemoteChanges(remote);
    // Listeners attach between groups, so their first report is a committed value and no
    // change can fall between that report and the next.
    ReportCache cache;
    for (auto& request : listens) {
      auto listener = std::make_shared<Listener>(
          Listener{request.instance, request.path, request.sink, request.last_etag});
      listeners_.emplace(Key(request.instance, request.path), listener);
      RefreshListener(*listener, cache);
    }
    const auto now = std::chrono::steady_clock::now();
    if (!postgres_ && now - last_check >= kExternalCheckInterval) {
      last_check = now;
      try {
        SqlStatement version(*writer_, "PRAGMA data_version");
        version.Step();
        const int64_t value = version.Int(0);
        if (value != data_version_) RefreshAllListeners();
        data_version_ = value;
      } catch (const SqlError& e) {
        spdlog::warn("database: cannot look for outside changes: {}", e.what());
      }
    }
    listener_count_ = listeners_.size();
  }
}

void Store::RunBatch(std::vector<Job>& batch) {
  std::vector<Outcome> outcomes(batch.size());
  std::vector<std::pair<Instance, TreePath>> changed;
  bool committed = false;
  Outcome failure;
  try {
    RunKept(*writer_, postgres_ ? "BEGIN" : "BEGIN IMMEDIATE");
    if (postgres_)
      SqlStatement(*writer_,
                   "SELECT pg_advisory_xact_lock(hashtext(current_schema()), CAST(?1 AS INTEGER))")
          .Bind(1, kWriteLockKey)
          .Run();
    for (size_t i = 0; i < batch.size(); ++i) {
      RunKept(*writer_, "SAVEPOINT job");
      Txn txn(*this);
      try {
        outcomes[i] = batch[i].work(txn);
      } catch (const std::exception& e) {
        spdlog::error("database: a write failed: {}", e.what());
        outcomes[i] = FailureOutcome(writer_->LastFailure(), "the write failed");
      }
      if (outcomes[i].status >= 400) {
        RunKept(*writer_, "ROLLBACK TO job");
      } else {
        changed.insert(changed.end(), txn.changed_.begin(), txn.changed_.end());
      }
      RunKept(*writer_, "RELEASE job");
    }
    if (postgres_ && !changed.empty()) {
      // Sent with the commit, and only if it commits.
      std::string notice = process_token_;
      for (const auto& [instance, path] : changed) {
        notice += "\n" + std::to_string(int(instance)) + "|" + JoinTreePath(path);
        if (notice.size() > kMaxNoticeBytes) {
          notice = process_token_ + "\n*";
          break;
        }
      }
      SqlStatement(*writer_, "SELECT pg_notify(?1, ?2)")
          .Bind(1, kChangesChannel)
          .Bind(2, notice)
          .Run();
    }
    RunKept(*writer_, "COMMIT");
    committed = true;
  } catch (const SqlError& e) {
    spdlog::error("database: a group of writes was not committed: {}", e.what());
    failure = FailureOutcome(e.failure(), "the database is busy; nothing was written");
    try {
      writer_->Exec("ROLLBACK");
    } catch (const SqlError&) {
      // the failed commit ended the transaction already
    }
    if (postgres_ && !writer_->Usable()) {
      // The database went away: the next group connects again (its statements are prepared
      // anew on the new connection), and this one's writes are answered as not written. One
      // that was committed as the connection dropped is not acknowledged either.
      std::string error;
      if (auto again = PgConnection::Open(url_, &error)) {
        writer_ = std::move(again);
      } else {
        spdlog::error("database: cannot connect again: {}", error);
      }
    }
  }
  for (size_t i = 0; i < batch.size(); ++i) {
    if (!committed && outcomes[i].status < 400) outcomes[i] = failure;
    if (batch[i].done) batch[i].done(std::move(outcomes[i]));
  }
  if (committed) NotifyChanged(changed);
}

void Store::NotifyChanged(const std::vector<std::pair<Instance, TreePath>>& changed) {
  if (listeners_.empty() || changed.empty()) return;
  std::set<Listener*> affected;
  for (const auto& [instance, path] : changed) {
    for (size_t n = 0; n <= path.size(); ++n) {
      const auto range =
          listeners_.equal_range(Key(instance, TreePath(path.begin(), path.begin() + long(n))));
      for (auto it = range.first; it != range.second; ++it) affected.insert(it->second.get());
    }
    const std::string key = Key(instance, path);
    const std::string low = path.empty() ? key : key + "/";
    const std::string high = path.empty() ? std::string(InstanceName(instance)) + "}" : key + "0";
    for (auto it = listeners_.lower_bound(low); it != listeners_.end() && it->first < high; ++it)
      affected.insert(it->second.get());
  }
  ReportCache cache;
  for (Listener* listener : affected) RefreshListener(*listener, cache);
  for (auto it = listeners_.begin(); it != listeners_.end();)
    it = it->second->sink.expired() ? listeners_.erase(it) : std::next(it);
}

void Store::RefreshListener(Listener& listener, ReportCache& cache) {
  const auto sink = listener.sink.lock();
  if (!sink) return;
  try {
    // Listeners of one path share one read and one text of its value.
    const std::string key = Key(listener.instance, listener.path);
    auto found = cache.find(key);
    if (found == cache.end()) {
      auto text = std::make_shared<const std::string>(
          ReadTree(*writer_, listener.instance, listener.path).dump());
      found = cache.emplace(key, Report{TextETag(*text), std::move(text)}).first;
    }
    const Report& report = found->second;
    if (report.etag == listener.last_etag) return;
    listener.last_etag = report.etag;
    sink->Report(report.etag, report.text);
  } catch (const std::exception& e) {
    spdlog::warn("database: a listener could not be told: {}", e.what());
  }
}

void Store::RefreshAllListeners() {
  ReportCache cache;
  for (auto it = listeners_.begin(); it != listeners_.end();) {
    if (it->second->sink.expired()) {
      it = listeners_.erase(it);
    } else {
      RefreshListener(*it->second, cache);
      ++it;
    }
  }
}

}  // namespace server
