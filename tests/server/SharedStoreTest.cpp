// Several server processes on one PostgreSQL store: writes checked in one process hold in all,
// a listener hears every process, the timed jobs have one leader, and a killed process loses
// no acknowledged write. Skipped on SQLite, whose file takes one writer at a time by itself.

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <random>
#include <thread>

#include "ServerHarness.h"

namespace server::testing {
namespace {

using namespace std::chrono_literals;

class SharedStore : public ::testing::Test {
 protected:
  void SetUp() override {
    if (TestStore(dir_.path()).empty()) GTEST_SKIP() << "needs the PostgreSQL store";
    for (int i = 0; i < 3; ++i) servers_.push_back(std::make_unique<ServerProcess>(dir_.path()));
  }
  uint16_t Port(size_t i) const { return servers_[i % servers_.size()]->port(); }

  TempDir dir_;
  std::vector<std::unique_ptr<ServerProcess>> servers_;
};

// A client's read, then a write of one more if unchanged; answers whether it ever got through.
bool Increment(uint16_t read_port, uint16_t write_port, const Account& account,
               const std::string& path) {
  for (int attempt = 0; attempt < 300; ++attempt) {
    const auto read = Http(read_port, "GET", path, "", {account.Auth()});
    const int value = read.Json().is_number_integer() ? read.Json().get<int>() : 0;
    const auto write = Http(write_port, "PUT", path, std::to_string(value + 1),
                            {account.Auth(), "If-Match: " + read.headers.at("etag")});
    if (write.status == 200) return true;
    if (write.status != 412) return false;
  }
  return false;
}

TEST_F(SharedStore, ConditionalWritesAndPurchasesHoldOnceAcrossProcesses) {
  // Six devices count one counter up, each reading through one process and writing through
  // the next: every increment counts once.
  const std::string counter = "/db/stagerank/Stage/1/Rank/3/Challenge";
  std::vector<Account> devices;
  for (size_t i = 0; i < 6; ++i) devices.push_back(SignIn(Port(i)));
  std::vector<std::thread> threads;
  for (size_t i = 0; i < devices.size(); ++i)
    threads.emplace_back([&, i] {
      for (int n = 0; n < 5; ++n) EXPECT_TRUE(Increment(Port(i), Port(i + 1), devices[i], counter));
    });
  for (auto& t : threads) t.join();
  threads.clear();
  EXPECT_EQ(Http(Port(2), "GET", counter, "", {devices[0].Auth()}).Json(), 30);

  // Gold for one support box and not two, bought under one request id through all three at
  // once, as a client that sent again on every process would: one purchase, nine same answers.
  const Account buyer = SignIn(Port(0));
  WriteRecord(Port(0), buyer, {{"Gold", 1500}});
  const std::string box = "boxId=8&tokenType=0&tokenAmount=1000&requestId=shared-1";
  std::vector<Reply> replies(9);
  for (size_t i = 0; i < replies.size(); ++i)
    threads.emplace_back([&, i] { replies[i] = Post(Port(i), buyer, "purchases/box", box); });
  for (auto& t : threads) t.join();
  int first = 0;
  for (const auto& reply : replies) {
    ASSERT_EQ(reply.status, 200) << reply.body;
    if (!reply.Json().contains("replayed")) ++first;
    EXPECT_EQ(reply.Json()["cards"], replies[0].Json()["cards"]);
  }
  EXPECT_EQ(first, 1);
  EXPECT_EQ(ReadRecord(Port(1), buyer)["Gold"], 500);
}

TEST_F(SharedStore, AKilledProcessLosesNoAcknowledgedWriteAndTheOthersHearEachOther) {
  const Account player = SignIn(Port(0));
  WriteRecord(Port(0), player);
  const std::string own = "/db/user/User_Info/" + player.uid;
  // Each writer counts its own key up through one process and remembers what was acknowledged.
  std::atomic<bool> stop = false;
  std::vector<int> acknowledged(servers_.size(), -1);
  std::vector<std::thread> writers;
  for (size_t i = 0; i < servers_.size(); ++i)
    writers.emplace_back([&, i] {
      for (int n = 0; !stop && n < 100'000; ++n) {
        const auto put = Http(Port(i), "PUT", own + "/Counts/w" + std::to_string(i),
                              std::to_string(n), {player.Auth()}, 2s);
        if (put.status != 200) break;  // its process was killed
        acknowledged[i] = n;
      }
    });
  std::this_thread::sleep_for(700ms);
  std::random_device random;
  const size_t victim = random() % servers_.size();
  servers_[victim]->Kill();
  std::this_thread::sleep_for(300ms);
  stop = true;
  for (auto& t : writers) t.join();

  const size_t a = (victim + 1) % servers_.size(), b = (victim + 2) % servers_.size();
  const auto counts = Http(Port(a), "GET", own + "/Counts", "", {player.Auth()}).Json();
  for (size_t i = 0; i < servers_.size(); ++i) {
    EXPECT_GT(acknowledged[i], 0) << "writer " << i << " never got through";
    // The stored value is the last acknowledged one, or, for the killed process, one more that
    // was committed as it died.
    const int stored = counts.value("w" + std::to_string(i), -1);
    EXPECT_GE(stored, acknowledged[i]) << "writer " << i << ", killed " << (i == victim);
    EXPECT_LE(stored, acknowledged[i] + (i == victim ? 1 : 0)) << "writer " << i;
  }

  // A listener on one survivor hears a write made through the other.
  const std::string login = own + "/Time_LastLoginTime";
  ASSERT_EQ(Http(Port(a), "PUT", login, "\"before\"", {player.Auth()}).status, 200);
  EventStream stream(Port(a), login, player.Auth());
  ASSERT_EQ(stream.Next(3s), "before");
  ASSERT_EQ(Http(Port(b), "PUT", login, "\"after\"", {player.Auth()}).status, 200);
  EXPECT_EQ(stream.Next(3s), "after");
}

TEST_F(SharedStore, OneProcessLeadsTheTimedJobsAndAnotherTakesOverWhenItGoes) {
  std::string error;
  std::vector<std::unique_ptr<Store>> stores;
  for (int i = 0; i < 3; ++i) {
    stores.push_back(OpenTestStore(dir_.path(), &error));
    ASSERT_TRUE(stores.back()) << error;
  }
  // The three server processes ask too: whichever came first may hold the lead already, so the
  // lead is among them or these stores, never with two of these.
  const auto leaders = [&] {
    int count = 0;
    for (const auto& store : stores)
      if (store && store->LeadsTimedJobs()) ++count;
    return count;
  };
  // A closed or killed process's connection ends, and the database frees its lock as it sees
  // that, a moment later.
  const auto settled_leaders = [&] {
    int led = 0;
    for (int attempt = 0; attempt < 50 && led == 0; ++attempt) {
      led = leaders();
      if (led == 0) std::this_thread::sleep_for(100ms);
    }
    return led;
  };
  for (auto& server : servers_) server->Kill();
  ASSERT_EQ(settled_leaders(), 1);
  EXPECT_EQ(leaders(), 1);  // asked again, the same one
  for (auto& store : stores)
    if (store->LeadsTimedJobs()) {
      store.reset();
      break;
    }
  EXPECT_EQ(settled_leaders(), 1);  // another has it
}

}  // namespace
}  // namespace server::testing
