#pragma once
// A loopback port that answers every request with one fixed body and status 200, as a broken
// or impostor service might: the game's handling of a well-formed HTTP answer whose body says
// nothing it can use.

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "LoopbackListener.h"

class CannedAnswer {
 public:
  explicit CannedAnswer(std::string body) : body_(std::move(body)) {
    thread_ = std::thread([this] { Serve(); });
  }
  ~CannedAnswer() {
    stop_ = true;
    thread_.join();
  }
  std::string Url(const std::string& endpoint) const { return port_.Url("api/v1/" + endpoint); }
  int Answered() const { return answered_; }

 private:
  // Reads until the request's head has arrived and as many body bytes as it names.
  static bool ReadRequest(int fd) {
    std::string message;
    char buffer[4096];
    for (;;) {
      const size_t head = message.find("\r\n\r\n");
      if (head != std::string::npos) {
        const size_t field = message.find("ontent-Length:");
        const size_t length = field < head ? std::stoul(message.substr(field + 14)) : 0;
        if (message.size() >= head + 4 + length) return true;
      }
      pollfd readable{fd, POLLIN, 0};
      if (poll(&readable, 1, 5000) != 1) return false;
      const ssize_t got = read(fd, buffer, sizeof(buffer));
      if (got <= 0) return false;
      message.append(buffer, size_t(got));
    }
  }
  void Serve() {
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
        "Connection: close\r\nContent-Length: " +
        std::to_string(body_.size()) + "\r\n\r\n" + body_;
    while (!stop_) {
      pollfd waiting{port_.Fd(), POLLIN, 0};
      if (poll(&waiting, 1, 20) != 1) continue;
      const int game = accept(port_.Fd(), nullptr, nullptr);
      if (game < 0) continue;
      if (ReadRequest(game)) {
        size_t sent = 0;
        while (sent < answer.size()) {
          const ssize_t n = write(game, answer.data() + sent, answer.size() - sent);
          if (n <= 0) break;
          sent += size_t(n);
        }
        ++answered_;
      }
      close(game);
    }
  }

  std::string body_;
  LoopbackListener port_{8};
  std::atomic<bool> stop_ = false;
  std::atomic<int> answered_ = 0;
  std::thread thread_;
};
