// Load benchmark on loopback: starts morvandel-server on a fresh data folder (or `--processes N`
// of them on one `--store postgresql://...`, in a fresh schema of their own), signs in many
// clients, attaches a listener for each on its last-login time, then has worker connections
// save partial updates for those clients as fast as the server acknowledges them. Clients and
// workers are spread over the processes in turn. Reports saves per second, latency percentiles
// and the servers' peak memory.

#include "server/PgConnection.h"
#include "server/bench/LoopbackConnect.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int Connect(uint16_t port) {
  return server::ConnectLoopback(port);
}

// One request on a kept-alive connection; answers the status, 0 on a broken connection.
int Exchange(int fd, const std::string& request, std::string* body = nullptr) {
  // A request that does not go out whole in one call counts as a broken connection. MSG_NOSIGNAL
  // turns a write to a closed peer into an error here instead of a SIGPIPE that would end the
  // whole benchmark.
  if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size())) return 0;
  std::string buffer;
  char chunk[8192];
  size_t head_end = std::string::npos, length = 0;
  for (;;) {
    // The head is searched for until its blank line arrives; from then on the length is fixed and
    // later passes only wait for the body.
    if (head_end == std::string::npos) {
      head_end = buffer.find("\r\n\r\n");
      if (head_end != std::string::npos) {
        const size_t at = buffer.find("Content-Length: ");
        // 16 is the length of "Content-Length: ". A reply without that header is taken to have no
        // body.
        length = at == std::string::npos ? 0 : size_t(std::atol(buffer.c_str() + at + 16));
      }
    }
    // The 4 steps over the blank line: a head of 80 bytes with a 20-byte body is complete at 104
    // bytes.
    if (head_end != std::string::npos && buffer.size() >= head_end + 4 + length) break;
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    // The peer closed (0) or the read failed (below 0) before the reply was complete.
    if (n <= 0) return 0;
    buffer.append(chunk, size_t(n));
  }
  if (body) *body = buffer.substr(head_end + 4, length);
  // The status follows the 9 characters of "HTTP/1.1 ", so "HTTP/1.1 200 OK" gives 200.
  return std::atoi(buffer.c_str() + 9);
}

