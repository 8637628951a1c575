#pragma once
// A listener's connection: a long GET that reads a server-sent event stream and hands each
// event over on the main thread. When the connection drops it connects again by itself after a
// pause, naming the last event it saw, so a reconnect alone reports nothing new. A refusal by
// the server (an HTTP error status) is reported once and ends the stream.

#include <functional>
#include <memory>
#include <string>

#include "platform/Http.h"

namespace platform {

struct HttpEvent {
  std::string type = "message";
  std::string data;
  std::string id;
};

class HttpEventStream {
 public:
  using OnEvent = std::function<void(const HttpEvent&)>;
  // The HTTP status of a refusal, or 0 with the error text when the stream cannot be opened.
  using OnRefused = std::function<void(int status, const std::string& body)>;

  HttpEventStream(Http& http, HttpRequest request, OnEvent on_event, OnRefused on_refused);
  // Closes the connection; no callback runs after this.
  ~HttpEventStream();
  HttpEventStream(const HttpEventStream&) = delete;
  HttpEventStream& operator=(const HttpEventStream&) = delete;

  bool Connected() const { return transfer_ != 0; }
  bool Ended() const { return ended_; }
  int Reconnects() const { return reconnects_; }

  // The longest event (or line) taken; a stream that sends more without ending one is dropped
  // and connected again after the pause, so that it cannot fill the memory.
  static constexpr size_t kMaxEventBytes = size_t(1) << 20;
  static constexpr double kFirstRetrySeconds = 0.5;
  static constexpr double kMaxRetrySeconds = 8.0;

 private:
  void Connect();
  // False when the piece would make an event longer than its bound.
  bool OnData(std::string_view piece);
  void OnClosed(const HttpResponse& response);
  void Tick(double now);
  void Line(std::string_view line);

  Http& http_;
  HttpRequest request_;
  OnEvent on_event_;
  OnRefused on_refused_;
  uint64_t ticker_ = 0;
  Http::TransferId transfer_ = 0;
  std::string buffer_;
  HttpEvent building_;
  bool has_data_ = false;
  std::string last_id_;
  std::vector<HttpEvent> ready_;
  bool ended_ = false;
  bool refused_pending_ = false;
  HttpResponse refusal_;
  double reconnect_at_ = -1;
  double retry_delay_ = kFirstRetrySeconds;
  int reconnects_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
