// Players who try to harm the shared server, each against a real server on loopback: every
// attack is refused, and another player who saves all the while keeps getting quick answers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "ServerHarness.h"
#include "server/Accounts.h"
#include "server/DeviceIdentity.h"
#include "server/Operator.h"
#include "server/SqlStatement.h"
#include "server/Store.h"
#include "server/bench/LoopbackConnect.h"

namespace server::testing {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Another player saving three fields in turn, as the game does, while an attack runs. The
// saves' p99 must stay under 100 ms; on a machine too busy for that even without an attack, under
// twice the p99 of the same saves measured just before and just after the attack.
class BystanderSaves {
 public:
  BystanderSaves(uint16_t port, const Account& player) : port_(port), player_(player) {
    std::atomic<bool> done = false;
    baseline_ = Percentile99(SaveUntil(done, kEnoughSaves));
    thread_ = std::thread([this] { times_ = SaveUntil(stop_, 0); });
  }
  ~BystanderSaves() { Stop(); }

  // Stops once it has saved a while, and checks the saves made meanwhile.
  void ExpectUnharmed() {
    while (saved_ < 3 * kEnoughSaves) std::this_thread::sleep_for(10ms);
    Stop();
    std::atomic<bool> done = false;
    const auto after = Percentile99(SaveUntil(done, kEnoughSaves));
    const auto p99 = Percentile99(times_);
    EXPECT_LT(p99, std::max<Clock::duration>(100ms, 2 * std::max(baseline_, after)))
        << "p99 " << Ms(p99) << " ms of " << times_.size() << " saves; " << Ms(baseline_)
        << " ms before the attack, " << Ms(after) << " ms after";
    EXPECT_EQ(failed_, 0);
  }

 private:
  static constexpr int kEnoughSaves = 100;

  // Saves until `stop` or, when `count` is not 0, `count` saves.
  std::vector<Clock::duration> SaveUntil(const std::atomic<bool>& stop, int count) {
    std::vector<Clock::duration> times;
    const std::string target = "/db/user/User_Info/" + player_.uid;
    for (int n = 0; !stop && (count == 0 || n < count); ++n) {
      const json save = {{"Gold", n}, {"Dia", n}, {"Time_LastLoginTime", std::to_string(n)}};
      const auto start = Clock::now();
      const int status = Http(port_, "PATCH", target, save.dump(), {player_.Auth()}).status;
      times.push_back(Clock::now() - start);
      if (status != 200) ++failed_;
      ++saved_;
      std::this_thread::sleep_for(5ms);
    }
    return times;
  }
  static Clock::duration Percentile99(std::vector<Clock::duration> times) {
    if (times.empty()) return {};
    std::sort(times.begin(), times.end());
    return times[times.size() * 99 / 100];
  }
  static double Ms(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
  }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  const uint16_t port_;
  const Account player_;
  Clock::duration baseline_{};
  std::atomic<bool> stop_ = false;
  std::atomic<int> saved_ = 0;
  std::atomic<int> failed_ = 0;
  std::vector<Clock::duration> times_;
  std::thread thread_;
};

class Adversarial : public ::testing::Test {
 protected:
  void Start(const PlayerLimits& limits = {}) {
    server_ = StartInProcess(dir_.path(), false, limits);
    port_ = server_->Port();
    bystander_ = SignIn(port_);
    attacker_ = SignIn(port_);
    WriteRecord(port_, bystander_);
    WriteRecord(port_, attacker_);
  }
  std::string Own(const Account& who) const { return "/db/user/User_Info/" + who.uid; }

