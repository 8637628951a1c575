#pragma once
// A queue of requests to one server that are sent one after another, so that they reach it in
// the order issued: a save issued before a web request is stored before the request is read.
// Requests marked keep_until_sent that fail for want of a connection stay at the head of the
// queue and are sent again after a pause; while the server cannot be reached, new ones queue
// behind them at once and other requests fail at once.

#include <deque>
#include <filesystem>
#include <functional>

#include "platform/Http.h"

namespace platform {

class HttpClient {
 public:
  using Done = std::function<void(const HttpResponse&)>;

  explicit HttpClient(Http& http);
  // Drops what is queued without calling back.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // `done` runs once on the main thread, in a later pump: with the answer, or with the network
  // error (and `kept` set when the request stays queued to be sent again).
  void Send(HttpRequest request, Done done);
  // Requests not yet answered, kept ones included.
  size_t Pending() const { return queue_.size(); }
  // The last attempt found no connection and kept requests wait for it.
  bool Offline() const { return offline_; }
  // Pumps until the queue is empty or `seconds` have passed, retrying kept requests at once.
  // Blocks: only for quitting. True when everything was sent.
  bool Flush(double seconds);
  // Keeps the kept requests in `file` too, written before their callers hear that they are
  // kept, so that a run which ends first (a crash, a kill) leaves them to the next one. Queues
  // first what the file holds from an earlier run; call it before sending anything. The file
  // holds sign-in headers and is readable by the owner only; it goes once nothing is kept.
  // `own_server`, when given, is the address ("http://127.0.0.1:PORT/") of the server that the
  // game runs inside itself in this run: it listens on a new port each run, so a kept request
  // to an earlier run's own server (any loopback address) goes to this one instead.
  void KeepIn(std::filesystem::path file, const std::string& own_server = {});

  // Pause before a kept request is sent again; doubles per failure up to the maximum.
  static constexpr double kFirstRetrySeconds = 1.0;
  static constexpr double kMaxRetrySeconds = 8.0;

 private:
  struct Entry {
    HttpRequest request;
    Done done;
    bool answered = false;  // `done` has run (with `kept`)
  };
  void SendHead();
  void OnAnswer(HttpResponse response);
  void Tick(double now);
  void Finish(Entry& entry, const HttpResponse& response);
  void WriteKept();

  Http& http_;
  uint64_t ticker_ = 0;
  std::deque<Entry> queue_;
  Http::TransferId in_flight_ = 0;
  bool offline_ = false;
  double retry_at_ = 0;
  double retry_delay_ = kFirstRetrySeconds;
  // Completions of requests that never left, delivered at the next pump.
  std::deque<std::pair<Done, HttpResponse>> deferred_;
  std::filesystem::path kept_file_;
  bool kept_file_written_ = false;
};

}  // namespace platform
