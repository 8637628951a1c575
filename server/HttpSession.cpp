/*
 * Serves one client connection as a chain of asynchronous steps. Each step's handler holds a
 * shared pointer to the connection, so the object lives as long as work is pending. A request is
 * read, handed to the service and answered, and the next read starts only after that answer is
 * written. A GET that accepts an event stream leaves this loop for good: from then on the
 * connection drains a queue of events, pings when idle and reads only to notice a hang-up. Answers
 * and events from other threads are posted to the stream's executor before they touch the
 * connection's state.
 */
#include "server/HttpSession.h"

#include <spdlog/spdlog.h>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <chrono>
#include <deque>
#include <optional>

#include "server/HttpMessage.h"
#include "server/Service.h"

namespace server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

// A request must arrive whole within this time; an idle kept-alive connection is closed after
// the longer one.
constexpr auto kRequestTime = 15s;
constexpr auto kIdleTime = 60s;
// Event streams: a comment keeps proxies from closing them; a client that does not take its
// events within the write time, or lets more than the player's bound of bytes pile up, is
// dropped.
constexpr auto kStreamPing = 20s;
constexpr auto kStreamWriteTime = 30s;

// One event as it waits to be written: the value's text is shared by every stream of its path.
struct QueuedEvent {
  std::string head;
  std::shared_ptr<const std::string> body;
  std::string tail;
  // A null body counts as nothing. A shared text counts in full on every stream that queues it, so
  // the bound measures unsent bytes, not memory held.
  size_t Bytes() const { return head.size() + (body ? body->size() : 0) + tail.size(); }
};

class Connection;

// The listener end of an event stream; the store holds it weakly.
class StreamSink final : public ListenerSink {
 public:
  // The pointer back is weak because the connection owns its sink; a strong one would form a cycle
  // and keep both alive.
  explicit StreamSink(std::weak_ptr<Connection> session) : session_(std::move(session)) {}
  void Report(const std::string& etag,
              const std::shared_ptr<const std::string>& json_text) override;

