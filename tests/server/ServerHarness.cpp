/*
 * Runs the server under test, in this process or as a child, and talks to it over loopback
 * sockets. Http, RawExchange and EventStream share one path: Connect opens the socket, SendAll
 * writes the request and ReadUntil fills a buffer until the caller's condition holds. Transport
 * failures come back as status 0, an empty string or an empty optional rather than as exceptions.
 * TestStore derives the database from the data folder, so servers and stores opened on one folder
 * within a test run see the same data.
 */
#include "ServerHarness.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "server/PgConnection.h"
#include "server/bench/LoopbackConnect.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>

namespace server::testing {
namespace {

using Clock = std::chrono::steady_clock;

int Connect(uint16_t port) {
  return server::ConnectLoopback(port);
}

bool SendAll(int fd, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL, writing to a
    // connection the server has closed would raise SIGPIPE and end the test program.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += size_t(n);
  }
  return true;
}

// Reads into `buffer` until `done` says so, the peer closes, or the deadline passes.
template <typename Done>
bool ReadUntil(int fd, std::string& buffer, Clock::time_point deadline, Done&& done) {
  char chunk[16384];
  // The condition is checked before any read, so bytes left from an earlier call can satisfy it
  // without touching the socket. EventStream::Next depends on this when several events arrive
  // together.
  while (!done()) {
    // Recomputed on each turn, so a peer that trickles bytes cannot stretch the wait past the
    // deadline.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, int(left.count())) <= 0) return false;
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n <= 0) return done();
    buffer.append(chunk, size_t(n));
  }
  return true;
}

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Parses the status line and headers; answers the offset of the body.
size_t ParseHead(const std::string& buffer, Reply& reply) {
  // Until the blank line has arrived the reply is left untouched, so callers can simply try again
  // as the buffer grows.
  const size_t end = buffer.find("\r\n\r\n");
  if (end == std::string::npos) return std::string::npos;
  // In "HTTP/1.1 200 OK" the three status digits start at offset 9.
  reply.status = std::atoi(buffer.substr(9, 3).c_str());
  size_t line = buffer.find("\r\n") + 2;
  while (line < end) {
    const size_t next = buffer.find("\r\n", line);
    const std::string header = buffer.substr(line, next - line);
    const size_t colon = header.find(':');
    if (colon != std::string::npos) {
      size_t value = colon + 1;
      while (value < header.size() && header[value] == ' ') ++value;
      // A header sent twice keeps its last value.
      reply.headers[Lower(header.substr(0, colon))] = header.substr(value);
    }
    line = next + 2;
  }
  return end + 4;
}

}  // namespace

Reply Http(uint16_t port, const std::string& method, const std::string& target,
           const std::string& body, const std::vector<std::string>& headers,
           std::chrono::milliseconds timeout) {
  Reply reply;
  const int fd = Connect(port);
  if (fd < 0) return reply;
  std::string request = method + " " + target + " HTTP/1.1\r\nHost: localhost\r\n";
  for (const auto& header : headers) request += header + "\r\n";
  // These methods announce a length even for an empty body, so an empty PUT carries
  // "Content-Length: 0".
  if (!body.empty() || method == "POST" || method == "PUT" || method == "PATCH")
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  request += "Connection: close\r\n\r\n" + body;
  if (!SendAll(fd, request)) {
    ::close(fd);
    return reply;
  }
  std::string buffer;
  size_t body_at = std::string::npos;
  size_t length = 0;
  // The head is parsed once, then the total is known: a body starting at offset 120 with a content
  // length of 15 is complete at 135 bytes. Without that header the length is 0 and the body comes
  // back empty.
  const bool whole = ReadUntil(fd, buffer, Clock::now() + timeout, [&] {
    if (body_at == std::string::npos) {
      body_at = ParseHead(buffer, reply);
      if (body_at == std::string::npos) return false;
      length = size_t(std::atol(reply.headers["content-length"].c_str()));
    }
    return buffer.size() >= body_at + length;
  });
  ::close(fd);
  // ParseHead may already have filled in a status, so a reply cut short is replaced by a blank one
  // and reads as no answer.
  if (!whole) return Reply{};
  reply.body = buffer.substr(body_at, length);
  return reply;
}

std::string RawExchange(uint16_t port, const std::string& bytes,
                        std::chrono::milliseconds timeout) {
  const int fd = Connect(port);
  if (fd < 0) return {};
  SendAll(fd, bytes);
  std::string buffer;
  // The condition never holds, so this ends on a close, an error or the deadline, and the caller
  // cannot tell which.
  ReadUntil(fd, buffer, Clock::now() + timeout, [] { return false; });
  ::close(fd);
  return buffer;
}

