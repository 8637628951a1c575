#pragma once
// The server's storage: the seven database instances as trees of leaves, plus the web service's
// own tables, in one SQLite file or in a PostgreSQL database. All writes go through one writer
// thread that commits them in groups; a write is acknowledged only once its group is committed.

#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/SqlStatement.h"
#include "server/TreePath.h"

namespace server {

// The database instances, one per role.
enum class Instance { Tower, User, Version, State, StageRank, League, Common };
inline constexpr int kInstanceCount = 7;
const char* InstanceName(Instance instance);
std::optional<Instance> InstanceByName(std::string_view name);

// What a request gets back: an HTTP status, a body and extra headers.
struct Outcome {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;
};
Outcome ErrorOutcome(int status, std::string_view message);

// Receives listener reports: the value's tag and its JSON text, made once and shared by every
// listener of the same path. Called on the writer thread.
class ListenerSink {
 public:
  virtual ~ListenerSink() = default;
  virtual void Report(const std::string& etag,
                      const std::shared_ptr<const std::string>& json_text) = 0;
  // Whatever the listener's owner keeps for as long as the listener lives (the player's place
  // among their open streams).
  std::shared_ptr<void> lease;
};

class Store;
class PgConnection;

// The view of the database that a write job has: everything it reads sees the writes made
// before it, and everything it does is undone when it fails.
class Txn {
 public:
  nlohmann::json Get(Instance instance, const TreePath& path);
  // Replaces the subtree at `path` with `value`; null or an empty object removes it.
  void Put(Instance instance, const TreePath& path, const nlohmann::json& value);
  std::string ETag(Instance instance, const TreePath& path);
  // True when the record of `uid` in the user instance (the paths and JSON texts of its
  // leaves) holds at most `limit` bytes. The store keeps a bound of each record's size, the last
  // count plus all that was written since, and counts the record anew only when that bound is
  // past the limit.
  bool RecordWithin(const std::string& uid, size_t limit);
  // True when anything is stored at or under `path`.
  bool Exists(Instance instance, const TreePath& path);
  // The writer's connection, for the web service's own tables.
  SqlConnection& Db();

 private:
  friend class Store;
  class PgConnection;
  explicit Txn(Store& store) : store_(store) {}
  Store& store_;
  std::vector<std::pair<Instance, TreePath>> changed_;
};

// A job returns its outcome; an outcome of 400 or above undoes everything the job did.
using WriteJob = std::function<Outcome(Txn&)>;

// A tag of a value: equal values have equal tags.
std::string ValueETag(const nlohmann::json& value);
// The same tag from the value's JSON text as dumped.
std::string TextETag(std::string_view json_text);

class Store {
 public:
  static std::unique_ptr<Store> Open(const std::filesystem::path& file, std::string* error);
  // Opens a PostgreSQL database by its URL (postgresql://...), making its tables when missing.
  static std::unique_ptr<Store> OpenPostgres(const std::string& url, std::string* error);
  // The store a `--store` option names: "sqlite:FILE", a postgresql:// URL, or empty for
  // `default_file`.
  static std::unique_ptr<Store> OpenNamed(const std::string& name,
                                          const std::filesystem::path& default_file,
                                          std::string* error);
  bool IsPostgres() const { return postgres_; }
  // True when this process runs the store's timed jobs (the season's clock): always on SQLite;
  // on PostgreSQL, the one process of all those on the store that holds its lead, taken over by
  // another when that one goes.
  bool LeadsTimedJobs();
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Reads the committed value at `path` (null when absent).
  nlohmann::json Read(Instance instance, const TreePath& path);
  // Runs `fn` with a reader connection of its own.
  void WithReader(const std::function<void(SqlConnection&)>& fn);

  // Queues a job; `done` runs on the writer thread once its outcome is durable (or undone).
  void Submit(WriteJob job, std::function<void(Outcome)> done);
  // Submits and waits.
  Outcome Run(WriteJob job);

  // Attaches a listener to `path`: it reports the value once now, unless `last_etag` names the
  // value already, and then after every committed change of it. A sink that has gone is
  // dropped at its next report.
  void Listen(Instance instance, TreePath path, std::weak_ptr<ListenerSink> sink,
              std::string last_etag);
  size_t ListenerCount();

 private:
  friend class Txn;
  struct Job {
    WriteJob work;
    std::function<void(Outcome)> done;
  };
  struct ListenRequest {
    Instance instance;
    TreePath path;
    std::weak_ptr<ListenerSink> sink;
    std::string last_etag;
  };
  struct Listener {
    Instance instance;
    TreePath path;
    std::weak_ptr<ListenerSink> sink;
    std::string last_etag;
  };

  Store() = default;
  bool Init(const std::filesystem::path& file, std::string* error);
  bool InitPostgres(const std::string& url, std::string* error);
  void StartWriter();
  // PostgreSQL: hears the changes committed by other processes on the store.
  void HearOthers();
  void ApplyRemoteChanges(std::deque<std::string>& payloads);
  void WriterLoop();
  void RunBatch(std::vector<Job>& batch);
  // A value as listeners are told it: its tag and its text, read once per report round.
  struct Report {
    std::string etag;
    std::shared_ptr<const std::string> text;
  };
  using ReportCache = std::map<std::string, Report>;
  void NotifyChanged(const std::vector<std::pair<Instance, TreePath>>& changed);
  void RefreshListener(Listener& listener, ReportCache& cache);
  void RefreshAllListeners();
  std::unique_ptr<SqlConnection> AcquireReader();
  void ReleaseReader(std::unique_ptr<SqlConnection> db);

  std::filesystem::path file_;
  std::string url_;
  bool postgres_ = false;
  std::unique_ptr<SqlConnection> writer_;
  // PostgreSQL: what tells this process of other processes' commits, and what marks the lead.
  std::unique_ptr<PgConnection> hearing_;
  std::thread hearing_thread_;
  std::deque<std::string> remote_changes_;
  std::string process_token_;  // "schema:random", leading each change notice we send
  std::string schema_prefix_;
  std::mutex lead_mutex_;
  std::unique_ptr<PgConnection> lead_;
  bool leading_ = false;

  std::mutex queue_mutex_;
  std::condition_variable queue_wake_;
  std::deque<Job> queue_;
  std::deque<ListenRequest> listen_queue_;
  bool stopping_ = false;
  std::thread writer_thread_;

  std::mutex reader_mutex_;
  std::vector<std::unique_ptr<SqlConnection>> idle_readers_;

  // Listeners by "instance|path"; touched only on the writer thread.
  std::multimap<std::string, std::shared_ptr<Listener>> listeners_;
  std::atomic<size_t> listener_count_{0};
  // Upper bounds of record sizes by user id; touched only on the writer thread.
  std::unordered_map<std::string, size_t> record_bytes_;
  int64_t data_version_ = -1;
};

}  // namespace server
