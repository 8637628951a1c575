// The server's readers of what clients send: the HTTP request parser with the connection's
// limits, the routing and access rules, the database paths and JSON bodies, and the web
// service's form posts. Inputs may write "$UID" and "$TOKEN" for a signed-in player who owns
// a small record, so that the fuzzer reaches past the sign-in checks.

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>

#include "FuzzInput.h"
#include "server/GameTables.h"
#include "server/HttpMessage.h"
#include "server/Seeder.h"
#include "server/Service.h"
#include "server/Store.h"

namespace {

namespace fs = std::filesystem;
namespace http = boost::beast::http;

// Stands in for a client on an event stream and drops what it is told, so that Serve can open
// streams without a connection behind them.
class NoListener final : public server::ListenerSink {
 public:
  void Report(const std::string&, const std::shared_ptr<const std::string>&) override {}
};

// One running service on a store of its own, with one signed-in player. The constructor's order
// matters: the store is opened and seeded, the service is built on it, and only then can Answer
// create the account and write its record.
struct Backend {
  fs::path folder;
  std::unique_ptr<server::Store> store;
  std::unique_ptr<server::Service> service;
  std::string uid, token;

  Backend() {
    // Commits sync the disk; a memory-backed folder keeps the fuzzer fast.
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    // The process id in the name keeps fuzzers that run side by side out of each other's database.
    folder = base / ("morvandel-fuzz-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::string error;
    store = server::Store::Open(folder / "morvandel.db", &error);
    if (!store) {
      fprintf(stderr, "no store: %s\n", error.c_str());
      std::abort();
    }
    const fs::path assets = fs::path(MORVANDEL_SOURCE_ASSETS) / "server";
    std::vector<std::string> problems;
    server::SeedOnFirstStart(*store, assets, &problems);
    service = std::make_unique<server::Service>(*store, server::LoadGameTables(assets, &problems),
                                                /*accept_standin_receipts=*/true);
    // The account comes from the service's own sign-in, so uid and token are a pair that its
    // access checks accept.
    const auto account =
        nlohmann::json::parse(Answer({.method = "POST", .path = "/auth/v1/anonymous"}).body);
    uid = account.at("uid");
    token = account.at("token");
    nlohmann::json record = {{"UserName", "player"},     {"Gold", 100000}, {"Dia", 5000},
                             {"SoulPiece", 400},         {"Energy", 30},   {"SelectDeck", 0},
                             {"Deck_1", {0, 1, 2, 3, 4}}};
    // Thirty cards: 0 to 5 have grade 0, 6 to 10 grade 1, 11 to 15 grade 2 and 16 to 29 grade 3.
    // Only the first six start at level 1, which covers the five cards of Deck_1. The first
    // push_back turns the absent "UserCard" into an array.
    for (int i = 0; i < 30; ++i)
      record["UserCard"].push_back({{"Grade", i <= 5    ? 0
                                              : i <= 10 ? 1
                                              : i <= 15 ? 2
                                                        : 3},
                                    {"Level", i <= 5 ? 1 : 0},
                                    {"Count", 3}});
    const auto written = Answer({.method = "PUT",
                                 .path = "/db/user/User_Info/" + uid,
                                 .authorization = "Bearer " + token,
                                 .body = record.dump()});
    // Without this record later inputs would run against a player who owns nothing, so a refused
    // write ends the run at once.
    if (written.status != 200) std::abort();
  }
  ~Backend() {
    // The service works on the store by reference and goes first; both are gone before their
    // folder is removed.
    service.reset();
    store.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  // Every request gets exactly one answer, and soon: a client waits for it.
  server::Outcome Answer(const server::HttpRequest& request) {
    // The callback shares ownership of the promise, so the promise lives as long as any copy of
    // the callback does. A second answer to one request would make set_value throw.
    auto answer = std::make_shared<std::promise<server::Outcome>>();
    auto answered = answer->get_future();
    service->Handle(request,
                    [answer](server::Outcome outcome) { answer->set_value(std::move(outcome)); });
    if (answered.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      fprintf(stderr, "no answer to %s %s\n", request.method.c_str(), request.path.c_str());
      std::abort();
    }
    return answered.get();
  }

  // An event stream has no single outcome to wait for, so such a request goes to OpenStream. Any
  // other request must be answered with a status from 100 to 599.
  void Serve(const server::HttpRequest& request) {
    if (request.method == "GET" && request.accept.find("text/event-stream") != std::string::npos) {
      (void)service->OpenStream(request, std::make_shared<NoListener>());
      return;
    }
    const server::Outcome outcome = Answer(request);
    if (outcome.status < 100 || outcome.status > 599) std::abort();
  }

  std::string Fill(std::string text) const {
    // The search resumes where the value was put in, not after it. It still ends, because neither
    // a uid nor a token contains a "$".
    for (const auto& [name, value] : {std::pair{"$UID", &uid}, std::pair{"$TOKEN", &token}})
      for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
        text.replace(at, std::strlen(name), *value);
    return text;
  }
};

// A connection's bytes: requests one after another, as a kept-alive connection reads them.
void ServeStream(Backend& backend, const std::string& bytes) {
  boost::beast::flat_buffer buffer;
  buffer.commit(boost::asio::buffer_copy(buffer.prepare(bytes.size()), boost::asio::buffer(bytes)));
  // Each round needs a new parser, since a parser reads one message. The bytes it used are
  // consumed, so the next round starts at the following request; four requests at most keep one
  // input short.
  for (int requests = 0; requests < 4 && buffer.size() > 0; ++requests) {
    http::request_parser<http::string_body> parser;
    parser.body_limit(server::kMaxRequestBody);
    parser.header_limit(server::kMaxRequestHeader);
    // Without eager parsing, put would stop after the header and leave the body unread.
    parser.eager(true);
    boost::beast::error_code ec;
    const size_t used = parser.put(buffer.data(), ec);
    buffer.consume(used);
    // No more bytes will come, so an incomplete request ends the stream just as a malformed one
    // does.
    if (ec || !parser.is_done()) return;
    backend.Serve(server::ToServiceRequest(parser.get()));
  }
}

// "METHOD target" on the first line, the body after it, sent with the player's sign-in.
void ServeSigned(Backend& backend, const std::string& text, const std::string& content_type) {
  // "PUT /a?b=1", a line break and "{}" give method PUT, path "/a", query "b=1" and body "{}".
  // Without a line break the whole text is the first line and the body stays empty; without a
  // space there is no target and nothing is sent.
  const size_t line_end = text.find('\n');
  const std::string line = text.substr(0, line_end);
  const size_t space = line.find(' ');
  if (space == std::string::npos) return;
  server::HttpRequest request;
  request.method = line.substr(0, space);
  const std::string target = line.substr(space + 1);
  const size_t question = target.find('?');
  request.path = target.substr(0, question);
  if (question != std::string::npos) request.query = target.substr(question + 1);
  request.authorization = "Bearer " + backend.token;
  request.content_type = content_type;
  if (line_end != std::string::npos) request.body = text.substr(line_end + 1);
  backend.Serve(request);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (fuzz::SilenceLog(), true);
  // Built on the first input, after the log is silenced, and kept for the whole run: what one
  // input writes to the store is still there for the next.
  static Backend backend;
  (void)quiet;
  const fuzz::Input input = fuzz::Split(data, size, 4);
  const std::string text = backend.Fill(input.text);
  switch (input.reader) {
    case 0:
      ServeStream(backend, text);
      break;
    case 1:
      ServeSigned(backend, text, "application/x-www-form-urlencoded");
      break;
    case 2:
      ServeSigned(backend, text, "application/json");
      break;
    // Calls the two body parsers directly, so the text reaches them without passing routing or
    // sign-in.
    case 3:
      (void)server::ParseForm(text);
      (void)server::ParseJsonBody(text, 8);
      break;
  }
  return 0;
}
