/*
 * Checks the game clock against the test server, against a stopped server, and when two clocks
 * exist. A clock asks for the time once created, so the tests run frames until Fetched() before
 * they read Now().
 */
#include "core/ServerTime.h"

#include <gtest/gtest.h>

#include "online/OnlineTestWorld.h"

namespace {

class ServerTimeTest : public OnlineTestWorld {
 protected:
  ServerTime& Make() {
    auto& time = world.CreateObject("ServerTime").AddComponent<ServerTime>();
    return time;
  }
};

TEST_F(ServerTimeTest, RunsOnFromTheServersAnswerWithRealTimeWhateverTheDeviceClockDoes) {
  clock.SetWallStart(std::chrono::system_clock::from_time_t(0));  // a device clock far off
  // Lets time pass before the clock exists, so the moment of the answer differs from zero and has
  // to be subtracted.
  Frame(2.5);
  ServerTime& time = Make();
  ASSERT_TRUE(TickUntil([&] { return time.Fetched(); }));
  const auto answer = ServerTime::Parse_ToDateTime(time.defaultTime);
  ASSERT_TRUE(answer) << time.defaultTime;
  EXPECT_GT(*answer, 1'600'000'000);
  // The frames that waited for the answer may have run past a second boundary since it came.
  const double taken = time.timeOffSet;
  // The cast drops the fraction: 60.05 seconds after the answer counts as 60.
  const auto since = [&] { return static_cast<int64_t>(world.time().real_seconds - taken); };
  EXPECT_EQ(time.Now(), *answer + since());
  while (world.time().real_seconds - taken < 60.0) Frame(0.1);
  EXPECT_EQ(time.Now(), *answer + since());
  EXPECT_GE(since(), 60);
  EXPECT_EQ(time.NowToString(), core::FormatTimeText(*answer + since()));
}

TEST_F(ServerTimeTest, FallsBackToTheDeviceClockWithoutAUsableAnswer) {
  clock.SetWallStart(std::chrono::system_clock::from_time_t(1'700'000'000));
  const std::time_t wall = 1'700'000'000;
  std::tm local{};
  localtime_r(&wall, &local);
  // The fallback is local time, not UTC: in a zone two hours ahead, 7200 seconds are added.
  const core::TimeSeconds device = wall + local.tm_gmtoff;

  server.Stop();
  ServerTime& time = Make();
  ASSERT_TRUE(TickUntil([&] { return time.Fetched(); }));
  EXPECT_EQ(time.defaultTime, "");
  EXPECT_NEAR(double(time.Now()), double(device), 10);

  // An answer with a trailing line break is not a time text.
  time.defaultTime = "05/06/2024 10:00:00\n";
  // Had the text been accepted, Now() would be about half a year past the device time, far outside
  // the ten seconds allowed.
  EXPECT_NEAR(double(time.Now()), double(device), 10);
  EXPECT_FALSE(ServerTime::Parse_ToDateTime(" 05/06/2024 10:00:00"));
}

TEST_F(ServerTimeTest, ASecondClockDestroysItsOwnObject) {
  ServerTime& first = Make();
  // A handle reads as empty once its object is destroyed, where a plain reference would dangle.
  engine::Handle<ServerTime> second = &Make();
  Frame();
  EXPECT_EQ(ServerTime::inst.Get(), &first);
  EXPECT_FALSE(second);
}

}  // namespace