Account SignIn(uint16_t port) {
  const auto reply = Http(port, "POST", "/auth/v1/anonymous");
  EXPECT_EQ(reply.status, 200) << reply.body;
  const auto j = reply.Json();
  return Account{j.value("uid", ""), j.value("token", "")};
}

void WriteRecord(uint16_t port, const Account& account, const nlohmann::json& overrides) {
  nlohmann::json record = {{"UserName", "player"},
                           {"Gold", 1000},
                           {"Dia", 500},
                           {"SoulPiece", 40},
                           {"Energy", 30},
                           {"VIP", false},
                           {"BoxKey", {{"Key_Gold", 1}, {"Key_Dia", 0}}},
                           {"SelectDeck", 0},
                           {"Deck_1", {0, 1, 2, 3, 4}},
                           {"UserCard", nlohmann::json::array()}};
  // Cards 0 to 5 are owned, at grade 0 with level and count 1. Cards 6 to 10 have grade 1, 11 to
  // 15 grade 2 and 16 to 29 grade 3, all with level and count 0.
  for (int i = 0; i < 30; ++i)
    record["UserCard"].push_back({{"Grade", i <= 5    ? 0
                                            : i <= 10 ? 1
                                            : i <= 15 ? 2
                                                      : 3},
                                  {"Level", i <= 5 ? 1 : 0},
                                  {"Count", i <= 5 ? 1 : 0}});
  // Nested objects merge key by key, arrays are replaced whole and a null removes its key:
  // {"BoxKey":{"Key_Gold":3}} leaves Key_Dia at 0. The default argument is null, which merge_patch
  // would otherwise put in place of the whole record.
  if (overrides.is_object()) record.merge_patch(overrides);
  const auto reply =
      Http(port, "PUT", "/db/user/User_Info/" + account.uid, record.dump(), {account.Auth()});
  ASSERT_EQ(reply.status, 200) << reply.body;
}

nlohmann::json ReadRecord(uint16_t port, const Account& account) {
  return Http(port, "GET", "/db/user/User_Info/" + account.uid, "", {account.Auth()}).Json();
}

Reply Post(uint16_t port, const Account& account, const std::string& endpoint,
           const std::string& fields) {
  std::string body = "database=local&playerId=" + account.uid;
  if (!fields.empty()) body += "&" + fields;
  return Http(port, "POST", "/api/v1/" + endpoint, body,
              {account.Auth(), "Content-Type: application/x-www-form-urlencoded"});
}

EventStream::EventStream(uint16_t port, const std::string& path, const std::string& auth_header,
                         const std::string& last_event_id) {
  fd_ = Connect(port);
  if (fd_ < 0) return;
  std::string request =
      "GET " + path + " HTTP/1.1\r\nHost: localhost\r\nAccept: text/event-stream\r\n";
  if (!auth_header.empty()) request += auth_header + "\r\n";
  if (!last_event_id.empty()) request += "Last-Event-ID: " + last_event_id + "\r\n";
  SendAll(fd_, request + "\r\n");
  Reply head;
  size_t body_at = std::string::npos;
  ReadUntil(fd_, buffer_, Clock::now() + std::chrono::seconds(5), [&] {
    body_at = ParseHead(buffer_, head);
    return body_at != std::string::npos;
  });
  status_ = head.status;
  // Only the head is removed; events that arrived in the same read stay buffered for Next.
  if (body_at != std::string::npos) buffer_.erase(0, body_at);
}

EventStream::~EventStream() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<nlohmann::json> EventStream::Next(std::chrono::milliseconds timeout) {
  // One deadline covers the whole call, including any events skipped for having no data.
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    size_t end;
    ReadUntil(fd_, buffer_, deadline, [&] {
      end = buffer_.find("\n\n");
      return end != std::string::npos;
    });
    // The search is repeated because ReadUntil's result is ignored; a missing terminator here
    // means the time ran out or the stream ended. A partial event stays buffered.
    end = buffer_.find("\n\n");
    if (end == std::string::npos) return std::nullopt;
    const std::string event = buffer_.substr(0, end);
    buffer_.erase(0, end + 2);
    std::optional<nlohmann::json> data;
    size_t line = 0;
    while (line < event.size()) {
      size_t next = event.find('\n', line);
      if (next == std::string::npos) next = event.size();
      const std::string text = event.substr(line, next - line);
      if (text.rfind("id: ", 0) == 0) last_id_ = text.substr(4);
      // For "id: 7" followed by "data: {"data":5}", last_id_ becomes "7" and the call returns 5.
      if (text.rfind("data: ", 0) == 0) data = nlohmann::json::parse(text.substr(6))["data"];
      line = next + 1;
    }
    // This tests the optional, not the JSON inside it, so an event whose data is null is still
    // returned.
    if (data) return data;  // a keep-alive comment carries none
  }
}

