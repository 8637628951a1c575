// The ranking side of the league holder: what a reply stores, what an unreadable one leaves,
// the tier that the overall record gives, and a season change that forgets the old rankings.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "league/League_Manager.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineSettings.h"
#include "platform/HttpSystem.h"

namespace {

class LeagueRankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<engine::World>(clock);
    world->Instantiate([this](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("League_Manager");
      league = &o.AddComponent<League_Manager>();
      return o;
    });
    world->Tick(0.0);
  }

  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  League_Manager* league = nullptr;
};

TEST_F(LeagueRankTest, AReplyReplacesItsListAndOwnRecordAndTheOverallSetsTheTier) {
  // The deck's values come as text, as the game's own write sends them.
  const char* reply =
      R"({"rankers":[{"rank":1,"name":"<b>Bo</b>","deck":[{"index":"3","level":"7"}],
    "time":"1300000"},{"rank":2,"name":"Ada","deck":[],"time":1250000}],
    "myRank":{"rank":2,"name":"Ada","deck":[],"time":1250000}})";
  ASSERT_TRUE(league->GetReadRankSuccess(0, 2, reply));
  ASSERT_EQ(league->Part2_Rank.size(), 2u);
  EXPECT_EQ(league->Part2_Rank[0].name, "<b>Bo</b>");
  ASSERT_EQ(league->Part2_Rank[0].deck.size(), 1u);
  EXPECT_EQ(league->Part2_Rank[0].deck[0].level, 7);
  EXPECT_EQ(league->Part2_Rank[0].time, 1300000);
  EXPECT_EQ(league->MyTier, RANK_TIER::TIER_UNRANK);  // a part never sets the tier
  EXPECT_EQ(league->GetRank_Datas(10002), &league->Part2_Rank);
  EXPECT_EQ(league->GetRank_Datas(2), nullptr);

  ASSERT_TRUE(league->GetReadRankSuccess(0, 0, reply));
  EXPECT_EQ(league->MyTier, RANK_TIER::TIER_SILVER);
  EXPECT_EQ(league->Get_MyRank(0), "2");
  EXPECT_EQ(league->Get_MyRecord(0), "20:50:000");
  EXPECT_EQ(league->Get_MyRank(5), "");
}

TEST_F(LeagueRankTest, AnUnreadableReplyStoresNothingAndReportsFailure) {
  ASSERT_TRUE(league->GetReadRankSuccess(
      0, 1, R"({"rankers":[],"myRank":{"rank":1,"name":"A","deck":[],"time":5}})"));
  for (const char* bad : {"", "<html>busy</html>", R"({"rankers":[]})", R"([1,2])"}) {
    EXPECT_FALSE(league->GetReadRankSuccess(0, 1, bad)) << bad;
    ASSERT_NE(league->Get_MyRankData(1), nullptr);
    EXPECT_EQ(league->Get_MyRankData(1)->time, 5) << bad;
  }
}

TEST_F(LeagueRankTest, ANewSeasonForgetsTheOldRankingsAndALateReplyOfTheOldOne) {
  const nlohmann::json season0 = {{"Season", {{"Index", 0}, {"State", 0}}}};
  const nlohmann::json season1 = {{"Season", {{"Index", 1}, {"State", 0}}}};
  league->InitLeagueInfo(season0);
  const char* reply = R"({"rankers":[{"rank":1,"name":"A","deck":[],"time":2000000}],
    "myRank":{"rank":1,"name":"A","deck":[],"time":2000000}})";
  ASSERT_TRUE(league->GetReadRankSuccess(0, 0, reply));
  EXPECT_EQ(league->MyTier, RANK_TIER::TIER_GOLD);
  league->InitLeagueInfo(season1);
  EXPECT_TRUE(league->All_Rank.empty());
  EXPECT_EQ(league->Get_MyRankData(0), nullptr);
  EXPECT_EQ(league->MyTier, RANK_TIER::TIER_UNRANK);
  // An answer to a read of season 0 that arrives now is dropped.
  EXPECT_TRUE(league->GetReadRankSuccess(0, 0, reply));
  EXPECT_TRUE(league->All_Rank.empty());
}

// A server that takes the connection and never says a word.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at);
    ::listen(fd_, 16);
    socklen_t length = sizeof at;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &length);
    port_ = ntohs(at.sin_port);
  }
  ~SilentServer() { ::close(fd_); }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

TEST_F(LeagueRankTest, AnUnansweredWriteOrReadFailsOnceAfterTheWait) {
  SilentServer silent;
  SetOnlineSettings(platform::Settings{}.Resolved(silent.Base()));
  league->object().AddComponent<Firebase_Manager>();  // the requests' way out
  int wrote = 0, write_failed = 0, read = 0, read_failed = 0;
  league->WirteRank(
      0, 1, 60'000, [&] { ++wrote; }, [&] { ++write_failed; });
  league->ReadRank(
      0, 1, [&] { ++read; }, [&] { ++read_failed; });
  const auto run = [&](double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      platform::HttpSystem::Of(*world).http().WaitForActivity(0.001);
      clock.Advance(0.1);
      world->Tick(0.1);
    }
  };
  run(League_Manager::kRequestWait - 0.5);
  EXPECT_EQ(write_failed + read_failed, 0) << "too early";
  run(1.0);
  // The end of a run waits on these: each reports its failure, and only once.
  EXPECT_EQ(write_failed, 1);
  EXPECT_EQ(read_failed, 1);
  run(League_Manager::kRequestWait * 2);
  EXPECT_EQ(write_failed + read_failed, 2);
  EXPECT_EQ(wrote + read, 0);
  SetOnlineSettings(platform::Settings{});
  Firebase_Manager::receivers = {};
}

}  // namespace
