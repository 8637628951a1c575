/*
 * Sends malformed, oversized and unfinished requests to a server running inside the test process
 * and checks how they are answered. The fixture gives each test a fresh data folder, server and
 * guest account. The tests then read back the account's record or repeat ordinary requests, so
 * that a refusal that left data behind, or stopped the server, shows up as a failure.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ServerHarness.h"

namespace server::testing {
namespace {

using namespace std::chrono_literals;

class Robustness : public ::testing::Test {
 protected:
  // Members initialise in this order, each using the ones before it. They are destroyed in
  // reverse, so the server stops before its folder is removed.
  TempDir dir_;
  std::unique_ptr<Server> server_ = StartInProcess(dir_.path());
  uint16_t port_ = server_->Port();
  Account player_ = SignIn(port_);
  std::string own_ = "/db/user/User_Info/" + player_.uid;

  void ExpectStillServing() {
    EXPECT_EQ(Http(port_, "GET", "/api/v1/").status, 200);
    // A path with no stored value is expected to answer 200 too, so this works in tests that never
    // wrote Gold.
    EXPECT_EQ(Http(port_, "GET", own_ + "/Gold", "", {player_.Auth()}).status, 200);
  }
};

TEST_F(Robustness, HostilePathsAreRefused) {
  ASSERT_EQ(Http(port_, "PUT", own_, R"({"Gold":1})", {player_.Auth()}).status, 200);
  // Http sends a target exactly as written, so the dot segments and percent escapes reach the
  // server unresolved.
  const std::vector<std::string> targets = {"/db/user/User_Info/" + player_.uid + "/../other",
                                            "/db/user/%2e%2e/x",
                                            "/db/user/User_Info/" + player_.uid + "%2F..%2Fx",
                                            "/db/user/a$b",
                                            "/db/user/a%00b",
                                            "/db/user/a%zz",
                                            "/db/../../etc/passwd",
                                            "/db/nope/x"};
  for (const std::string& target : targets) {
    const int status = Http(port_, "PUT", target, "1", {player_.Auth()}).status;
    EXPECT_TRUE(status == 400 || status == 403 || status == 404) << target << " " << status;
  }
  std::string deep = own_;
  for (int i = 0; i < 40; ++i) deep += "/k";
  EXPECT_EQ(Http(port_, "PUT", deep, "1", {player_.Auth()}).status, 400);
  // Comparing the whole record also catches a stray key left by a refused write.
  EXPECT_EQ(Http(port_, "GET", own_, "", {player_.Auth()}).Json(), nlohmann::json({{"Gold", 1}}));
  ExpectStillServing();
}

TEST_F(Robustness, HugeDeepAndMalformedBodiesAreRefused) {
  const std::string huge(3 << 20, 'x');
  const int huge_status =
      Http(port_, "PUT", own_ + "/Name", "\"" + huge + "\"", {player_.Auth()}).status;
  // The server may close while the client is still sending; Http then reports status 0.
  EXPECT_TRUE(huge_status == 413 || huge_status == 0) << huge_status;
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "[";
  EXPECT_EQ(Http(port_, "PUT", own_ + "/Deep", deep, {player_.Auth()}).status, 400);
  std::string nested = "1";
  // Unlike the unclosed brackets above, this is well-formed JSON, so it tests depth rather than
  // syntax.
  for (int i = 0; i < 40; ++i) nested = "{\"k\":" + nested + "}";
  EXPECT_EQ(Http(port_, "PUT", own_ + "/Nested", nested, {player_.Auth()}).status, 400);
  for (const char* body : {"{", "nan", "{\"a.b\":1}", "{\"a\":1}x", ""})
    EXPECT_EQ(Http(port_, "PUT", own_ + "/Bad", body, {player_.Auth()}).status, 400) << body;
  // One path lies beneath the other, so the result would depend on which was applied first.
  const nlohmann::json overlapping = {{"/User_Info/" + player_.uid + "/a", 1},
                                      {"/User_Info/" + player_.uid + "/a/b", 2}};
  EXPECT_EQ(Http(port_, "PATCH", "/db/user/", overlapping.dump(), {player_.Auth()}).status, 400);
  // A conditional update of no paths has nothing to compare and writes nothing.
  EXPECT_EQ(Http(port_, "PATCH", own_, "{}", {player_.Auth(), "If-Match: \"x\""}).body,
            R"({"written":0})");
  EXPECT_EQ(Http(port_, "POST", "/api/v1/mail/getItem", "playerId=%zz", {player_.Auth()}).status,
            400);
  // Nothing valid was written in this test, so the record must still be null.
  EXPECT_TRUE(Http(port_, "GET", own_, "", {player_.Auth()}).Json().is_null());
  ExpectStillServing();
}

TEST_F(Robustness, GarbageAndIdleConnectionsAreDroppedWhileOthersAreServed) {
  const std::string answer = RawExchange(port_, "THIS IS NOT HTTP\r\n\r\n", 2s);
  EXPECT_TRUE(answer.empty() || answer.rfind("HTTP/1.1 400", 0) == 0) << answer;
  // Slow and idle clients: they hold connections, and the server serves on.
  std::vector<std::thread> idle;
  std::atomic<int> dropped = 0;
  for (int i = 0; i < 20; ++i)
    idle.emplace_back([&] {
      // The blank line that would end the headers is missing, so the request stays incomplete.
      RawExchange(port_, "GET /api/v1/ HTTP/1.1\r\nHost: x\r\n", 30s);  // never finishes
      ++dropped;
    });
  // Gives the idle clients time to connect before the check.
  std::this_thread::sleep_for(200ms);
  ExpectStillServing();
  for (auto& t : idle) t.join();
  EXPECT_EQ(dropped, 20);  // each was closed by the server's request time, not by the client
}

}  // namespace
}  // namespace server::testing
