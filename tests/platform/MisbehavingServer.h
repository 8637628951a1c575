#pragma once
// A loopback port that takes HTTP requests and answers them badly: never (it reads the request
// and keeps the connection open in silence), or with a body that does not end. For the tests
// of the game's time limits and reply bounds.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class MisbehavingServer {
 public:
  enum class Manner { kSilent, kEndless };

  explicit MisbehavingServer(Manner manner) : manner_(manner) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(fd_, 16), 0);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~MisbehavingServer() {
    stop_ = true;
    thread_.join();
    for (const int client : clients_) close(client);
    close(fd_);
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // Body bytes sent so far, over every connection.
  size_t Sent() const { return sent_; }

  // The endless body stops here, so that a client without a bound is not given everything.
  static constexpr size_t kMostSent = size_t(512) << 20;

 private:
  void Serve() {
    while (!stop_) {
      pollfd listening{fd_, POLLIN, 0};
      if (poll(&listening, 1, 20) > 0) {
        const int client = accept(fd_, nullptr, nullptr);
        if (client >= 0) clients_.push_back(client);
      }
      // Requests are read and dropped, so that the client's sending never waits on us.
      char buffer[4096];
      for (const int client : clients_) {
        while (recv(client, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
        }
        if (manner_ == Manner::kEndless) Pour(client);
      }
    }
  }
  void Pour(int client) {
    static const std::string kHead =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 99999999999\r\n\r\n";
    static const std::string kPiece(64 << 10, ' ');
    if (started_.size() <= size_t(client)) started_.resize(size_t(client) + 1, false);
    if (!started_[size_t(client)]) {
      started_[size_t(client)] = true;
      send(client, kHead.data(), kHead.size(), MSG_NOSIGNAL);
    }
    for (int i = 0; i < 64 && sent_ < kMostSent; ++i) {
      const ssize_t n = send(client, kPiece.data(), kPiece.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n <= 0) break;
      sent_ += size_t(n);
    }
  }

  Manner manner_;
  int fd_ = -1;
  uint16_t port_ = 0;
  std::vector<int> clients_;
  std::vector<bool> started_;
  std::atomic<bool> stop_{false};
  std::atomic<size_t> sent_{0};
  std::thread thread_;
};
