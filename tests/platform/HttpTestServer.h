#pragma once
// The game's real server on a loopback port with a data folder of its own, for tests that talk
// to it over HTTP, and the pumping that drives a client until something has happened.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "platform/Http.h"
#include "server/Server.h"

class HttpTestServer {
 public:
  HttpTestServer() {
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("morvandel-http-test-" + std::to_string(random()));
    std::filesystem::create_directories(folder_);
    Start();
  }
  ~HttpTestServer() {
    server_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Starts again on the same port and data (after Stop).
  void Start() {
    server::ServerOptions options;
    options.data_dir = folder_ / "server";
    options.port = port_;
    options.accept_standin_receipts = true;  // as the game's own server does
    std::string error;
    server_ = server::Server::Start(options, &error);
    ASSERT_TRUE(server_) << error;
    port_ = server_->Port();
  }
  void Stop() { server_.reset(); }
  // Starts again on the same data but another port, as the game's own server does each run.
  void StartOnAnotherPort() {
    const uint16_t old = port_;
    while (port_ == old) {
      Stop();
      port_ = 0;
      Start();
    }
  }

  const std::filesystem::path& Folder() const { return folder_; }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<server::Server> server_;
  uint16_t port_ = 0;
};

// Pumps `http` with the real clock until `done` holds; false after `seconds`.
inline bool PumpUntil(platform::Http& http, const std::function<bool()>& done,
                      double seconds = 5.0) {
  const auto start = std::chrono::steady_clock::now();
  while (!done()) {
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (elapsed > seconds) return false;
    http.WaitForActivity(0.01);
    http.Pump(elapsed);
  }
  return true;
}
