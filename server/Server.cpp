#include "server/Server.h"

#include <spdlog/spdlog.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <mutex>
#include <thread>
#include <vector>

#include "server/Accounts.h"
#include "server/GameTables.h"
#include "server/HttpSession.h"
#include "server/League_Season.h"
#include "server/Seeder.h"
#include "server/Service.h"
#include "server/Store.h"

namespace server {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

constexpr const char* kDatabaseFile = "morvandel.db";
// How often the season clock looks whether the running season has ended.
constexpr auto kSeasonCheck = std::chrono::seconds(5);
constexpr auto kAcceptRetry = std::chrono::milliseconds(50);

}  // namespace

// Destruction order matters: the store finishes its queued writes, whose answers go to the
// I/O context, before the context itself goes.
struct Server::Impl {
  net::io_context io;
  std::unique_ptr<Store> store;
  std::unique_ptr<Service> service;
  tcp::acceptor acceptor{io};
  net::steady_timer season_timer{io};
  net::steady_timer accept_retry{io};
  SeasonRules season_rules;
  std::vector<std::thread> threads;
  uint16_t port = 0;
  bool stopped = false;

  void Accept() {
    acceptor.async_accept(net::make_strand(io),
                          [this](boost::system::error_code ec, tcp::socket socket) {
                            if (ec == net::error::operation_aborted || !acceptor.is_open()) return;
                            if (ec) return AcceptLater();
                            socket.set_option(tcp::no_delay(true), ec);
                            StartHttpSession(std::move(socket), *service);
                            Accept();
                          });
  }

  // An accept that fails (out of file descriptors, mostly) fails again at once; waiting lets
  // connections that end free some instead of spinning a core on the failure.
  void AcceptLater() {
    accept_retry.expires_after(kAcceptRetry);
    accept_retry.async_wait([this](boost::system::error_code ec) {
      if (!ec && acceptor.is_open()) Accept();
    });
  }

  void WatchSeason() {
    season_timer.expires_after(kSeasonCheck);
    season_timer.async_wait([this](boost::system::error_code ec) {
      if (ec) return;
      // Of several processes on one store, one keeps the season's clock.
      if (store->LeadsTimedJobs()) AdvanceSeason(*store, UnixNow(), season_rules);
      WatchSeason();
    });
  }

  void Stop() {
    if (stopped) return;
    stopped = true;
    net::post(io, [this] {
      boost::system::error_code ec;
      acceptor.close(ec);
      season_timer.cancel();
      accept_retry.cancel();
    });
    io.stop();
    for (auto& thread : threads) thread.join();
    threads.clear();
    store.reset();
  }
};

Server::Server(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Server::~Server() {
  Stop();
}

uint16_t Server::Port() const {
  return impl_->port;
}

void Server::Stop() {
  impl_->Stop();
}

std::unique_ptr<Server> Server::Start(const ServerOptions& options, std::string* error) {
  auto impl = std::make_unique<Impl>();
  std::error_code fs_error;
  if (options.store.empty()) std::filesystem::create_directories(options.data_dir, fs_error);
  impl->store = Store::OpenNamed(options.store, options.data_dir / kDatabaseFile, error);
  if (!impl->store) return nullptr;

  const auto assets = FindServerAssets(options.assets_dir);
  std::vector<std::string> problems;
  SeedOnFirstStart(*impl->store, assets, &problems);
  GameTables tables = LoadGameTables(assets, &problems);
  for (const auto& problem : problems) spdlog::error("server data: {}", problem);
  impl->service = std::make_unique<Service>(*impl->store, std::move(tables),
                                            options.accept_standin_receipts, options.limits);
  // A fresh folder gets its running season, and one that was off catches up, before anyone
  // can ask.
  impl->season_rules.length_seconds = options.season_seconds;
  AdvanceSeason(*impl->store, UnixNow(), impl->season_rules);

  boost::system::error_code ec;
  const auto address = net::ip::make_address(options.bind_address, ec);
  if (ec) {
    if (error) *error = "not an address: " + options.bind_address;
    return nullptr;
  }
  const tcp::endpoint endpoint(address, options.port);
  impl->acceptor.open(endpoint.protocol(), ec);
  if (!ec) impl->acceptor.set_option(net::socket_base::reuse_address(true), ec);
  if (!ec) impl->acceptor.bind(endpoint, ec);
  if (!ec) impl->acceptor.listen(net::socket_base::max_listen_connections, ec);
  if (ec) {
    if (error)
      *error = "cannot listen on " + options.bind_address + ":" + std::to_string(options.port) +
               ": " + ec.message();
    return nullptr;
  }
  impl->port = impl->acceptor.local_endpoint().port();
  impl->Accept();
  impl->WatchSeason();
  for (int i = 0; i < std::max(1, options.threads); ++i)
    impl->threads.emplace_back([io = &impl->io] { io->run(); });
  return std::unique_ptr<Server>(new Server(std::move(impl)));
}

namespace {
std::mutex embedded_mutex;
std::unique_ptr<Server> embedded;
}  // namespace

uint16_t StartEmbedded(const std::filesystem::path& data_dir, std::string* error) {
  std::lock_guard lock(embedded_mutex);
  if (embedded) return embedded->Port();
  ServerOptions options;
  options.data_dir = data_dir;
  // The game inside itself has only the stand-in store, whose receipts no one else signs.
  options.accept_standin_receipts = true;
  // It serves its own game alone, so no one else's requests wait behind a burst of its saves.
  options.limits.requests_per_second = 0;
  embedded = Server::Start(options, error);
  return embedded ? embedded->Port() : 0;
}

void StopEmbedded() {
  std::lock_guard lock(embedded_mutex);
  embedded.reset();
}

}  // namespace server
