// The end-of-run popup's result: a time that only equals the record is no record (purple flag,
// no gain, no place, the button moved up, the time saved); a record whose write fails after the
// season shows the red flag, the effect, the place and the season's end, and saves nothing.
// Both report the run to the analytics once the home button shows.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "league/League_End_Pop.h"
#include "league/League_Manager.h"
#include "online/Analytics_Manager.h"
#include "platform/EventLog.h"
#include "tests/data/Profile_Fixture.h"

namespace {

using nlohmann::json;

// Step of simulated time in seconds for each tick; the waits in both tests are counted in these
// steps, not in real time.
constexpr float kFrame = 0.05f;

// Builds the popup by hand from bare child objects, so each test can call OnLeagueEnd directly and
// then read the state of the parts. The two tests differ only in the standing record and the time
// passed in.
class LeagueEndTest : public ProfileTest {
 protected:
  void SetUp() override {
    // Installed before the base set-up and the analytics component, so that whatever they log
    // already goes to this fixture's log.
    platform::EventLog::Install(&log);
    ProfileTest::SetUp();
    engine::tween::TweenSystem::Of(*world);
    world->CreateObject("Analytics").AddComponent<Analytics_Manager>();
    league = &world->CreateObject("League_Manager").AddComponent<League_Manager>();
    // Selects part 2, which is why both tests put the standing record in MyRank_Part2.
    league->LeagueTimelab_SelectIdx = 2;
    league->Season_Data.State = 2;  // the rankings are being tallied: the write cannot land

    engine::Object& root = world->CreateObject("League_End_Pop");
    pop = &root.AddComponent<League_End_Pop>();
    const auto part = [&](const char* name) { return &world->CreateObject(name, &root); };
    pop->Panel_End = part("Panel_End");
    pop->Panel_Loading = part("Panel_Loading");
    pop->Panel_Reconnect = part("Panel_Reconnect");
    pop->Season_End_UI = part("Season_End_UI");
    pop->Ps_Effect = part("Ps_Effect");
    pop->Plus_Time = part("Plus_Time");
    pop->New_Record = part("New_Record");
    engine::Object* button = part("Btn_End");
    button->AddComponent<engine::RectTransform>().At({0.0f, -420.0f});
    pop->Btn_End = button;
    // Differs from the button's starting height of -420, so the final y tells whether the popup
    // moved it: -300 without a record, -420 with one.
    pop->Btn_Y_Pos = -300.0f;
    flag = &part("Flag")->AddComponent<engine::Image>();
    pop->Image_Flag = flag;
    wing = &part("Wing")->AddComponent<engine::Image>();
    pop->NewRecord_Objects = {wing};
    pop->Color_TitleRed = {1.0f, 0.0f, 0.0f, 1.0f};
    pop->Color_TitlePurple = {0.5f, 0.0f, 1.0f, 1.0f};
    // A known zero, so a later 90'000 proves a save and a remaining 0 proves there was none.
    player->LeagueTimelabData.CurrentTime = 0;
  }
  void TearDown() override {
    ProfileTest::TearDown();
    // The log is a member of this fixture, so its pointer is withdrawn before the fixture is
    // destroyed, and only after the base tear-down has finished.
    platform::EventLog::Install(nullptr);
  }
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      // The clock moves before the tick, so code run by the tick already reads the new time.
      clock.Advance(kFrame);
      world->Tick(kFrame);
    }
  }
  std::vector<json> Events(const std::string& name) const {
    std::vector<json> found;
    for (const std::string& line : log.RecentLines()) {
      // Each logged line must be a JSON object with an "event" key: parse throws on malformed
      // text, and a const lookup does not add a missing key.
      const json event = json::parse(line);
      if (event["event"] == name) found.push_back(event);
    }
    return found;
  }
  static json Param(const json& event, const std::string& name) {
    for (const auto& p : event["params"])
      if (p["name"] == name) return p["value"];
    // A missing parameter comes back as JSON null, so comparing it with a text fails the
    // expectation instead of crashing.
    return nullptr;
  }
  // An empty handle counts as hidden, just like an inactive object.
  static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->ActiveSelf(); }

  platform::EventLog log{{}, 64 * 1024};
  League_Manager* league = nullptr;
  League_End_Pop* pop = nullptr;
  engine::Image* flag = nullptr;
  engine::Image* wing = nullptr;
};

