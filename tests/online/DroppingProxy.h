#pragma once
// A loopback port in front of the real server that passes every request on and loses the
// first answers on the way back: the server has done the work, and the game's connection just
// closes. Each later answer is passed back as it came.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

class DroppingProxy {
 public:
  explicit DroppingProxy(uint16_t server_port) : server_port_(server_port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof(address);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(fd_, 8), 0);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~DroppingProxy() {
    stop_ = true;
    thread_.join();
    close(fd_);
  }
  std::string Url(const std::string& endpoint) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/api/v1/" + endpoint;
  }
  // The next `n` answers are lost.
  void Drop(int n) { drops_ = n; }
  int Passed() const { return passed_; }
  int Dropped() const { return dropped_; }

 private:
  static sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
  }
  // One whole HTTP message: its head and as many body bytes as it names. Empty on a closed or
  // silent connection.
  static std::string ReadMessage(int fd) {
    std::string message;
    char buffer[4096];
    for (;;) {
      const size_t head = message.find("\r\n\r\n");
      if (head != std::string::npos) {
        size_t length = 0;
        const size_t at = message.find("Content-Length:");
        const size_t at_lower = message.find("content-length:");
        const size_t field = at != std::string::npos ? at : at_lower;
        if (field != std::string::npos && field < head)
          length = std::stoul(message.substr(field + 15));
        if (message.size() >= head + 4 + length) return message;
      }
      pollfd readable{fd, POLLIN, 0};
      if (poll(&readable, 1, 5000) != 1) return {};
      const ssize_t got = read(fd, buffer, sizeof(buffer));
      if (got <= 0) return {};
      message.append(buffer, size_t(got));
    }
  }
  void Serve() {
    while (!stop_) {
      pollfd waiting{fd_, POLLIN, 0};
      if (poll(&waiting, 1, 20) != 1) continue;
      const int game = accept(fd_, nullptr, nullptr);
      if (game < 0) continue;
      const std::string request = ReadMessage(game);
      std::string answer;
      if (!request.empty()) {
        const int server = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = Loopback(server_port_);
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
            write(server, request.data(), request.size()) == ssize_t(request.size()))
          answer = ReadMessage(server);
        close(server);
      }
      if (drops_ > 0) {
        --drops_;
        ++dropped_;
      } else if (!answer.empty()) {
        ++passed_;
        // The connection closes after each answer: the game must not wait on it for another.
        answer.insert(answer.find("\r\n") + 2, "Connection: close\r\n");
        // Sent whole, so that the game reads it before the connection closes.
        size_t sent = 0;
        while (sent < answer.size()) {
          const ssize_t n = write(game, answer.data() + sent, answer.size() - sent);
          if (n <= 0) break;
          sent += size_t(n);
        }
      }
      close(game);
    }
  }

  int fd_ = -1;
  uint16_t port_ = 0, server_port_;
  std::atomic<bool> stop_ = false;
  std::atomic<int> drops_ = 0, passed_ = 0, dropped_ = 0;
  std::thread thread_;
};