TempDir::TempDir() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("morvandel-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TestStore(const std::filesystem::path& data_dir) {
  const char* url_file = std::getenv("MORVANDEL_TEST_POSTGRES");
  if (!url_file || !*url_file) return {};
  std::ifstream in(url_file);
  std::string url;
  std::getline(in, url);
  // A configured but empty URL file throws, rather than letting the tests quietly run on SQLite.
  if (url.empty()) throw std::runtime_error(std::string("no test database URL in ") + url_file);
  // A schema of its own per data folder, named from the folder, so that a server started again
  // on the same folder finds what it left.
  char name[32];
  // "t_" and 16 hex digits make 18 characters, which fit the buffer and need no quoting in the SQL
  // below.
  std::snprintf(name, sizeof name, "t_%016zx", std::hash<std::string>()(data_dir.string()));
  std::string error;
  auto db = PgConnection::Open(url, &error);
  if (!db) throw std::runtime_error("the test database: " + error);
  db->Exec(std::string("CREATE SCHEMA IF NOT EXISTS ") + name);
  // The setting sits inside a URL parameter's value, so its own equals sign is written as %3D.
  return url + (url.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + name;
}

std::unique_ptr<Store> OpenTestStore(const std::filesystem::path& data_dir, std::string* error) {
  return Store::OpenNamed(TestStore(data_dir), data_dir / "morvandel.db", error);
}

std::filesystem::path ServerProgram() {
  // Goes up from the test program's folder: /b/tests/x gives /b/morvandel-server, whatever the
  // working directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
         "morvandel-server";
}

ServerProcess::ServerProcess(const std::filesystem::path& data_dir, int max_files) {
  const auto exe = ServerProgram();
  // Worked out before the fork, so that a database error throws in the parent and the child has
  // little to do before exec.
  const std::string store = TestStore(data_dir);
  int out[2];
  // The close-on-exec flag keeps the pipe's own descriptors out of the server; the copy made on
  // descriptor 1 lacks the flag and survives as its standard output.
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  pid_ = ::fork();
  if (pid_ == 0) {
    if (max_files > 0) {
      const rlimit files{rlim_t(max_files), rlim_t(max_files)};
      ::setrlimit(RLIMIT_NOFILE, &files);
    }
    ::dup2(out[1], 1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 2);
    const std::string dir = data_dir.string();
    if (!store.empty())
      ::execl(exe.c_str(), exe.c_str(), "--data-dir", dir.c_str(), "--store", store.c_str(),
              "--port", "0", nullptr);
    else
      ::execl(exe.c_str(), exe.c_str(), "--data-dir", dir.c_str(), "--port", "0", nullptr);
    ::_exit(127);
  }
  ::close(out[1]);
  std::string buffer;
  // The server reports its chosen port as its first line, such as "port 40123". The parent has
  // closed its write end, so a child that exits early normally ends this wait before the 10
  // seconds are up.
  ReadUntil(out[0], buffer, Clock::now() + std::chrono::seconds(10),
            [&] { return buffer.find('\n') != std::string::npos; });
  ::close(out[0]);
  if (buffer.rfind("port ", 0) == 0) port_ = uint16_t(std::atoi(buffer.c_str() + 5));
  if (port_ == 0) throw std::runtime_error("morvandel-server did not start: " + exe.string());
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
}

void ServerProcess::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  // The child has been reaped and its id may be reused, so the destructor must not signal it
  // again.
  pid_ = -1;
}

std::unique_ptr<Server> StartInProcess(const std::filesystem::path& data_dir,
                                       bool accept_standin_receipts, const PlayerLimits& limits) {
  ServerOptions options;
  options.data_dir = data_dir;
  options.store = TestStore(data_dir);
  options.accept_standin_receipts = accept_standin_receipts;
  options.limits = limits;
  std::string error;
  auto running = Server::Start(options, &error);
  // A failed start is recorded as a test failure and null is returned, because ASSERT_TRUE cannot
  // be used in a function that returns a value.
  EXPECT_TRUE(running) << error;
  return running;
}

}  // namespace server::testing