TEST_F(LeagueEndTest, AnEqualTimeIsNoRecordButIsSavedAndReported) {
  league->MyRank_Part2 = Rank_Data{.rank = 4, .name = "Ada", .deck = {}, .time = 90'000};
  pop->OnLeagueEnd(90'000);
  EXPECT_FALSE(pop->NewRecordState);
  // Checked before any tick: the save happens inside OnLeagueEnd and does not wait for the
  // animation.
  EXPECT_EQ(player->LeagueTimelabData.CurrentTime, 90'000);
  Run(1.0f);
  EXPECT_TRUE(Events("league_end").empty()) << "reported before the count-up ended";
  Run(3.0f);
  // The final look is only worth checking once the sequence is over, about four simulated seconds
  // in.
  ASSERT_TRUE(pop->Finished());
  EXPECT_EQ(flag->GetColor(), pop->Color_TitlePurple);
  EXPECT_EQ(wing->GetColor().a, 0.0f);
  EXPECT_FALSE(Shown(pop->Plus_Time));
  EXPECT_FALSE(Shown(pop->New_Record));
  EXPECT_FALSE(Shown(pop->Ps_Effect));
  EXPECT_FALSE(Shown(pop->Season_End_UI));
  ASSERT_TRUE(Shown(pop->Btn_End));
  EXPECT_EQ(pop->Btn_End->GetComponent<engine::RectTransform>()->anchored_position.y, -300.0f);
  const std::vector<json> ends = Events("league_end");
  ASSERT_EQ(ends.size(), 1u);
  // Times are in milliseconds: 90'000 is 1 minute, 30 seconds and 0 milliseconds.
  EXPECT_EQ(Param(ends[0], "LeagueRecord"), "01:30:000");
}

TEST_F(LeagueEndTest, ARecordAfterTheSeasonShowsItsPlaceAndSavesNothing) {
  league->MyRank_Part2 = Rank_Data{.rank = 2, .name = "Ada", .deck = {}, .time = 60'000};
  // A longer time is the better one: 75'500 beats the standing 60'000 by 15'500 ms.
  pop->OnLeagueEnd(75'500);
  EXPECT_TRUE(pop->NewRecordState);
  // Follows from the season state 2 given in SetUp, and is known before the first tick.
  EXPECT_TRUE(pop->SeasonEnded);
  Run(4.0f);
  ASSERT_TRUE(pop->Finished());
  EXPECT_EQ(pop->NewRank, 2);
  EXPECT_EQ(flag->GetColor(), pop->Color_TitleRed);
  EXPECT_EQ(wing->GetColor().a, 1.0f);
  EXPECT_TRUE(Shown(pop->Season_End_UI));
  EXPECT_TRUE(Shown(pop->Ps_Effect));
  EXPECT_TRUE(Shown(pop->Plus_Time));
  EXPECT_TRUE(Shown(pop->New_Record));
  EXPECT_EQ(pop->Btn_End->GetComponent<engine::RectTransform>()->anchored_position.y, -420.0f);
  EXPECT_EQ(player->LeagueTimelabData.CurrentTime, 0) << "a run after the season is not saved";
  const std::vector<json> ends = Events("league_end");
  ASSERT_EQ(ends.size(), 1u);
  // The run is still reported, exactly once, although it was not saved: 75'500 ms reads as 1
  // minute, 15 seconds and 500 milliseconds.
  EXPECT_EQ(Param(ends[0], "LeagueRecord"), "01:15:500");
}

}  // namespace