  TempDir dir_;
  std::unique_ptr<Server> server_;
  uint16_t port_ = 0;
  Account bystander_, attacker_;
};

TEST_F(Adversarial, NamesOnTheBoardsKeepTheNicknameRules) {
  Start();
  BystanderSaves saves(port_, bystander_);
  const auto rank = [&](const Account& who, const std::string& name) {
    ASSERT_EQ(Http(port_, "PUT", Own(who) + "/UserName", json(name).dump(), {who.Auth()}).status,
              200);
    EXPECT_EQ(Post(port_, who, "rank/write", "leagueType=0&leaguePart=1&deck=x&time=5000").status,
              200);
  };
  const std::string huge(200'000, 'x');
  rank(attacker_, huge);
  EXPECT_EQ(Post(port_, attacker_, "rank/updateName", "").status, 400);
  for (const std::string name : {"Sigma", "abcdefghijk", "a b"}) {
    const Account other = SignIn(port_);
    WriteRecord(port_, other);
    rank(other, name);
  }
  rank(bystander_, "Ada");
  EXPECT_EQ(Post(port_, bystander_, "rank/updateName", "").status, 200);

  // A name that an older server stored unchecked is not served either.
  {
    std::string error;
    auto store = OpenTestStore(dir_.path(), &error);
    ASSERT_TRUE(store) << error;
    store->Run([&](Txn& txn) {
      SqlStatement(txn.Db(), "UPDATE rank SET name = ?1 WHERE uid = ?2")
          .Bind(1, std::string(10'000, 'y'))
          .Bind(2, attacker_.uid)
          .Run();
      return Outcome{};
    });
  }
  for (const int part : {0, 1}) {
    const Reply board =
        Post(port_, bystander_, "rank/read", "leagueType=0&leaguePart=" + std::to_string(part));
    ASSERT_EQ(board.status, 200);
    EXPECT_LT(board.body.size(), 4'000u);
    const json rankers = board.Json()["rankers"];
    std::vector<std::string> names;
    for (const json& entry : rankers) names.push_back(entry["name"]);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Ada"), 1) << part;
    EXPECT_EQ(std::count(names.begin(), names.end(), ""), 4) << part;
  }
  EXPECT_EQ(
      Post(port_, attacker_, "rank/read", "leagueType=0&leaguePart=1").Json()["myRank"]["name"],
      "");
  saves.ExpectUnharmed();
}

TEST_F(Adversarial, UpdatesOfManyPathsAreRefusedBeforeTheirCost) {
  Start();
  BystanderSaves saves(port_, bystander_);
  json foreign = json::object(), overlapping = json::object();
  for (int i = 0; i < 4096; ++i) {
    std::string path = "User_Info/" + bystander_.uid;
    for (int depth = 0; depth < 20; ++depth) path += "/k" + std::to_string(depth);
    foreign[path + "/" + std::to_string(i)] = i;
    overlapping[Own(attacker_).substr(9) + (i == 0 ? "" : "/" + std::to_string(i))] = i;
  }
  for (int round = 0; round < 3; ++round) {
    auto start = Clock::now();
    EXPECT_EQ(Http(port_, "PATCH", "/db/user/", foreign.dump(), {attacker_.Auth()}).status, 403);
    EXPECT_LT(Clock::now() - start, 300ms);
    start = Clock::now();
    EXPECT_EQ(Http(port_, "PATCH", "/db/user/", overlapping.dump(), {attacker_.Auth()}).status,
              400);
    EXPECT_LT(Clock::now() - start, 300ms);
  }
  EXPECT_FALSE(ReadRecord(port_, bystander_).contains("k0"));
  saves.ExpectUnharmed();
}

TEST_F(Adversarial, EventStreamsAreBoundedPerPlayerAndByWhatTheyLeaveUnread) {
  Start();
  const std::string watched = Own(attacker_) + "/Big";
  std::vector<std::unique_ptr<EventStream>> streams;
  for (int i = 0; i < PlayerLimits{}.streams; ++i) {
    streams.push_back(std::make_unique<EventStream>(port_, watched, attacker_.Auth()));
    ASSERT_EQ(streams.back()->status(), 200) << i;
  }
  EXPECT_EQ(EventStream(port_, watched, attacker_.Auth()).status(), 429);
  EXPECT_EQ(EventStream(port_, Own(bystander_) + "/Gold", bystander_.Auth()).status(), 200);
  streams.pop_back();
  std::this_thread::sleep_for(100ms);
  streams.push_back(std::make_unique<EventStream>(port_, watched, attacker_.Auth()));
  EXPECT_EQ(streams.back()->status(), 200);

  // Streams that never read while a 100 KB value changes again and again are dropped once
  // their unread bytes pass the bound, instead of piling up copies.
  BystanderSaves saves(port_, bystander_);
  const std::string big(100'000, 'b');
  constexpr int kWrites = 150;
  for (int n = 0; n < kWrites; ++n)
    ASSERT_EQ(Http(port_, "PUT", watched, json(big + std::to_string(n)).dump(), {attacker_.Auth()})
                  .status,
              200);
  saves.ExpectUnharmed();
  int events = 0;  // the value on attaching, then one a write until the stream was dropped
  while (streams.front()->Next(1s)) ++events;
  EXPECT_LT(events, 1 + kWrites);
}

TEST_F(Adversarial, OneChangeOfABigValueIsWrittenOnceForAllItsListeners) {
  PlayerLimits limits;
  limits.streams = 1000;
  Start(limits);
  const std::string watched = Own(attacker_) + "/Big";
  std::vector<std::unique_ptr<EventStream>> streams;
  for (int i = 0; i < 300; ++i) {
    streams.push_back(std::make_unique<EventStream>(port_, watched, attacker_.Auth()));
    ASSERT_EQ(streams.back()->status(), 200) << i;
  }
  // Each write waits for the reports of the one before, which once read and wrote out the
  // value anew for every listener.
  const std::string big(100'000, 'b');
  const auto start = Clock::now();
  for (int n = 0; n < 5; ++n)
    ASSERT_EQ(Http(port_, "PUT", watched, json(big + std::to_string(n)).dump(), {attacker_.Auth()})
                  .status,
              200);
  EXPECT_LT(Clock::now() - start, 1s);
  EXPECT_EQ(streams.front()->Next(2s), json());  // nothing there on attaching
  EXPECT_EQ(streams.front()->Next(2s), json(big + "0"));
}

TEST_F(Adversarial, FloodsAreAnswered429WhileOthersSaveOn) {
  Start();
  BystanderSaves saves(port_, bystander_);
  std::atomic<int> raised = 0, refused = 0;
  // The flood lasts two seconds, or until its burst is spent on a store whose saves are slower
  // than the rate bound lets a flooder ask (a database server a round trip away).
  const auto flood_start = Clock::now();
  const auto flood_end = flood_start + 2s, flood_limit = flood_start + 20s;
  std::vector<std::thread> flooders;
  for (int t = 0; t < 4; ++t)
    flooders.emplace_back([&] {
      const std::string counter = "/db/stagerank/Stage/0/Rank/0/Clear";
      for (auto now = Clock::now(); (now < flood_end || refused == 0) && now < flood_limit;
           now = Clock::now()) {
        const Reply read = Http(port_, "GET", counter, "", {attacker_.Auth()});
        if (read.status == 429) {
          ++refused;
          continue;
        }
        const int64_t value = read.Json().is_number() ? read.Json().get<int64_t>() : 0;
        const int status = Http(port_, "PUT", counter, std::to_string(value + 1),
                                {attacker_.Auth(), "If-Match: " + read.headers.at("etag")})
                               .status;
        if (status == 200) ++raised;
        if (status == 429) ++refused;
      }
    });
  for (auto& flooder : flooders) flooder.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - flood_start).count();
  const PlayerLimits limits;
  // A raise takes a read and a write; the bucket refills over the flood and a second more.
  EXPECT_LE(raised, (limits.request_burst + (seconds + 1) * limits.requests_per_second) / 2);
  EXPECT_GT(refused, 0);
  saves.ExpectUnharmed();

  int accounts = 0;
  const auto signups_start = Clock::now();
  for (int i = 0; i < 100; ++i) {
    const Reply reply = Http(port_, "POST", "/auth/v1/anonymous");
    if (reply.status == 200) {
      ++accounts;
    } else {
      EXPECT_EQ(reply.status, 429);
    }
  }
  // The signup bucket refills while the hundred asks are answered, which takes seconds on a
  // busy machine.
  const double signup_seconds = std::chrono::duration<double>(Clock::now() - signups_start).count();
  EXPECT_LE(accounts, limits.signup_burst + (signup_seconds + 1) * limits.signups_per_second);
}

TEST_F(Adversarial, RecordsStopGrowingAtTheirBoundAndMayStillShrink) {
  Start();
  const std::string chunk(50'000, 'c');
  int written = 0;
  for (int i = 0; i < 20; ++i) {
    const int status = Http(port_, "PUT", Own(attacker_) + "/Junk/" + std::to_string(i),
                            json(chunk).dump(), {attacker_.Auth()})
                           .status;
    if (status != 200) {
      EXPECT_EQ(status, 413);
      break;
    }
    ++written;
  }
  ASSERT_EQ(written, int(PlayerLimits{}.record_bytes / chunk.size()));
  const std::string next = Own(attacker_) + "/Junk/" + std::to_string(written);
  EXPECT_EQ(Http(port_, "PUT", next, json(chunk).dump(), {attacker_.Auth()}).status, 413);
  EXPECT_EQ(Http(port_, "PUT", Own(attacker_) + "/Junk/0", "null", {attacker_.Auth()}).status, 200);
  EXPECT_EQ(Http(port_, "PUT", next, json(chunk).dump(), {attacker_.Auth()}).status, 200);
  EXPECT_EQ(ReadRecord(port_, attacker_)["Gold"], 1000);
}

TEST_F(Adversarial, KeysThatAreNotUtf8AreRefusedAndTheRecordStaysReadable) {
  Start();
  EventStream stream(port_, Own(attacker_) + "/Gold", attacker_.Auth());
  ASSERT_TRUE(stream.Next(2s));
  EXPECT_EQ(Http(port_, "PUT", Own(attacker_) + "/a%FFb", "1", {attacker_.Auth()}).status, 400);
  EXPECT_EQ(Http(port_, "PATCH", Own(attacker_), R"({"x%C3":1})", {attacker_.Auth()}).status, 400);
  EXPECT_EQ(Http(port_, "PUT", Own(attacker_) + "/%C3%A9t%C3%A9", "1", {attacker_.Auth()}).status,
            200);
  EXPECT_EQ(Http(port_, "PUT", Own(attacker_) + "/Gold", "7", {attacker_.Auth()}).status, 200);
  EXPECT_EQ(stream.Next(2s), 7);
  const Reply record = Http(port_, "GET", Own(attacker_), "", {attacker_.Auth()});
  EXPECT_EQ(record.status, 200);
  EXPECT_EQ(record.Json()["\u00e9t\u00e9"], 1);
}

TEST(AdversarialProcess, AServerOutOfFileDescriptorsWaitsInsteadOfSpinning) {
  TempDir dir;
  ServerProcess server(dir.path(), 64);
  const auto cpu_seconds = [&] {
    std::ifstream stat("/proc/" + std::to_string(server.pid()) + "/stat");
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 15 && stat >> field; ++i)
      if (i == 14 || i == 15) ticks += std::stod(field);
    return ticks / double(sysconf(_SC_CLK_TCK));
  };
  // Connections that send nothing hold the server's descriptors until it has none left.
  std::vector<int> held;
  for (int i = 0; i < 80; ++i) held.push_back(ConnectLoopback(server.port()));
  std::this_thread::sleep_for(200ms);
  const double before = cpu_seconds();
  std::this_thread::sleep_for(1s);
  EXPECT_LT(cpu_seconds() - before, 0.3);
  for (const int fd : held) ::close(fd);
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(Http(server.port(), "GET", "/api/v1/").status, 200);
}

TEST(AdversarialStore, TheDatabaseIsTheOwnersAloneAndIdentityTokensHoldOnceAcrossRestarts) {
  TempDir dir;
  std::string error;
  auto identity = DeviceIdentity::LoadOrCreate(dir.path(), &error);
  ASSERT_TRUE(identity) << error;
  const std::string token = identity->IssueToken(UnixNow());
  const std::string body = json{{"idToken", token}}.dump();
  {
    auto server = StartInProcess(dir.path());
    EXPECT_EQ(Http(server->Port(), "POST", "/auth/v1/identity", body).status, 200);
    EXPECT_EQ(Http(server->Port(), "POST", "/auth/v1/identity", body).status, 401);
  }
  if (TestStore(dir.path()).empty()) {  // a database server keeps its own files
    struct stat file {};
    ASSERT_EQ(::stat((dir.path() / "morvandel.db").c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
  }
  auto server = StartInProcess(dir.path());
  EXPECT_EQ(Http(server->Port(), "POST", "/auth/v1/identity", body).status, 401);
}

TEST(AdversarialOperator, SlipsOfTheOperatorAreRefusedWithAReason) {
  TempDir dir;
  std::string error;
  auto store = OpenTestStore(dir.path(), &error);
  ASSERT_TRUE(store) << error;
  MailDraft mail;
  mail.to = "*";
  mail.amount = 5;
  mail.text_en = "hello";
  EXPECT_EQ(SendMail(*store, mail).status, 200);
  for (const auto& [type, days] : {std::pair{0, 1'000'000'000}, {0, 0}, {999, 7}, {-1, 7}}) {
    mail.type = type;
    mail.days = days;
    const Outcome refused = SendMail(*store, mail);
    EXPECT_EQ(refused.status, 400) << type << " " << days;
    EXPECT_FALSE(json::parse(refused.body).value("error", "").empty());
  }
  store.reset();
  const std::string command = ServerProgram().string() + " --data-dir " + dir.path().string() +
                              " --season-days 0 >/dev/null 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace server::testing
