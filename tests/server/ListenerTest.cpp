#include <gtest/gtest.h>

#include "ServerHarness.h"
#include "server/Operator.h"
#include "server/Store.h"

namespace server::testing {
namespace {

using namespace std::chrono_literals;

class Listener : public ::testing::Test {
 protected:
  TempDir dir_;
  std::unique_ptr<Server> server_ = StartInProcess(dir_.path());
  uint16_t port_ = server_->Port();
  Account player_ = SignIn(port_);
  std::string login_ = "/db/user/User_Info/" + player_.uid + "/Time_LastLoginTime";
};

TEST_F(Listener, ReportsOnceOnAttachThenOnEachChangeOnly) {
  ASSERT_EQ(Http(port_, "PUT", login_, "\"01/02/2030 10:00:00\"", {player_.Auth()}).status, 200);
  EventStream stream(port_, login_, player_.Auth());
  ASSERT_EQ(stream.status(), 200);
  EXPECT_EQ(stream.Next(2s), "01/02/2030 10:00:00");
  // A change elsewhere in the record, or a write of the same value, reports nothing.
  ASSERT_EQ(Http(port_, "PUT", "/db/user/User_Info/" + player_.uid + "/Gold", "5", {player_.Auth()})
                .status,
            200);
  ASSERT_EQ(Http(port_, "PUT", login_, "\"01/02/2030 10:00:00\"", {player_.Auth()}).status, 200);
  EXPECT_FALSE(stream.Next(400ms));
  // A whole update that includes the node reports its new value.
  const nlohmann::json update = {{"/User_Info/" + player_.uid + "/Time_LastLoginTime", "x"},
                                 {"/User_Info/" + player_.uid + "/UserID/Guid", "g"}};
  ASSERT_EQ(Http(port_, "PATCH", "/db/user/", update.dump(), {player_.Auth()}).status, 200);
  EXPECT_EQ(stream.Next(2s), "x");
  // Removing an ancestor reports null.
  ASSERT_EQ(
      Http(port_, "PUT", "/db/user/User_Info/" + player_.uid, "null", {player_.Auth()}).status,
      200);
  EXPECT_EQ(stream.Next(2s), nullptr);
}

TEST_F(Listener, AReconnectWithTheLastTagIsNoNewReport) {
  ASSERT_EQ(Http(port_, "PUT", login_, "\"a\"", {player_.Auth()}).status, 200);
  std::string last_id;
  {
    EventStream first(port_, login_, player_.Auth());
    ASSERT_EQ(first.Next(2s), "a");
    last_id = first.last_id();
  }
  EventStream again(port_, login_, player_.Auth(), last_id);
  EXPECT_FALSE(again.Next(400ms));  // the same value: the game sees no second sign-in
  ASSERT_EQ(Http(port_, "PUT", login_, "\"b\"", {player_.Auth()}).status, 200);
  EXPECT_EQ(again.Next(2s), "b");
  // A value that moved while the stream was away is reported on reconnect.
  const std::string seen = again.last_id();
  ASSERT_EQ(Http(port_, "PUT", login_, "\"c\"", {player_.Auth()}).status, 200);
  EventStream later(port_, login_, player_.Auth(), seen);
  EXPECT_EQ(later.Next(2s), "c");
}

TEST_F(Listener, AnotherPlayersNodeMayNotBeWatched) {
  const Account other = SignIn(port_);
  EventStream stream(port_, "/db/user/User_Info/" + other.uid + "/Time_LastLoginTime",
                     player_.Auth());
  EXPECT_EQ(stream.status(), 403);
}

TEST_F(Listener, ChangesMadeByTheOperatorFromOutsideAreReported) {
  EventStream state(port_, "/db/state/State", "");
  ASSERT_EQ(state.Next(2s).value()["Status"], 1);
  {
    // The operator's command opens the same file while the server runs.
    std::string error;
    auto store = OpenTestStore(dir_.path(), &error);
    ASSERT_TRUE(store) << error;
    ASSERT_EQ(SetServerState(*store, 0, "back soon").status, 200);
  }
  const auto report = state.Next(3s);
  ASSERT_TRUE(report);
  EXPECT_EQ((*report)["Status"], 0);
  EXPECT_EQ((*report)["MSG"], "back soon");
}

}  // namespace
}  // namespace server::testing
