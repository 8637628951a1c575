/*
 * Splits the reply of a long GET into events and passes them to the owner's handlers from a
 * ticker. Connect starts a transfer; its pieces go through OnData and Line, which fill building_
 * and queue finished events in ready_. Tick empties that queue, reports a refusal, and starts the
 * next connection once reconnect_at_ has come. OnClosed only records what happened, so no owner's
 * handler runs inside a transfer callback.
 */
#include "platform/HttpEventStream.h"

#include <algorithm>

namespace platform {

HttpEventStream::HttpEventStream(Http& http, HttpRequest request, OnEvent on_event,
                                 OnRefused on_refused)
    : http_(http),
      request_(std::move(request)),
      on_event_(std::move(on_event)),
      on_refused_(std::move(on_refused)) {
  request_.method = "GET";
  request_.timeout_seconds = 0;
  request_.headers.emplace_back("Accept", "text/event-stream");
  ticker_ = http_.AddTicker([this](double now) { Tick(now); });
  Connect();
}

HttpEventStream::~HttpEventStream() {
  *alive_ = false;
  http_.RemoveTicker(ticker_);
  if (transfer_) http_.Cancel(transfer_);
}

void HttpEventStream::Connect() {
  // Works on a copy, so Last-Event-ID is added once per connection and does not pile up in
  // request_.
  HttpRequest request = request_;
  if (!last_id_.empty()) request.headers.emplace_back("Last-Event-ID", last_id_);
  // A half-received line or event belongs to the old connection and must not run into the new one.
  buffer_.clear();
  building_ = HttpEvent{};
  has_data_ = false;
  transfer_ = http_.Start(
      request, [this](HttpResponse response) { OnClosed(response); },
      [this](std::string_view piece) { return OnData(piece); });
}

bool HttpEventStream::OnData(std::string_view piece) {
  // Runs inside the transfer: events are only collected here and handed over in Tick.
  if (buffer_.size() + piece.size() > kMaxEventBytes) return false;
  buffer_.append(piece);
  size_t start = 0;
  while (true) {
    const size_t end = buffer_.find_first_of("\r\n", start);
    if (end == std::string::npos) break;
    size_t next = end + 1;
    if (buffer_[end] == '\r') {
      if (next == buffer_.size()) break;  // wait: "\r" may be the start of "\r\n"
      if (buffer_[next] == '\n') ++next;
    }
    // The view points into buffer_, so Line must copy what it keeps, and the erase waits until the
    // loop is over.
    Line(std::string_view(buffer_).substr(start, end - start));
    start = next;
  }
  buffer_.erase(0, start);
  // Consumed lines leave buffer_, so an event built from many short data lines needs its own bound
  // here.
  return building_.data.size() <= kMaxEventBytes;
}

void HttpEventStream::Line(std::string_view line) {
  if (line.empty()) {
    if (has_data_) {
      if (!building_.id.empty()) last_id_ = building_.id;
      ready_.push_back(std::move(building_));
    }
    building_ = HttpEvent{};
    has_data_ = false;
    return;
  }
  if (line.front() == ':') return;  // a comment keeps the connection alive
  const size_t colon = line.find(':');
  const std::string_view field = line.substr(0, colon);
  std::string_view value = colon == std::string_view::npos ? "" : line.substr(colon + 1);
  // Strips one space only: a value sent after two spaces keeps the second.
  if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  if (field == "event") {
    building_.type = value;
  } else if (field == "data") {
    // Tests has_data_, not the text, so an empty first data line still counts: "data:" then "data:
    // b" gives "\nb".
    if (has_data_) building_.data += '\n';
    building_.data += value;
    has_data_ = true;
  } else if (field == "id") {
    building_.id = value;
  }
}

void HttpEventStream::OnClosed(const HttpResponse& response) {
  transfer_ = 0;
  if (!response.NetworkError() && response.status >= 400) {
    ended_ = true;
    refused_pending_ = true;
    refusal_ = response;
    return;
  }
  // A dropped connection or a stream the server ended: connect again after a pause.
  reconnect_at_ = http_.LastPumpTime() + retry_delay_;
  // Repeated drops wait 0.5, 1, 2, 4, then 8 seconds; Tick goes back to 0.5 when it finds events
  // to hand over.
  retry_delay_ = std::min(retry_delay_ * 2, kMaxRetrySeconds);
}

void HttpEventStream::Tick(double now) {
  if (!ready_.empty()) retry_delay_ = kFirstRetrySeconds;
  auto events = std::move(ready_);
  ready_.clear();
  // A handler may close this stream (and so destroy it): stop as soon as that happens.
  const std::shared_ptr<bool> alive = alive_;
  const OnEvent handler = on_event_;  // outlives this stream if the handler closes it
  for (const auto& event : events) {
    handler(event);
    if (!*alive) return;
  }
  if (refused_pending_) {
    refused_pending_ = false;
    // Copied because the callback may destroy this stream; no member is touched after the call.
    const OnRefused refused = on_refused_;
    if (refused) refused(refusal_.status, refusal_.body);
    return;
  }
  if (!ended_ && !transfer_ && reconnect_at_ >= 0 && now >= reconnect_at_) {
    reconnect_at_ = -1;
    ++reconnects_;
    Connect();
  }
}

}  // namespace platform
