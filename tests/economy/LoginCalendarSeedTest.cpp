#include <gtest/gtest.h>

#include "core/records/TimeText.h"
#include "server/Accounts.h"
#include "server/ServerHarness.h"

namespace server::testing {
namespace {

// A new install's login calendar runs from its first start, whatever the date is.
TEST(LoginCalendar, AFreshFolderHasARunningCalendar) {
  TempDir dir;
  auto running = StartInProcess(dir.path());
  const Account player = SignIn(running->Port());
  const auto calendar =
      Http(running->Port(), "GET", "/db/common/DailyReward", "", {player.Auth()}).Json();
  ASSERT_TRUE(calendar["Time"].is_string()) << calendar.dump();
  EXPECT_FALSE(calendar.contains("Days"));
  const auto end = core::ParseTimeText(calendar["Time"].get<std::string>());
  ASSERT_TRUE(end);
  EXPECT_GT(*end, UnixNow() + 300 * 24 * 3600);
  EXPECT_EQ(calendar["Reward"].size(), 7u);
}

}  // namespace
}  // namespace server::testing
