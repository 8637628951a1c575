/*
 * Tests the layer of Http that loses or delays answers on purpose, using real requests to the
 * game's server. Faults apply to the answer after the server has acted, so a lost write can still
 * have taken effect. The delay test pumps with times it picks itself instead of the real clock,
 * which lets it step past a ten-second delay at once.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Http.h"
#include "platform/HttpTestServer.h"

namespace platform {
namespace {

using nlohmann::json;

// Pumps at the fixed time `now` until the server's answer to every open transfer has arrived.
void PumpUntilArrived(Http& http, size_t held, double now) {
  // Gives up after 500 rounds of at most about 10 ms without reporting it, so the caller must
  // check HeldAnswers afterwards. Keeping the time fixed prevents a held answer from falling due
  // meanwhile.
  for (int i = 0; i < 500 && http.HeldAnswers() < held; ++i) {
    http.WaitForActivity(0.01);
    http.Pump(now);
  }
}

class HttpFaultsTest : public ::testing::Test {
 protected:
  HttpTestServer server;
  Http http;
};

TEST_F(HttpFaultsTest, ALostAnswerIsANetworkErrorThoughTheServerActedOnTheRequest) {
  const auto exchange = [&](HttpRequest request) {
    HttpResponse answer;
    bool done = false;
    http.Start(request, [&](HttpResponse r) { answer = std::move(r), done = true; });
    EXPECT_TRUE(PumpUntil(http, [&] { return done; }));
    return answer;
  };
  // The account is made before the faults are switched on, as its answer is needed for the address
  // and the token.
  const json account = json::parse(exchange({"POST", server.Base() + "auth/v1/anonymous"}).body);
  const std::string gold =
      server.Base() + "db/user/User_Info/" + account["uid"].get<std::string>() + "/Gold";
  const HttpHeaders bearer = {{"Authorization", "Bearer " + account["token"].get<std::string>()}};

  // With drop at 1.0 no answer gets through, so the outcome does not hang on the seed.
  http.SetFaults({.seed = 3, .drop = 1.0});
  HttpHeaders put_headers = bearer;
  put_headers.emplace_back("Content-Type", "application/json");
  const HttpResponse lost = exchange({"PUT", gold, put_headers, "1234"});
  EXPECT_TRUE(lost.NetworkError());
  EXPECT_EQ(lost.status, 0);
  EXPECT_TRUE(lost.body.empty());

  // Switched off, the layer passes answers through, and the lost write is there.
  http.SetFaults({});
  const HttpResponse read = exchange({"GET", gold, bearer});
  ASSERT_TRUE(read.Ok()) << read.status << " " << read.body;
  EXPECT_EQ(read.body, "1234");
}

TEST_F(HttpFaultsTest, AHeldAnswerComesLateAndACancelledOneNever) {
  http.SetFaults({.seed = 5, .delay = 1.0, .delay_seconds = 10.0});
  int late_status = -1, cancelled_calls = 0;
  http.Start({"GET", server.Base() + "api/v1/"}, [&](HttpResponse r) { late_status = r.status; });
  const Http::TransferId cancelled =
      http.Start({"GET", server.Base() + "api/v1/"}, [&](HttpResponse) { ++cancelled_calls; });
  // Both answers arrive at time 0.0, so they fall due between 10 and 20 seconds, which the pumps
  // at 9.9 and 20.1 enclose.
  PumpUntilArrived(http, 2, 0.0);
  ASSERT_EQ(http.HeldAnswers(), 2u);
  EXPECT_EQ(http.ActiveTransfers(), 2u) << "a held answer is still an open transfer";
  // Cancelling also discards an answer that has already arrived and is being held.
  http.Cancel(cancelled);
  EXPECT_EQ(http.ActiveTransfers(), 1u);

  http.Pump(9.9);  // sooner than the shortest delay
  EXPECT_EQ(late_status, -1);
  http.Pump(20.1);  // later than the longest
  EXPECT_EQ(late_status, 200);
  EXPECT_EQ(cancelled_calls, 0);
  EXPECT_EQ(http.ActiveTransfers(), 0u);
}

TEST_F(HttpFaultsTest, TheSameSeedLosesTheSameAnswers) {
  const auto lost_pattern = [&](uint64_t seed) {
    // A new Http for each run starts the random sequence from the seed, with no earlier draws.
    Http own;
    own.SetFaults({.seed = seed, .drop = 0.5});
    std::string pattern;
    // Requests go one at a time, so the order of arrival can't change which answer gets which
    // draw.
    for (int i = 0; i < 16; ++i) {
      bool done = false;
      own.Start({"GET", server.Base() + "api/v1/"}, [&](HttpResponse r) {
        pattern += r.NetworkError() ? 'x' : '.';
        done = true;
      });
      EXPECT_TRUE(PumpUntil(own, [&] { return done; }));
    }
    return pattern;
  };
  const std::string first = lost_pattern(11);
  EXPECT_EQ(first, lost_pattern(11));
  // Both marks must occur; otherwise two runs that lost everything, or nothing, would match
  // without showing that the seed matters.
  EXPECT_NE(first.find('x'), std::string::npos);
  EXPECT_NE(first.find('.'), std::string::npos);
}

}  // namespace
}  // namespace platform