 private:
  std::weak_ptr<Connection> session_;
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, Service& service)
      : stream_(std::move(socket)), service_(service), timer_(stream_.get_executor()) {}

  // Kept out of the constructor because shared_from_this needs a shared_ptr that already owns the
  // object.
  void Start() {
    // With an error code, a client that has already gone does not raise an exception here.
    beast::error_code ec;
    peer_ = stream_.socket().remote_endpoint(ec).address().to_string();
    net::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->ReadRequest(); });
  }

  // From any thread: queue an event on this stream.
  void QueueEvent(QueuedEvent event) {
    net::post(stream_.get_executor(),
              [self = shared_from_this(), event = std::move(event)]() mutable {
                // An event posted before Close may run after it.
                if (self->closed_) return;
                self->queued_bytes_ += event.Bytes();
                if (self->queued_bytes_ > self->service_.Limits().stream_queue_bytes)
                  return self->Close();
                self->events_.push_back(std::move(event));
                self->WriteEvents();
              });
  }

 private:
  void ReadRequest() {
    // A parser serves a single message, so each request gets a new one. buffer_ is kept, as it may
    // already hold the start of the next request.
    parser_.emplace();
    parser_->body_limit(kMaxRequestBody);
    parser_->header_limit(kMaxRequestHeader);
    // After the first request, the 60 seconds cover both the idle wait and the arrival of the next
    // request.
    stream_.expires_after(first_request_ ? kRequestTime : kIdleTime);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRead(ec); });
  }

  void OnRead(beast::error_code ec) {
    if (ec) {
      // A request too large or malformed gets an answer; a dropped or idle one does not.
      if (ec == http::error::body_limit || ec == http::error::header_limit)
        return WriteAndClose(ErrorOutcome(413, "the request is too large"));
      // These errors mean the client left, stalled or was cut off, so there is nobody to answer.
      // What remains is a parse error, which gets a 400.
      if (ec != http::error::end_of_stream && ec != beast::error::timeout &&
          ec != net::error::operation_aborted && ec != net::error::connection_reset &&
          ec != net::error::eof && ec != http::error::partial_message)
        return WriteAndClose(ErrorOutcome(400, "the request is malformed"));
      return Close();
    }
    first_request_ = false;
    // Replaces the read's deadline: the service's work and the writing of the answer share 15
    // seconds from here.
    stream_.expires_after(kRequestTime);
    const auto& message = parser_->get();
    keep_alive_ = message.keep_alive();
    HttpRequest request = ToServiceRequest(message);
    request.peer = peer_;

    if (request.method == "GET" && request.accept.find("text/event-stream") != std::string::npos) {
      // sink_ is the connection's owning reference and must outlast this call. Events reported
      // while OpenStream runs are posted, so they queue up behind the response head.
      sink_ = std::make_shared<StreamSink>(weak_from_this());
      if (auto refusal = service_.OpenStream(request, sink_)) {
        sink_.reset();
        return WriteOutcome(std::move(*refusal));
      }
      return StartStream();
    }
    service_.Handle(request, [self = shared_from_this()](Outcome outcome) {
      net::post(self->stream_.get_executor(), [self, outcome = std::move(outcome)]() mutable {
        self->WriteOutcome(std::move(outcome));
      });
    });
  }

  http::response<http::string_body> MakeResponse(Outcome outcome) {
    http::response<http::string_body> response{http::status(outcome.status), 11};
    response.set(http::field::server, "morvandel");
    response.set(http::field::content_type, outcome.content_type);
    response.set(http::field::cache_control, "no-store");
    // Set after the defaults, so an outcome's header replaces one of the same name.
    for (auto& [name, value] : outcome.headers) response.set(name, value);
    response.body() = std::move(outcome.body);
    // Derives the length header from the body, so it must follow the body's assignment.
    response.prepare_payload();
    return response;
  }

  void WriteOutcome(Outcome outcome) {
    // The write refers to the response until it completes, so the handler shares its ownership.
    auto response = std::make_shared<http::response<http::string_body>>(MakeResponse(outcome));
    response->keep_alive(keep_alive_);
    http::async_write(stream_, *response,
                      [self = shared_from_this(), response](beast::error_code ec, size_t) {
                        if (ec || !response->keep_alive()) return self->Close();
                        self->ReadRequest();
                      });
  }

  void WriteAndClose(Outcome outcome) {
    keep_alive_ = false;
    stream_.expires_after(kRequestTime);
    WriteOutcome(std::move(outcome));
  }

  void StartStream() {
    streaming_ = true;
    stream_.expires_never();
    // The head has no length, since the stream ends with the connection. It travels through the
    // event queue, at the front, so that nothing precedes it.
    events_.push_front(QueuedEvent{
        "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\n"
        "Connection: close\r\nX-Accel-Buffering: no\r\n\r\n",
        nullptr, ""});
    queued_bytes_ += events_.front().Bytes();
    WriteEvents();
    WatchForHangUp();
    SchedulePing();
  }

  // An event stream's client sends nothing more; a read that ends means it has gone.
  void WatchForHangUp() {
    stream_.socket().async_read_some(net::buffer(discard_),
                                     [self = shared_from_this()](beast::error_code ec, size_t) {
                                       if (ec) return self->Close();
                                       self->WatchForHangUp();
                                     });
  }

  void SchedulePing() {
    timer_.expires_after(kStreamPing);
    timer_.async_wait([self = shared_from_this()](beast::error_code ec) {
      if (ec || self->closed_) return;
      // An event being written stays in the queue, so empty means nothing is on its way and a ping
      // is useful.
      if (self->events_.empty()) {
        self->events_.push_back(QueuedEvent{": keep-alive\n\n", nullptr, ""});
        self->queued_bytes_ += self->events_.back().Bytes();
        self->WriteEvents();
      }
      self->SchedulePing();
    });
  }

  void WriteEvents() {
    // One write at a time: overlapping writes could mix their bytes. The completion handler calls
    // back here for the next event.
    if (writing_ || events_.empty() || closed_) return;
    writing_ = true;
    write_deadline_ = std::chrono::steady_clock::now() + kStreamWriteTime;
    const QueuedEvent& event = events_.front();
    // The buffers point into the front event, which therefore stays in place until the write
    // completes; push_back on a deque leaves references valid.
    const std::array<net::const_buffer, 3> pieces = {
        net::buffer(event.head), event.body ? net::buffer(*event.body) : net::const_buffer(),
        net::buffer(event.tail)};
    net::async_write(stream_.socket(), pieces,
                     [self = shared_from_this()](beast::error_code ec, size_t) {
                       self->writing_ = false;
                       if (ec) return self->Close();
                       self->queued_bytes_ -= self->events_.front().Bytes();
                       self->events_.pop_front();
                       self->WriteEvents();
                     });
    CheckWriteDeadline();
  }

  void CheckWriteDeadline() {
    auto deadline = std::make_shared<net::steady_timer>(stream_.get_executor());
    deadline->expires_at(write_deadline_);
    // The timer is not cancelled when the write ends; comparing deadlines tells it whether its own
    // write is still running. A write begun at second 0 is due at 30; if it ends and another
    // starts at 5, the deadline becomes 35 and the first timer does nothing.
    deadline->async_wait(
        [self = shared_from_this(), deadline, at = write_deadline_](beast::error_code ec) {
          if (!ec && self->writing_ && self->write_deadline_ == at) self->Close();
        });
  }

  // May be reached several times, as closing the socket makes the pending operations fail and
  // their handlers call it again. Dropping sink_ lets the weak references to it expire.
  void Close() {
    if (closed_) return;
    closed_ = true;
    sink_.reset();
    timer_.cancel();
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
    stream_.socket().close(ec);
  }

  // Declared before timer_, whose initializer takes this stream's executor.
  beast::tcp_stream stream_;
  Service& service_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  bool first_request_ = true;
  bool keep_alive_ = false;

  bool streaming_ = false;
  bool writing_ = false;
  bool closed_ = false;
  std::shared_ptr<StreamSink> sink_;
  std::deque<QueuedEvent> events_;
  // The sum of Bytes() over events_, including the one being written: each push adds and each
  // finished write subtracts.
  size_t queued_bytes_ = 0;
  std::string peer_;
  net::steady_timer timer_;
  std::chrono::steady_clock::time_point write_deadline_;
  char discard_[256];
};

// For etag abc and the text {"a":1} the data line reads {"path":"/","data":{"a":1}}. The text must
// be a single line, as a line break would end the data field.
void StreamSink::Report(const std::string& etag,
                        const std::shared_ptr<const std::string>& json_text) {
  if (auto session = session_.lock())
    session->QueueEvent(QueuedEvent{
        "event: put\nid: " + etag + "\ndata: {\"path\":\"/\",\"data\":", json_text, "}\n\n"});
}

}  // namespace

void StartHttpSession(tcp::socket socket, Service& service) {
  std::make_shared<Connection>(std::move(socket), service)->Start();
}

}  // namespace server
