#pragma once
// Test access to a real server over loopback HTTP: a plain socket client, an event-stream
// reader, and servers run in this process or as a child process that a test may kill.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/Server.h"
#include "server/Store.h"

namespace server::testing {

struct Reply {
  int status = 0;  // 0: no answer (connection refused, dropped or timed out)
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  nlohmann::json Json() const { return nlohmann::json::parse(body, nullptr, false); }
};

// One request on a connection of its own.
Reply Http(uint16_t port, const std::string& method, const std::string& target,
           const std::string& body = "", const std::vector<std::string>& headers = {},
           std::chrono::milliseconds timeout = std::chrono::seconds(10));
// Sends raw bytes and reads what comes back until the server closes or `timeout` passes.
std::string RawExchange(uint16_t port, const std::string& bytes, std::chrono::milliseconds timeout);

struct Account {
  std::string uid;
  std::string token;
  std::string Auth() const { return "Authorization: Bearer " + token; }
};
Account SignIn(uint16_t port);
// Writes a small record for the account: gold, dia, soul pieces, keys, six owned cards.
void WriteRecord(uint16_t port, const Account& account, const nlohmann::json& overrides = {});
nlohmann::json ReadRecord(uint16_t port, const Account& account);
// A form post of the web service with the account's sign-in.
Reply Post(uint16_t port, const Account& account, const std::string& endpoint,
           const std::string& fields);

// Reads a database listener's events.
class EventStream {
 public:
  EventStream(uint16_t port, const std::string& path, const std::string& auth_header,
              const std::string& last_event_id = "");
  ~EventStream();
  int status() const { return status_; }
  // The next event's data within `timeout`, or empty.
  std::optional<nlohmann::json> Next(std::chrono::milliseconds timeout);
  const std::string& last_id() const { return last_id_; }

 private:
  int fd_ = -1;
  int status_ = 0;
  std::string buffer_;
  std::string last_id_;
};

// A data folder of its own, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// morvandel-server as a child process, optionally with no more than `max_files` open files.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& data_dir, int max_files = 0);
  ~ServerProcess();
  uint16_t port() const { return port_; }
  pid_t pid() const { return pid_; }
  void Kill();  // SIGKILL, no chance to finish anything

 private:
  pid_t pid_ = -1;
  uint16_t port_ = 0;
};

// The server inside this process, on a free loopback port.
// With `accept_standin_receipts`, as the game's own server runs: the stand-in store's receipts
// and the stand-in advert's rewards are taken.
std::unique_ptr<Server> StartInProcess(const std::filesystem::path& data_dir,
                                       bool accept_standin_receipts = false,
                                       const PlayerLimits& limits = {});
// The store the tests' servers use for `data_dir`: empty for the folder's own SQLite file, or,
// when MORVANDEL_TEST_POSTGRES names a file holding a PostgreSQL URL, that database with a
// schema of the folder's own.
std::string TestStore(const std::filesystem::path& data_dir);
// Opens the store of `data_dir` as the tests' servers do, for a test's own look or command.
std::unique_ptr<Store> OpenTestStore(const std::filesystem::path& data_dir, std::string* error);
// The morvandel-server program of this build.
std::filesystem::path ServerProgram();

}  // namespace server::testing
