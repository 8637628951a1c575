#include "engine/core/WorkQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Waits up to a few seconds for `done` to hold.
template <class Done>
bool Eventually(Done done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(WorkQueueTest, JobsRunOnWorkersAndHandBackOnTheOwnersThread) {
  WorkQueue queue(2);
  const auto owner = std::this_thread::get_id();
  std::atomic<int> ran{0};
  std::atomic<int> ran_on_owner{0};
  std::vector<int> delivered;
  std::vector<std::thread::id> delivered_on;
  for (int i = 0; i < 20; ++i)
    queue.Post([&, i] {
      if (std::this_thread::get_id() == owner) ++ran_on_owner;
      ++ran;
      return WorkQueue::Completion([&, i] {
        delivered.push_back(i);
        delivered_on.push_back(std::this_thread::get_id());
      });
    });
  ASSERT_TRUE(Eventually([&] { return ran == 20; }));
  // Every job is done, but nothing reaches the owner until it asks.
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(queue.Pending(), 20);
  EXPECT_EQ(ran_on_owner, 0);

  // The last job may still be handing its completion over.
  ASSERT_TRUE(Eventually([&] {
    queue.Deliver();
    return delivered.size() == 20u;
  }));
  EXPECT_EQ(queue.Pending(), 0);
  for (const auto id : delivered_on) EXPECT_EQ(id, owner);
}

TEST(WorkQueueTest, DeliveryStopsAtItsBudgetAndFinishLeavesNothing) {
  WorkQueue queue(0);  // jobs run only inside Finish, on this thread
  int delivered = 0;
  // The first completion posts one more job, which Finish must see through too.
  queue.Post([&] {
    return WorkQueue::Completion([&] {
      ++delivered;
      queue.Post([&] { return WorkQueue::Completion([&] { ++delivered; }); });
    });
  });
  for (int i = 0; i < 3; ++i)
    queue.Post([&] { return WorkQueue::Completion([&] { ++delivered; }); });
  queue.Deliver();
  EXPECT_EQ(delivered, 0);  // nothing has run yet
  queue.Finish();
  EXPECT_EQ(delivered, 5);
  EXPECT_EQ(queue.Pending(), 0);

  // With the jobs already done, a budget of nothing hands back one completion per call.
  WorkQueue workers(1);
  std::atomic<int> ran{0};
  for (int i = 0; i < 3; ++i)
    workers.Post([&] {
      ++ran;
      return WorkQueue::Completion([&] { ++delivered; });
    });
  ASSERT_TRUE(Eventually([&] { return ran == 3; }));
  workers.Deliver(0.0);
  EXPECT_EQ(delivered, 6);
  EXPECT_EQ(workers.Pending(), 2);
  workers.Finish();
  EXPECT_EQ(delivered, 8);
}

TEST(WorkQueueTest, GoingAwayDropsQueuedJobsAndRunsNoCompletion) {
  std::atomic<int> ran{0};
  int delivered = 0;
  {
    WorkQueue queue(1);
    for (int i = 0; i < 10; ++i)
      queue.Post([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++ran;
        return WorkQueue::Completion([&] { ++delivered; });
      });
    ASSERT_TRUE(Eventually([&] { return ran >= 1; }));
  }
  // The job that was running finished before the queue went; the rest never started.
  EXPECT_LT(ran, 10);
  EXPECT_EQ(delivered, 0);
}

}  // namespace
}  // namespace engine
