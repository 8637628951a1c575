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
#include "server/SqlStatement.h"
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
    SqlStatement(db,
                 "DELETE FROM node WHERE inst = ?1 AND path >= ?2 AND path < ?4 AND (path = ?2 OR "
                 "substr(path, 1, length(?3)) = ?3)")
        .Bind(1, int64_t(instance))
        .Bind(2, base)
        .Bind(3, base + "/")
        .Bind(4, base + "0")
        .Run();
    // A value written under a leaf replaces that leaf.
    SqlStatement ancestor(db, "DELETE FROM node WHERE inst = ?1 AND path = ?2");
    for (size_t n = 1; n < path.size(); ++n) {
      ancestor.Bind(1, int64_t(instance))
          .Bind(2, JoinTreePath(TreePath(path.begin(), path.begin() + long(n))))
          .Run();
      ancestor.Reset();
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
                     "SELECT coalesce(sum(length(CAST(path AS BLOB)) + length(CAST(value AS "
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
  writer_thread_ = std::thread([this] { WriterLoop(); });
  return true;
}

Store::~Store() {
  {
    std::lock_guard lock(queue_mutex_);
    stopping_ = true;
  }
  queue_wake_.notify_all();
  if (writer_thread_.joinable()) writer_thread_.join();
  idle_readers_.clear();
  writer_.reset();
}

std::unique_ptr<SqliteConnection> Store::AcquireReader() {
  {
    std::lock_guard lock(reader_mutex_);
    if (!idle_readers_.empty()) {
      auto db = std::move(idle_readers_.back());
      idle_readers_.pop_back();
      return db;
    }
  }
  std::string error;
  auto db = SqliteConnection::Open(file_, true, &error);
  if (!db) throw SqlError(error);
  return db;
}

void Store::ReleaseReader(std::unique_ptr<SqliteConnection> db) {
  std::lock_guard lock(reader_mutex_);
  idle_readers_.push_back(std::move(db));
}

void Store::WithReader(const std::function<void(SqlConnection&)>& fn) {
  auto db = AcquireReader();
  try {
    fn(*db);
  } catch (...) {
    try {
      db->Exec("ROLLBACK");
    } catch (const SqlError&) {
      // no transaction was open
    }
    ReleaseReader(std::move(db));
    throw;
  }
  ReleaseReader(std::move(db));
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
    {
      std::unique_lock lock(queue_mutex_);
      queue_wake_.wait_for(lock, kExternalCheckInterval,
                           [&] { return stopping_ || !queue_.empty() || !listen_queue_.empty(); });
      if (stopping_ && queue_.empty()) break;
      while (!queue_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
      }
      listens.swap(listen_queue_);
    }
    if (!batch.empty()) RunBatch(batch);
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
    if (now - last_check >= kExternalCheckInterval) {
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
    RunKept(*writer_, "BEGIN IMMEDIATE");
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
