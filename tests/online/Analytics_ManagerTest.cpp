/*
 * Checks the events the game reports by reading them back from a log installed for the test. A
 * call on the manager writes a line of JSON, and the helpers parse the newest one and look up a
 * parameter by name. The tests cover the common parameters, the tutorial step, the furthest stage,
 * the selected deck and the start and pause reports.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/ServerTime.h"
#include "online/Analytics_Manager.h"
#include "online/InstallTracking.h"
#include "platform/EventLog.h"
#include "tests/data/Profile_Fixture.h"

namespace {

using nlohmann::json;

class AnalyticsTest : public ProfileTest {
 protected:
  // The log goes in before the base builds its world, so events sent during set-up are caught.
  // Tear-down runs the other way round: the log is uninstalled last, but before this fixture and
  // its `log` member are gone.
  void SetUp() override {
    platform::EventLog::Install(&log);
    ProfileTest::SetUp();
    analytics = &world->CreateObject("Analytics").AddComponent<Analytics_Manager>();
    player->SetUid("uid-7");
    // Ties tower type 303 to development index 19, which the deck test uses to find a card's
    // level.
    data->SetData_Common_TowerInfo(json::parse(R"([{"Type": 0, "Develop_Idx": 0, "Grade": 0},
                                                  {"Type": 303, "Develop_Idx": 19, "Grade": 3}])"));
  }
  void TearDown() override {
    ProfileTest::TearDown();
    platform::EventLog::Install(nullptr);
  }
  // Needs at least one logged event, since back() on an empty list is undefined.
  json Last() const { return json::parse(log.RecentLines().back()); }
  // The value of parameter `name` in the last event; null when it has none.
  json Param(const std::string& name) const {
    // Kept in a local so that the loop's references into it stay valid.
    const json event = Last();
    for (const auto& p : event["params"])
      if (p["name"] == name) return p["value"];
    return nullptr;
  }

  platform::EventLog log{{}, 64 * 1024};
  Analytics_Manager* analytics = nullptr;
};

TEST_F(AnalyticsTest, CommonParametersComeFirstExceptInLeagueEvents) {
  analytics->EC_getreward(2, 5);
  const json event = Last();
  EXPECT_EQ(event["event"], "ec_getreward");
  EXPECT_EQ(event["params"][0]["name"], "MV_Unique_User_ID");
  EXPECT_EQ(event["params"][0]["value"], "uid-7");
  EXPECT_EQ(event["params"][1]["name"], "MV_Date");
  // The date is the game's clock, the server's time once it answered.
  ServerTime& clock = world->CreateObject("ServerTime").AddComponent<ServerTime>();
  clock.defaultTime = "03/14/2031 09:26:53";
  // Sets the offset to the present moment, so no time has passed since defaultTime and the date
  // comes out unchanged.
  clock.timeOffSet = float(world->time().real_seconds);
  analytics->EC_open();
  EXPECT_EQ(Param("MV_Date"), "03/14/2031 09:26:53");
  analytics->EC_getreward(2, 5);
  EXPECT_EQ(Param("MV_EmerencyReward_Garde"), 2);
  EXPECT_EQ(Param("MV_EmerencyReward_Count"), 5);

  // League parts are numbered from 10000: 10002 is reported as part 2.
  data->Select_Part = 10002;
  analytics->League_start();
  EXPECT_EQ(Last()["params"][0]["name"], "MV_LeagueType");
  EXPECT_EQ(Param("MV_LeagueType"), "LeaguePart_2");
  EXPECT_TRUE(Param("MV_Unique_User_ID").is_null());
  // Milliseconds: 125 s is 2 min 5 s, with 42 ms left over, padded to three digits.
  analytics->League_end(125'042);
  EXPECT_EQ(Param("LeagueRecord"), "02:05:042");
  EXPECT_TRUE(Param("MV_Date").is_null());
}

TEST_F(AnalyticsTest, TutorialSkipReportsTheLastStep) {
  analytics->Tut_8_skip();
  EXPECT_EQ(Param("MV_Tutorial_Step"), 0);
  analytics->Tut_3_merge();
  analytics->Tut_8_skip();
  EXPECT_EQ(Param("MV_Tutorial_Step"), 3);
}

TEST_F(AnalyticsTest, FurthestStageAndSelectedDeck) {
  EXPECT_EQ(analytics->LastStageText(), "1-0");
  player->Stage_Star[0].Stars[11] = 1;  // beyond the first ten: not counted
  EXPECT_EQ(analytics->LastStageText(), "1-0");
  // Stars on 2-1 and 2-3 with a gap at 2-2: the furthest starred stage counts, and the text names
  // the one after it.
  player->Stage_Star[1].Stars[0] = 2;
  player->Stage_Star[1].Stars[2] = 1;
  EXPECT_EQ(analytics->LastStageText(), "2-4");

  // SelectDeck counts from 0, so 2 picks Deck_3. Its first card, type 303, leads to index 19 and
  // the level 9 set below.
  player->Deck_3 = {303, 1, 2, 3, 0};
  player->SelectDeck = 2;
  player->UserCard[19].Level = 9;
  analytics->Stage_result(3, 13, 81.5, {1, 2, 3, 4, 5});
  EXPECT_EQ(Param("MV_CardIndex_0"), 303);
  EXPECT_EQ(Param("MV_CardLevel_0"), 9);
  EXPECT_EQ(Param("MV_CardLevel_4"), 1);
  EXPECT_EQ(Param("MV_StagePlayTime"), 81.5);
  EXPECT_EQ(Param("MV_QuestBuff_4"), 5);
}

TEST_F(AnalyticsTest, InstallTrackingReportsTheStartAndGivesTimeBack) {
  auto& social = world->CreateObject("Social").AddComponent<InstallTracking>();
  EXPECT_EQ(Last()["event"], "app_activated");
  world->SetTimeScale(3.0f);
  social.OnHideGame(false);
  EXPECT_EQ(world->time().time_scale, 0.0f);
  social.OnHideGame(true);
  // Time comes back at normal speed, not at the 3 that was set before the game was hidden.
  EXPECT_EQ(world->time().time_scale, 1.0f);
}

}  // namespace
