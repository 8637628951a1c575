#pragma once
// The game's server in one object: database, web service and clock behind one HTTP port.
// The game starts it inside its own process on a loopback port when no server address is
// set; morvandel-server runs the same code for many players.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "server/PlayerLimits.h"

namespace server {

struct ServerOptions {
  std::filesystem::path data_dir;
  // Where the data is kept: "sqlite:FILE", a postgresql:// URL, or empty for the SQLite file
  // in `data_dir`.
  std::string store;
  // The server's data files (seed data and tables); empty finds the installed ones.
  std::filesystem::path assets_dir;
  std::string bind_address = "127.0.0.1";
  uint16_t port = 0;  // 0: any free port
  int threads = 2;
  // Take the receipts of the game's stand-in store (which charges nothing) as purchases.
  bool accept_standin_receipts = false;
  // How long a league season runs; the server rolls seasons over by its own clock.
  int64_t season_seconds = 14 * 24 * 3600;
  // What one player may make the server hold or do.
  PlayerLimits limits;
};

class Server {
 public:
  // Opens the data folder, seeds it on its first start and starts serving. Empty, with the
  // reason in `error`, when the folder or the port cannot be had.
  static std::unique_ptr<Server> Start(const ServerOptions& options, std::string* error);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  uint16_t Port() const;
  // Stops accepting, ends every connection and closes the database. Also done on destruction.
  void Stop();

 private:
  struct Impl;
  explicit Server(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The game's no-set-up mode: one server on a loopback port with its data in `data_dir`,
// running on background threads until StopEmbedded (or the end of the program). Answers the
// port, or 0 with the reason in `error`.
uint16_t StartEmbedded(const std::filesystem::path& data_dir, std::string* error = nullptr);
void StopEmbedded();

}  // namespace server
