#pragma once
// One HTTP exchange as the game sees it: what is sent and what came back. The database client,
// the web service requests, the clock and the connectivity probe all speak through these.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  HttpRequest() = default;
  HttpRequest(std::string method_, std::string url_, HttpHeaders headers_ = {},
              std::string body_ = {})
      : method(std::move(method_)),
        url(std::move(url_)),
        headers(std::move(headers_)),
        body(std::move(body_)) {}

  std::string method = "GET";  // GET, POST, PUT or PATCH
  std::string url;
  HttpHeaders headers;
  std::string body;
  // Seconds before the request is given up; 0 waits as long as it takes (event streams only).
  // A server that takes the request and never answers must not hold a screen for ever, and
  // every answer the game waits for is a few kilobytes.
  static constexpr double kAnswerSeconds = 15.0;
  double timeout_seconds = kAnswerSeconds;
  // The longest answer body taken; a longer one ends the transfer as a network error, so that
  // a server sending without end cannot fill the memory. Stream pieces are bounded by their
  // reader instead.
  static constexpr size_t kMaxReplyBytes = size_t(16) << 20;
  size_t max_reply_bytes = kMaxReplyBytes;
  // A write that fails for want of a connection stays queued and is sent again, in order,
  // once the server answers (see HttpClient).
  bool keep_until_sent = false;
};

struct HttpResponse {
  int status = 0;  // 0 when no answer came
  std::string body;
  HttpHeaders headers;  // names in lower case
  // Why no answer came (refused, unreachable, timed out); empty when the server answered.
  std::string error;
  // The request failed for want of a connection and waits in its client's queue to be sent.
  bool kept = false;

  bool NetworkError() const { return !error.empty(); }
  bool HttpError() const { return error.empty() && (status < 200 || status >= 300); }
  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
  // The first header of that lower-case name, or empty.
  std::string_view Header(std::string_view name) const;
};

// An application/x-www-form-urlencoded body of the fields in the order given.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);
// A single path segment or form value, percent-encoded.
std::string UrlEscape(std::string_view text);

}  // namespace platform
