/*
 * Tests the HTTP client and the event stream against the game's real server on a loopback port,
 * and against a server that misbehaves on purpose. Requests are queued with Send, and their
 * callbacks run while the test pumps the shared Http object, so a test sends, pumps until a
 * condition holds, then checks. Stopping and restarting the server in between shows which writes
 * are kept, in what order they go out later, and whether they survive the end of the client. Tests
 * that use a player's record must sign in first to fill the uid and the bearer header.
 */
#include "platform/HttpClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

#include "platform/HttpEventStream.h"
#include "platform/HttpTestServer.h"
#include "platform/MisbehavingServer.h"

namespace platform {
namespace {

using nlohmann::json;

class HttpClientTest : public ::testing::Test {
 protected:
  // Signs in anonymously and answers (uid, bearer header).
  std::pair<std::string, std::string> SignIn() {
    // The client is local, so the pump has to finish before the function returns: the callback
    // writes to variables on this stack.
    HttpClient client(http);
    HttpResponse answer;
    bool done = false;
    client.Send({"POST", server.Base() + "auth/v1/anonymous", {}, ""},
                [&](const HttpResponse& r) { answer = r, done = true; });
    EXPECT_TRUE(PumpUntil(http, [&] { return done; }));
    const json body = json::parse(answer.body);
    return {body["uid"], "Bearer " + body["token"].get<std::string>()};
  }
  // The path starts with a slash and is appended to the player's record. The value is sent as
  // JSON, so a string goes out with its quotes. The flag set here makes the client hold on to the
  // write when the server can't be reached.
  HttpRequest Put(const std::string& path, const json& value) {
    HttpRequest request{"PUT", server.Base() + "db/user/User_Info/" + uid + path, {}, value.dump()};
    request.headers.emplace_back("Authorization", bearer);
    request.keep_until_sent = true;
    return request;
  }
  // Reads through a client of its own, so the result shows what the server holds and does not
  // depend on the queue of the client under test. A reply that isn't JSON becomes a discarded
  // value instead of an exception, and the caller's comparison then fails.
  json Read(const std::string& path) {
    HttpClient client(http);
    HttpResponse answer;
    bool done = false;
    client.Send(
        {"GET", server.Base() + "db/user/User_Info/" + uid + path, {{"Authorization", bearer}}},
        [&](const HttpResponse& r) { answer = r, done = true; });
    EXPECT_TRUE(PumpUntil(http, [&] { return done; }));
    return json::parse(answer.body, nullptr, false);
  }

