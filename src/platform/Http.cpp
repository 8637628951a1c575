/*
 * Runs HTTP transfers through one libcurl multi handle and hands results back on the thread that
 * calls Pump. Start builds a Transfer, registers it under a fresh id and returns; Pump lets
 * libcurl move data, during which OnBody and OnHeader feed the Transfer, then takes finished ones
 * out of the map and calls their completions. With faults set, Disturb can turn an answer into an
 * error or move it to held_, from where a later Pump delivers it. Tickers run last, after the
 * completions.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <tuple>
#include <vector>

namespace platform {

// libcurl keeps raw pointers to this object, its body and its error buffer, so it lives behind a
// unique_ptr and its address holds when ownership moves from transfers_ to Pump's finished list.
// The easy handle must leave the multi handle before the destructor cleans it up.
struct Http::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;  // kept alive for libcurl while the transfer runs
  HttpResponse response;
  Done done;
  Data data;
  size_t max_body = 0;
  bool refused_body = false;  // the body outgrew its bound, or its reader refused a piece
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

namespace {

size_t OnBody(char* text, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Http::Transfer*>(user);
  const std::string_view piece(text, size * count);
  // Returning less than the piece makes libcurl end the transfer.
  if (transfer->data) {
    if (transfer->data(piece)) return piece.size();
  } else if (transfer->response.body.size() + piece.size() <= transfer->max_body) {
    transfer->response.body.append(piece);
    return piece.size();
  }
  transfer->refused_body = true;
  return 0;
}

// libcurl calls this once per header line. "Content-Type: text/html" is stored as "content-type"
// and "text/html", without the line end. A status line drops the headers of an interim answer
// before it.
size_t OnHeader(char* text, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Http::Transfer*>(user);
  std::string_view line(text, size * count);
  const size_t colon = line.find(':');
  if (line.rfind("HTTP/", 0) == 0) transfer->response.headers.clear();  // a new status line
  if (colon != std::string_view::npos) {
    std::string name(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
      value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
      value.remove_suffix(1);
    transfer->response.headers.emplace_back(std::move(name), std::string(value));
  }
  return size * count;
}

CURLM* Multi(void* multi) {
  return static_cast<CURLM*>(multi);
}

}  // namespace

// Names are stored in lower case, so `name` must be lower case to match. The first of repeated
// headers wins, a missing one looks the same as an empty one, and the view points into this
// response.
std::string_view HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (key == name) return value;
  return {};
}

std::string UrlEscape(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Spaces become %20 rather than +: the fields a = "1 2" and b = "x&y" give a=1%202&b=x%26y.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    out += UrlEscape(name) + "=" + UrlEscape(value);
  }
  return out;
}

Http::Http() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
  multi_ = curl_multi_init();
}

Http::~Http() {
  // Handles are detached before clearing the map destroys them, and the multi handle goes last; no
  // completion is called.
  for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
  transfers_.clear();
  curl_multi_cleanup(Multi(multi_));
}

Http::TransferId Http::Start(const HttpRequest& request, Done done, Data data) {
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  transfer->done = std::move(done);
  transfer->data = std::move(data);
  transfer->body = request.body;
  transfer->max_body = request.max_reply_bytes;
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  if (request.timeout_seconds > 0)
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeout_seconds * 1000));
  if (request.method == "GET") {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else {
    // Other methods, such as PUT, use the POST set-up below with only the method name replaced, so
    // their body is sent the same way.
    if (request.method != "POST")
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
    // The size is given explicitly so that a body containing zero bytes is sent whole.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer->body.size()));
  }
  // No "Expect: 100-continue" round trip for bodies: every body here is small.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  for (const auto& [name, value] : request.headers)
    transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

  const TransferId id = next_id_++;
  // Pump reads this id back from the finished handle to find its transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(uintptr_t(id)));
  curl_multi_add_handle(Multi(multi_), easy);
  transfers_.emplace(id, std::move(transfer));
  return id;
}

void Http::Cancel(TransferId id) {
  // A held answer has already left transfers_, so both maps are searched; an unknown id does
  // nothing.
  held_.erase(id);
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(Multi(multi_), it->second->easy);
  transfers_.erase(it);
}

void Http::Pump(double real_seconds) {
  last_pump_ = real_seconds;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);

  std::vector<std::tuple<TransferId, std::unique_ptr<Transfer>, CURLcode>> finished;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* tag = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
    auto it = transfers_.find(TransferId(reinterpret_cast<uintptr_t>(tag)));
    if (it == transfers_.end()) continue;
    // The message belongs to libcurl and is no longer valid once the handle is removed, so the
    // code is copied first.
    const CURLcode code = message->data.result;
    curl_multi_remove_handle(Multi(multi_), it->second->easy);
    finished.emplace_back(it->first, std::move(it->second), code);
    transfers_.erase(it);
  }
  // Completions run after the bookkeeping, so that they may start or cancel transfers.
  for (auto& [id, transfer, code] : finished) {
    HttpResponse response = std::move(transfer->response);
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
      response.status = int(status);
    } else {
      response.status = 0;
      response.body.clear();
      if (transfer->refused_body && !transfer->data)
        response.error = "the answer was longer than " + std::to_string(transfer->max_body >> 10) +
                         " KiB and was not taken";
      else
        response.error = transfer->error[0] ? transfer->error : curl_easy_strerror(code);
    }
    // When Disturb returns true it has moved `done` and the response into held_, so neither may be
    // used here.
    if (!transfer->data && Disturb(id, transfer->done, response)) continue;
    if (transfer->done) transfer->done(std::move(response));
  }
  // Held answers come due in the order their transfers started; one may cancel another.
  for (auto it = held_.begin(); it != held_.end();) {
    if (it->second.due > real_seconds) {
      ++it;
      continue;
    }
    Held held = std::move(it->second);
    held_.erase(it);
    if (held.done) held.done(std::move(held.response));
    // `done` may have erased other entries, so the walk starts again from the front.
    it = held_.begin();
  }

  // The ids are copied first because a ticker may add or remove tickers; one removed meanwhile is
  // skipped, and one added waits for the next Pump.
  std::vector<uint64_t> ids;
  for (const auto& [id, ticker] : tickers_) ids.push_back(id);
  for (const uint64_t id : ids)
    if (auto it = tickers_.find(id); it != tickers_.end()) {
      Ticker ticker = it->second;  // a ticker may remove itself
      ticker(real_seconds);
    }
}

void Http::SetFaults(const Faults& faults) {
  faults_ = faults;
  fault_state_ = faults.seed;
}

double Http::FaultRoll() {
  // splitmix64: small, and enough for choosing which answers to disturb.
  uint64_t z = (fault_state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits fit a double exactly, so dividing by 2^53 stays below 1.
  return double(z >> 11) / double(1ull << 53);
}

bool Http::Disturb(TransferId id, Done& done, HttpResponse& response) {
  if (faults_.drop <= 0 && faults_.delay <= 0) return false;
  const double roll = FaultRoll();
  if (roll < faults_.drop) {
    response = HttpResponse{};
    response.error = "the connection was lost before the answer came";
    return false;
  }
  if (roll < faults_.drop + faults_.delay) {
    const double wait = faults_.delay_seconds * (1.0 + FaultRoll());
    held_[id] = Held{last_pump_ + wait, std::move(done), std::move(response)};
    return true;
  }
  return false;
}

void Http::WaitForActivity(double seconds) {
  curl_multi_poll(Multi(multi_), nullptr, 0, int(seconds * 1000), nullptr);
}

uint64_t Http::AddTicker(Ticker ticker) {
  tickers_.emplace(next_ticker_, std::move(ticker));
  return next_ticker_++;
}

void Http::RemoveTicker(uint64_t id) {
  tickers_.erase(id);
}

}  // namespace platform
