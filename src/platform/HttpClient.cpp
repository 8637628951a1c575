/*
 * Sends queued requests one at a time: SendHead starts the front one, and OnAnswer removes it and
 * starts the next. When a kept request meets a network error it stays in front, offline_ is set,
 * and Tick, run at the end of a pump, tries it again after a growing pause. Waiting callers are
 * told without waiting for the retry, and `answered` stops them from hearing twice. WriteKept
 * mirrors the answered, kept entries to disk, and KeepIn queues them again in a later run.
 */
#include "platform/HttpClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "platform/AtomicFile.h"

namespace platform {
namespace {

constexpr const char* kNoConnection = "no connection to the server";

constexpr std::string_view kLoopback = "http://127.0.0.1:";

// "http://127.0.0.1:5123/db/user" from "http://127.0.0.1:4001/db/user" and
// "http://127.0.0.1:5123/"; any other address as it is.
std::string OnOwnServer(const std::string& url, const std::string& own_server) {
  // Both addresses must be on loopback, and own_server needs a slash after its port, or the url
  // comes back unchanged. A url without a path becomes just the new server and port.
  if (own_server.rfind(kLoopback, 0) != 0 || url.rfind(kLoopback, 0) != 0) return url;
  const size_t path = url.find('/', kLoopback.size());
  const size_t own_path = own_server.find('/', kLoopback.size());
  if (own_path == std::string::npos) return url;
  return own_server.substr(0, own_path) + (path == std::string::npos ? "" : url.substr(path));
}

HttpResponse NoConnection(bool kept) {
  HttpResponse response;
  response.error = kNoConnection;
  response.kept = kept;
  return response;
}

}  // namespace

HttpClient::HttpClient(Http& http) : http_(http) {
  ticker_ = http_.AddTicker([this](double now) { Tick(now); });
}

HttpClient::~HttpClient() {
  http_.RemoveTicker(ticker_);
  if (in_flight_) http_.Cancel(in_flight_);
}

void HttpClient::Send(HttpRequest request, Done done) {
  // While offline, `done` is not called from inside Send but waits in deferred_ for the next Tick.
  // A kept entry counts as answered already, because that deferred call is its one report.
  if (offline_) {
    if (!request.keep_until_sent) {
      deferred_.emplace_back(std::move(done), NoConnection(false));
      return;
    }
    deferred_.emplace_back(done, NoConnection(true));
    queue_.push_back(Entry{std::move(request), std::move(done), true});
    WriteKept();
    return;
  }
  queue_.push_back(Entry{std::move(request), std::move(done), false});
  SendHead();
}

void HttpClient::SendHead() {
  if (in_flight_ || queue_.empty()) return;
  in_flight_ = http_.Start(queue_.front().request,
                           [this](HttpResponse response) { OnAnswer(std::move(response)); });
}

void HttpClient::OnAnswer(HttpResponse response) {
  in_flight_ = 0;
  if (queue_.empty()) return;
  if (response.NetworkError() && queue_.front().request.keep_until_sent) {
    offline_ = true;
    retry_at_ = http_.LastPumpTime() + retry_delay_;
    // The pauses run 1, 2, 4, 8 and then stay at 8 seconds until an answer gets through.
    retry_delay_ = std::min(retry_delay_ * 2, kMaxRetrySeconds);
    // Everyone waiting hears now: kept requests stay, the others are dropped.
    std::vector<std::pair<Done, HttpResponse>> calls;
    if (!queue_.front().answered) {
      queue_.front().answered = true;
      response.kept = true;
      calls.emplace_back(queue_.front().done, response);
    }
    std::deque<Entry> kept;
    kept.push_back(std::move(queue_.front()));
    for (size_t i = 1; i < queue_.size(); ++i) {
      Entry& entry = queue_[i];
      if (entry.request.keep_until_sent) {
        if (!entry.answered) calls.emplace_back(entry.done, NoConnection(true));
        entry.answered = true;
        kept.push_back(std::move(entry));
      } else {
        calls.emplace_back(std::move(entry.done), NoConnection(false));
      }
    }
    // The queue and the file are brought up to date before any callback runs, since a callback may
    // call Send, which appends to both.
    queue_ = std::move(kept);
    WriteKept();
    for (auto& [done, answer] : calls)
      if (done) done(answer);
    return;
  }
  if (!response.NetworkError()) {
    offline_ = false;
    retry_delay_ = kFirstRetrySeconds;
  }
  Entry head = std::move(queue_.front());
  queue_.pop_front();
  if (head.answered) WriteKept();  // before anything after it is sent
  // `done` may call Send, which then starts the next head itself; the SendHead below finds it in
  // flight and returns.
  if (!head.answered && head.done) head.done(response);
  SendHead();
}

void HttpClient::KeepIn(std::filesystem::path file, const std::string& own_server) {
  kept_file_ = std::move(file);
  std::ifstream in(kept_file_, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  const auto stored = nlohmann::json::parse(text.str(), nullptr, false);
  if (!stored.is_array()) {
    engine::log::warn("the kept writes in {} are unreadable; they are lost", kept_file_.string());
    return;
  }
  kept_file_written_ = true;
  std::deque<Entry> earlier;
  for (const auto& entry : stored) {
    const auto field = [&](const char* key) {
      const auto it = entry.is_object() ? entry.find(key) : entry.end();
      return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    HttpRequest request(field("method"), OnOwnServer(field("url"), own_server), {}, field("body"));
    if (request.method.empty() || request.url.empty()) continue;
    if (const auto headers = entry.find("headers"); headers != entry.end() && headers->is_object())
      for (const auto& [name, value] : headers->items())
        if (value.is_string()) request.headers.emplace_back(name, value.get<std::string>());
    request.keep_until_sent = true;
    // The earlier run's caller is gone, so there is no `done`; marking the entry answered also
    // keeps it in the file when WriteKept runs again.
    earlier.push_back(Entry{std::move(request), nullptr, true});
  }
  // Requests from the earlier run go in front, which keeps the order of issue across runs.
  for (auto& entry : queue_) earlier.push_back(std::move(entry));
  queue_ = std::move(earlier);
  SendHead();
}

void HttpClient::WriteKept() {
  if (kept_file_.empty()) return;
  nlohmann::json kept = nlohmann::json::array();
  for (const Entry& entry : queue_) {
    if (!entry.answered || !entry.request.keep_until_sent) continue;
    nlohmann::json headers = nlohmann::json::object();
    for (const auto& [name, value] : entry.request.headers) headers[name] = value;
    kept.push_back({{"method", entry.request.method},
                    {"url", entry.request.url},
                    {"headers", headers},
                    {"body", entry.request.body}});
  }
  if (kept.empty()) {
    // The file is removed only if this run has read it or tried to write it.
    if (!kept_file_written_) return;
    std::error_code ec;
    std::filesystem::remove(kept_file_, ec);
    kept_file_written_ = false;
    return;
  }
  if (!WriteFileAtomically(kept_file_, kept.dump()))
    engine::log::warn("the kept writes could not be stored in {}", kept_file_.string());
  kept_file_written_ = true;
}

void HttpClient::Tick(double now) {
  if (offline_ && !in_flight_ && now >= retry_at_) SendHead();
  // Taken out first, because a callback may call Send and add to deferred_; those additions wait
  // for the next Tick.
  auto calls = std::move(deferred_);
  deferred_.clear();
  for (auto& [done, response] : calls)
    if (done) done(response);
}

bool HttpClient::Flush(double seconds) {
  using Steady = std::chrono::steady_clock;
  const auto deadline = Steady::now() + std::chrono::duration<double>(seconds);
  auto next_try = Steady::now();
  while (!queue_.empty() && Steady::now() < deadline) {
    if (!in_flight_ && Steady::now() >= next_try) {
      SendHead();
      next_try = Steady::now() + std::chrono::milliseconds(250);
    }
    http_.WaitForActivity(0.05);
    // Pump gets the same time again, so the retry pause that Tick checks does not run down here.
    // The loop therefore calls SendHead itself, at most once every 250 ms, and waits up to 50 ms a
    // round for the network.
    http_.Pump(http_.LastPumpTime());
  }
  return queue_.empty();
}

}  // namespace platform