  // Members are destroyed in reverse order, so http goes first, while the server it talks to still
  // exists.
  HttpTestServer server;
  Http http;
  std::string uid, bearer;
};

TEST_F(HttpClientTest, AnswersCarryStatusBodyAndHeadersAndCompleteOnlyInAPump) {
  HttpClient client(http);
  std::vector<HttpResponse> answers;
  client.Send({"GET", server.Base() + "api/v1/"},
              [&](const HttpResponse& r) { answers.push_back(r); });
  client.Send({"POST", server.Base() + "api/v1/mail/list", {}, FormEncode({{"playerId", "a b&c"}})},
              [&](const HttpResponse& r) { answers.push_back(r); });
  client.Send({"GET", server.Base() + "db/version/version_android"},
              [&](const HttpResponse& r) { answers.push_back(r); });
  // No pump has run since the sends, so no callback may have been called yet.
  EXPECT_TRUE(answers.empty());
  // The checks below index the answers by position and so rely on them arriving in the order of
  // sending.
  ASSERT_TRUE(PumpUntil(http, [&] { return answers.size() == 3; }));
  EXPECT_TRUE(answers[0].Ok());
  EXPECT_EQ(answers[0].body, "morvandel");
  EXPECT_EQ(answers[1].status, 401);  // no sign-in token
  EXPECT_TRUE(answers[1].HttpError());
  EXPECT_FALSE(answers[1].NetworkError());
  EXPECT_TRUE(answers[2].Ok());
  EXPECT_FALSE(answers[2].Header("etag").empty());
  EXPECT_EQ(FormEncode({{"playerId", "a b&c"}, {"x", "1"}}), "playerId=a%20b%26c&x=1");
}

TEST_F(HttpClientTest, WritesReachTheServerInTheOrderIssued) {
  std::tie(uid, bearer) = SignIn();
  HttpClient client(http);
  std::vector<int> answered;
  for (int i = 0; i < 25; ++i)
    client.Send(Put("/Gold", i), [&, i](const HttpResponse& r) {
      EXPECT_TRUE(r.Ok()) << r.status << r.error;
      answered.push_back(i);
    });
  ASSERT_TRUE(PumpUntil(http, [&] { return client.Pending() == 0; }));
  ASSERT_EQ(answered.size(), 25u);
  // This checks the order of the callbacks; the read after it checks the order at the server,
  // where 24 must be the last value written.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(answered[i], i);
  EXPECT_EQ(Read("/Gold"), 24);
}

TEST_F(HttpClientTest, KeptWritesWaitForTheServerAndAreSentInOrder) {
  std::tie(uid, bearer) = SignIn();
  // The server keeps its data across a restart, so the uid and bearer obtained before stay valid
  // afterwards.
  server.Stop();
  HttpClient client(http);
  std::vector<HttpResponse> answers;
  client.Send(Put("/Gold", 1), [&](const HttpResponse& r) { answers.push_back(r); });
  ASSERT_TRUE(PumpUntil(http, [&] { return answers.size() == 1; }));
  EXPECT_TRUE(answers[0].NetworkError());
  EXPECT_TRUE(answers[0].kept);
  EXPECT_TRUE(client.Offline());
  // While the server is away a later write queues behind at once and a read fails at once.
  client.Send(Put("/Gold", 2), [&](const HttpResponse& r) { answers.push_back(r); });
  // This request isn't marked to be kept, so it fails for good and is not counted as pending: two
  // writes remain, not three requests.
  client.Send({"GET", server.Base() + "api/v1/"},
              [&](const HttpResponse& r) { answers.push_back(r); });
  ASSERT_TRUE(PumpUntil(http, [&] { return answers.size() == 3; }));
  EXPECT_TRUE(answers[1].kept);
  EXPECT_FALSE(answers[2].kept);
  EXPECT_TRUE(answers[2].NetworkError());
  EXPECT_EQ(client.Pending(), 2u);

  server.Start();
  // Nothing new is sent here: pumping alone must make the client try again. The longer limit
  // leaves room for the wait between its tries.
  ASSERT_TRUE(PumpUntil(
      http, [&] { return client.Pending() == 0; }, 10));
  EXPECT_FALSE(client.Offline());
  EXPECT_EQ(answers.size(), 3u);  // each caller heard once
  EXPECT_EQ(Read("/Gold"), 2);
}

TEST_F(HttpClientTest, KeptWritesOutliveAClientThatEndsBeforeSendingThem) {
  std::tie(uid, bearer) = SignIn();
  // Lies inside the server's temporary folder, so it is removed along with it.
  const auto file = server.Folder() / "client" / "kept.json";
  server.Stop();
  {
    HttpClient killed(http);  // ends as a killed game does: nothing sent, no one called back
    killed.KeepIn(file);
    bool kept = false;
    killed.Send(Put("/Gold", 41), {});
    // Waiting for the second write is enough, since the first stands ahead of it in the queue.
    killed.Send(Put("/Gold", 42), [&](const HttpResponse& r) { kept = r.kept; });
    ASSERT_TRUE(PumpUntil(http, [&] { return kept; }));
  }
  server.Start();
  HttpClient next(http);
  next.KeepIn(file);
  std::vector<std::string> order;
  // Adds a new write behind the two loaded from the file, giving three pending. The loaded ones
  // have no callback left, so "new" is the sole entry in order.
  next.Send(Put("/Dia", 3), [&](const HttpResponse& r) { order.push_back(r.Ok() ? "new" : "?"); });
  EXPECT_EQ(next.Pending(), 3u);  // the two kept ones go first
  ASSERT_TRUE(PumpUntil(
      http, [&] { return next.Pending() == 0; }, 10));
  EXPECT_EQ(order, std::vector<std::string>{"new"});
  EXPECT_EQ(Read("/Gold"), 42);
  EXPECT_EQ(Read("/Dia"), 3);
  EXPECT_FALSE(std::filesystem::exists(file));  // nothing is kept any more
}

// The game's own server listens on a new port each run: kept writes go to it there, while a
// write kept for another server goes where it was meant.
TEST_F(HttpClientTest, KeptWritesFollowTheOwnServerToItsNewPort) {
  std::tie(uid, bearer) = SignIn();
  const auto file = server.Folder() / "client" / "kept.json";
  server.Stop();
  {
    HttpClient killed(http);
    killed.KeepIn(file);
    bool kept = false;
    killed.Send(Put("/Gold", 42), {});
    // The address is from a range reserved for documentation, so no server answers there and this
    // write stays pending.
    HttpRequest elsewhere{"PUT", "http://192.0.2.1:9/db/user/x", {}, "1"};
    elsewhere.keep_until_sent = true;
    killed.Send(std::move(elsewhere), [&](const HttpResponse& r) { kept = r.kept; });
    ASSERT_TRUE(PumpUntil(http, [&] { return kept; }));
  }
  server.StartOnAnotherPort();
  HttpClient next(http);
  // The stored /Gold write still carries the old port; the base given here tells the client where
  // its own server listens now.
  next.KeepIn(file, server.Base());
  ASSERT_TRUE(PumpUntil(
      http, [&] { return next.Pending() == 1; }, 10));
  EXPECT_EQ(Read("/Gold"), 42);
  EXPECT_EQ(next.Pending(), 1u);  // the other server's write still waits for it
}

TEST_F(HttpClientTest, FlushSendsKeptWritesBeforeQuitting) {
  std::tie(uid, bearer) = SignIn();
  server.Stop();
  HttpClient client(http);
  client.Send(Put("/Dia", 7), {});
  ASSERT_TRUE(PumpUntil(http, [&] { return client.Offline(); }));
  server.Start();
  // The test doesn't pump after the restart, so Flush has to drive the transfers itself, for up to
  // 5 seconds.
  EXPECT_TRUE(client.Flush(5));
  EXPECT_EQ(Read("/Dia"), 7);
}

TEST_F(HttpClientTest, EventStreamReportsOnAttachAndOnChangeButNotOnAMereReconnect) {
  std::tie(uid, bearer) = SignIn();
  std::vector<HttpEvent> events;
  int refusals = 0;
  HttpRequest listen{"GET", server.Base() + "db/user/User_Info/" + uid + "/Time_LastLoginTime"};
  listen.headers.emplace_back("Authorization", bearer);
  HttpEventStream stream(
      http, listen, [&](const HttpEvent& e) { events.push_back(e); },
      [&](int, const std::string&) { ++refusals; });
  ASSERT_TRUE(PumpUntil(http, [&] { return events.size() == 1; }));
  EXPECT_EQ(events[0].type, "put");
  // Nothing has been written at this path yet, so the event sent on attaching carries null.
  EXPECT_EQ(json::parse(events[0].data)["data"], nullptr);

  HttpClient client(http);
  client.Send(Put("/Time_LastLoginTime", "05/06/2024 10:00:00"), {});
  ASSERT_TRUE(PumpUntil(http, [&] { return events.size() == 2; }));
  EXPECT_EQ(json::parse(events[1].data)["data"], "05/06/2024 10:00:00");

  server.Stop();
  server.Start();
  // Connected alone could still be true from before the stop, so the reconnect count is checked
  // too.
  ASSERT_TRUE(PumpUntil(
      http, [&] { return stream.Reconnects() > 0 && stream.Connected(); }, 10));
  // The condition can't become true, so this just pumps for half a second. A repeated event would
  // need that time to arrive and be counted.
  PumpUntil(
      http, [] { return false; }, 0.5);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(refusals, 0);
}

TEST_F(HttpClientTest, EventStreamRefusalIsReportedOnceAndEndsTheStream) {
  std::tie(uid, bearer) = SignIn();
  int refused_status = 0;
  HttpEventStream stream(
      http,
      {"GET",
       server.Base() + "db/user/User_Info/someone-else/Time_LastLoginTime",
       {{"Authorization", bearer}}},
      [](const HttpEvent&) { ADD_FAILURE() << "another player's record was readable"; },
      [&](int status, const std::string&) { refused_status = status; });
  ASSERT_TRUE(PumpUntil(http, [&] { return stream.Ended(); }));
  PumpUntil(
      http, [] { return false; }, 0.2);
  // 403 means signed in but not allowed, unlike the 401 that a request without a token gets.
  EXPECT_EQ(refused_status, 403);
}

TEST(HttpBounds, ASilentServerTimesOutAndAnEndlessOneIsCutAtTheBound) {
  Http http;
  HttpClient client(http);
  MisbehavingServer silent(MisbehavingServer::Manner::kSilent);
  MisbehavingServer endless(MisbehavingServer::Manner::kEndless);
  EXPECT_GT(HttpRequest().timeout_seconds, 0.0);  // every request has a limit unless told

  HttpRequest quick("GET", silent.Base() + "api/v1/");
  // Far below the 5 seconds the pump waits, so a limit that is not honoured fails the test.
  quick.timeout_seconds = 0.5;
  std::optional<HttpResponse> timed_out;
  client.Send(quick, [&](const HttpResponse& r) { timed_out = r; });
  ASSERT_TRUE(PumpUntil(
      http, [&] { return timed_out.has_value(); }, 5.0));
  EXPECT_TRUE(timed_out->NetworkError());

  HttpRequest small("GET", endless.Base() + "api/v1/");
  // 1 << 20 is 1048576 bytes, the 1024 KiB named in the error text below. The server announces a
  // far longer body, and the part received must not be handed over as if it were complete.
  small.max_reply_bytes = 1 << 20;
  std::optional<HttpResponse> cut;
  client.Send(small, [&](const HttpResponse& r) { cut = r; });
  ASSERT_TRUE(PumpUntil(
      http, [&] { return cut.has_value(); }, 5.0));
  EXPECT_TRUE(cut->NetworkError());
  EXPECT_NE(cut->error.find("longer than 1024 KiB"), std::string::npos) << cut->error;
  EXPECT_TRUE(cut->body.empty());

  // A stream whose event never ends is dropped at its bound and connected again.
  int events = 0;
  HttpEventStream stream(
      http, {"GET", endless.Base() + "db/user/x"}, [&](const HttpEvent&) { ++events; },
      [](int, const std::string&) {});
  // Two reconnects show that the stream goes on after being cut more than once; a refusal, by
  // contrast, ends it.
  EXPECT_TRUE(PumpUntil(
      http, [&] { return stream.Reconnects() >= 2; }, 10.0));
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(stream.Ended());
}

}  // namespace
}  // namespace platform