// An empty token leaves out the Authorization line, as sign-up needs. The length is sent even for
// an empty body, and HTTP/1.1 keeps the connection open by default, so Exchange can use it again.
std::string Request(const std::string& method, const std::string& target, const std::string& token,
                    const std::string& body) {
  std::string request = method + " " + target + " HTTP/1.1\r\nHost: localhost\r\n";
  if (!token.empty()) request += "Authorization: Bearer " + token + "\r\n";
  return request + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Linux reports the highest resident size so far, in kB, as VmHWM. The process must still be
// running when this is read; -1 when there is no such line.
long PeakMemoryKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Morvandel server load benchmark"};
  int clients = 1000, workers = 100, seconds = 10;
  std::string data_dir = "/tmp/morvandel-bench";
  std::string store;
  int processes = 1;
  app.add_option("--clients", clients, "signed-in clients, each with a listener");
  app.add_option("--workers", workers, "connections saving at once");
  app.add_option("--seconds", seconds, "length of the save phase");
  app.add_option("--data-dir", data_dir, "fresh data folder (emptied first)");
  app.add_option("--store", store, "a postgresql:// URL in place of the folder's SQLite file");
  app.add_option("--processes", processes, "server processes on the one store")
      ->check(CLI::Range(1, 64));
  CLI11_PARSE(app, argc, argv);

  std::filesystem::remove_all(data_dir);
  std::string schema;
  if (!store.empty()) {
    // A schema of its own, so that every run starts from nothing.
    std::string error;
    auto db = server::PgConnection::Open(store, &error);
    if (!db) {
      std::fprintf(stderr, "cannot reach the store: %s\n", error.c_str());
      return 1;
    }
    // The process id keeps two runs at the same time apart; the drop below clears what an earlier
    // run with the same id may have left.
    schema = "bench_" + std::to_string(::getpid());
    db->Exec("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
    db->Exec("CREATE SCHEMA " + schema);
    // %3D is an encoded "=", so the servers' sessions start with this schema as their search path
    // and unqualified table names land in it. For process 4321 a URL without parameters gains
    // "?options=-csearch_path%3Dbench_4321".
    store += (store.find('?') == std::string::npos ? "?" : "&") +
             std::string("options=-csearch_path%3D") + schema;
  }
  // The server is looked for beside this executable, whatever the working directory.
  const auto server_exe =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "morvandel-server";
  std::vector<pid_t> pids;
  std::vector<uint16_t> ports;
  for (int p = 0; p < processes; ++p) {
    // The pipe becomes the server's standard output, on which it names the port it was given.
    int out[2];
    if (::pipe(out) != 0) return 1;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(out[1], 1);
      ::close(out[0]);
      // Every client signs up from this one address, which the server would otherwise slow
      // down.
      if (store.empty())
        ::execl(server_exe.c_str(), server_exe.c_str(), "--data-dir", data_dir.c_str(), "--port",
                "0", "--threads", "2", "--signups-per-second", "0", nullptr);
      else
        ::execl(server_exe.c_str(), server_exe.c_str(), "--store", store.c_str(), "--port", "0",
                "--threads", "2", "--signups-per-second", "0", nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    char line[64] = {};
    // Waits for the port line. The parent's copy of the write end is closed by now, so a server
    // that exits early ends the read instead of leaving it hanging. One byte is held back to keep
    // the text terminated.
    const ssize_t got = ::read(out[0], line, sizeof line - 1);
    ::close(out[0]);
    // "port " is 5 characters: "port 40123" gives 40123, and 5 bytes or fewer hold no port, as
    // when the server could not be started.
    if (got <= 5) return 1;
    pids.push_back(pid);
    ports.push_back(uint16_t(std::atoi(line + 5)));
  }

  struct Client {
    std::string uid, token;
    int listener = -1;
  };
  std::vector<Client> all(static_cast<size_t>(clients));
  std::vector<int> setups;
  for (const uint16_t port : ports) setups.push_back(Connect(port));
  for (size_t i = 0; i < all.size(); ++i) {
    Client& client = all[i];
    // Client i belongs to server i modulo the number of servers: with 3 of them, client 4 signs up
    // and listens on server 1.
    const int setup = setups[i % ports.size()];
    std::string body;
    Exchange(setup, Request("POST", "/auth/v1/anonymous", "", ""), &body);
    const auto j = nlohmann::json::parse(body);
    client.uid = j["uid"];
    client.token = j["token"];
    // The login time is what the listener watches. The saves below change other leaves, so they
    // load servers that hold many listeners without being aimed at the watched value.
    const nlohmann::json record = {
        {"Gold", 0},
        {"Dia", 0},
        {"Time_LastLoginTime", "01/01/2030 10:00:00"},
        {"UserCard", nlohmann::json::array({{{"Level", 1}, {"Count", 1}}})}};
    Exchange(setup,
             Request("PUT", "/db/user/User_Info/" + client.uid, client.token, record.dump()));
    // The listener has a connection to itself because its event stream stays open until the end of
    // the run. Nothing reads from it.
    client.listener = Connect(ports[i % ports.size()]);
    const std::string watch = "GET /db/user/User_Info/" + client.uid +
                              "/Time_LastLoginTime HTTP/1.1\r\nHost: localhost\r\nAccept: "
                              "text/event-stream\r\nAuthorization: Bearer " +
                              client.token + "\r\n\r\n";
    ::send(client.listener, watch.data(), watch.size(), MSG_NOSIGNAL);
  }
  for (const int setup : setups) ::close(setup);
  // No reply confirms that the listeners are attached, so the servers get a moment to take them in
  // before the measurement.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::printf("%d clients signed in, each with a listener attached\n", clients);

  std::atomic<bool> stop = false;
  std::atomic<long> errors = 0;
  std::mutex latency_mutex;
  std::vector<double> latencies;
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w)
    threads.emplace_back([&, w] {
      std::vector<double> mine;
      // Workers are spread by their own number, so a save may reach another server than the
      // client's listener: with 3 servers and 100 workers, worker 0 stays on server 0 but saves
      // client 100, who listens on server 1.
      const int fd = Connect(ports[size_t(w) % ports.size()]);
      for (long n = 0; !stop; ++n) {
        // Each worker strides through the clients: with 100 workers and 1000 clients, worker 7
        // saves 7, 107, up to 907, then 7 again. Two workers share no client as long as the client
        // count is a multiple of the worker count.
        const Client& client = all[size_t((w + n * workers) % clients)];
        const std::string base = "/User_Info/" + client.uid;
        const nlohmann::json update = {{base + "/Gold", n},
                                       {base + "/Collection/Total_Get_Gold", n},
                                       {base + "/UserCard/0/Count", n}};
        // The measured time covers building the request, sending it and reading the whole reply.
        const auto start = Clock::now();
        const int status = Exchange(fd, Request("PATCH", "/db/user/", client.token, update.dump()));
        const auto end = Clock::now();
        // A failed save ends this worker, so it adds at most one error, and its time is left out
        // of the latencies.
        if (status != 200) {
          ++errors;
          break;
        }
        mine.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      }
      ::close(fd);
      // Times are gathered per worker and merged once at the end, so the lock does not disturb the
      // measurement.
      std::lock_guard lock(latency_mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
    });
  const auto started = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  stop = true;
  for (auto& t : threads) t.join();
  // The clock stops after the joins, because saves still in flight when the stop was raised are
  // counted too.
  const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();

  std::sort(latencies.begin(), latencies.end());
  // Needs the sorted list. The position is rounded down: of 10 values, p50 takes index 4 (4.5) and
  // p90 index 8 (8.1).
  auto percentile = [&](double p) {
    return latencies.empty() ? 0.0 : latencies[size_t(p * double(latencies.size() - 1))];
  };
  std::printf("%d workers saving for %.1f s: %zu durable saves, %.0f saves/s, %ld errors\n",
              workers, elapsed, latencies.size(), double(latencies.size()) / elapsed,
              errors.load());
  std::printf("latency ms: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n", percentile(0.5),
              percentile(0.9), percentile(0.99), latencies.empty() ? 0.0 : latencies.back());
  long peak = 0;
  // Must come before the servers are stopped, while their /proc entries still hold the figures.
  for (const pid_t pid : pids) peak = std::max(peak, PeakMemoryKb(pid));
  std::printf("server peak memory: %.1f MB (the largest of %d)\n", double(peak) / 1024.0,
              processes);
  for (auto& client : all) ::close(client.listener);
  // All servers are told to stop before any is waited for, so they shut down side by side.
  for (const pid_t pid : pids) ::kill(pid, SIGTERM);
  for (const pid_t pid : pids) ::waitpid(pid, nullptr, 0);
  // Dropped only after the servers have exited, so none of them still uses the tables.
  if (!schema.empty()) {
    std::string error;
    if (auto db = server::PgConnection::Open(store, &error))
      db->Exec("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
  }
  return errors == 0 ? 0 : 1;
}
