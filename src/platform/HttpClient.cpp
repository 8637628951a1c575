#include "platform/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace platform {
namespace {

constexpr const char* kNoConnection = "no connection to the server";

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
  if (offline_) {
    if (!request.keep_until_sent) {
      deferred_.emplace_back(std::move(done), NoConnection(false));
      return;
    }
    deferred_.emplace_back(done, NoConnection(true));
    queue_.push_back(Entry{std::move(request), std::move(done), true});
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
    queue_ = std::move(kept);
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
  if (!head.answered && head.done) head.done(response);
  SendHead();
}

void HttpClient::Tick(double now) {
  if (offline_ && !in_flight_ && now >= retry_at_) SendHead();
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
    http_.Pump(http_.LastPumpTime());
  }
  return queue_.empty();
}

}  // namespace platform
