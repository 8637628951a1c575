// The league's data holder against good and malformed league databases: what each reader
// takes, what a broken part leaves as it was, the tier and claim rules and the time text.

#include "league/League_Manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "league/League_Data.h"

namespace {

using json = nlohmann::json;

// Two seasons; the running one (index 1) names three maps and two reward rows.
const json kGood = json::parse(R"({
  "Season": {"Index": 1, "State": 1, "Time": "12/31/2030 23:59:59"},
  "League_Data": [
    {"Name": "Old", "MaxPart": 1, "Thema": 0, "MapIndex": [4]},
    {"Name": "Timelab", "MaxPart": 3, "Thema": 2, "MapIndex": [1, 2, 3],
     "RankReward": [
       {"MinRank": 1, "MaxRank": 1, "Items": [{"Type": 1, "Amount": 1000},
                                              {"Type": 9, "Amount": 2}]},
       {"MinRank": 2, "MaxRank": 10, "Items": [{"Type": 0, "Amount": 500}]}]}],
  "Leaguedata": [{"Name": "Timelab", "Season": 5, "State": true},
                 {"Name": "Second", "Season": 2, "State": false}]
})");

// Gives each test a new world with one holder that has read nothing yet. Tests call the readers
// directly and look at the holder's public fields, while `raised` counts how often the holder
// announces a change.
class LeagueManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<engine::World>(clock);
    world->Instantiate([this](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("League_Manager");
      league = &o.AddComponent<League_Manager>();
      return o;
    });
    world->Tick(0.0);
    // Subscribing after the tick keeps anything announced during set-up out of the count, so
    // `raised` starts at 0 and counts only the test's own calls.
    league->Ac_LeagueInfo.Subscribe(&league->object(), [this] { ++raised; });
  }

  // The good data with `path` set to `value` (null removes the key).
  static json With(const json::json_pointer& path, const json& value) {
    // Edits a copy, so `kGood` stays the same for every case. Removal works for object members
    // only: erasing by a text key throws on a list, so a path such as /League_Data/0 can be
    // replaced but not removed.
    json root = kGood;
    if (value.is_null())
      root[path.parent_pointer()].erase(path.back());
    else
      root[path] = value;
    return root;
  }

  // Declared before the world that is built with it: members are destroyed in reverse order, so
  // the clock outlives the world.
  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  League_Manager* league = nullptr;
  int raised = 0;
};

TEST_F(LeagueManagerTest, ReadsTheRunningSeasonsDescriptionAndTheStateEntries) {
  league->InitLeagueInfo(kGood);
  league->SetLeagueState(kGood);
  // One announcement for the two calls together: the description raises it, the state entries do
  // not.
  EXPECT_EQ(raised, 1);

  EXPECT_EQ(league->Season_Data.Index, 1);
  EXPECT_EQ(league->Season_Data.State, 1);
  EXPECT_EQ(league->Season_Data.Time, "12/31/2030 23:59:59");
  const League_Info& info = league->LeagueInfo;
  EXPECT_EQ(info.Name, "Timelab");
  EXPECT_EQ(info.MaxPart, 3);
  EXPECT_EQ(info.Thema, 2);
  EXPECT_EQ(info.MapIdx, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(info.Reward.size(), 2u);
  EXPECT_EQ(info.Reward[0].Min, 1);
  EXPECT_EQ(info.Reward[1].Max, 10);
  ASSERT_EQ(info.Reward[0].Items.size(), 2u);
  EXPECT_EQ(info.Reward[0].Items[1].Type, Product_Type::PRODUCT_MACHINEKEY);
  EXPECT_EQ(info.Reward[0].Items[1].Count, 2);

  ASSERT_EQ(league->League_State.size(), 2u);
  EXPECT_EQ(league->League_State[0].Name, "Timelab");
  // The 5 is the "Season" of the first state entry. It is separate from Season_Data.Index, which
  // is 1 here and only picks the description.
  EXPECT_EQ(league->RunningSeason(), 5);
  EXPECT_FALSE(league->League_State[1].State);
}

TEST_F(LeagueManagerTest, MissingKeysTakeTheirDefaultsAndMapsFollowThePartCount) {
  struct Case {
    const char* name;
    json root;
    int index, state;
    std::vector<int> maps;
  };
  const json::json_pointer maps("/League_Data/1/MapIndex");
  // The first case runs on a holder that has read nothing, so index 0 picks "Old", whose single
  // part plays map 4. In the others the list is cut or filled up to the part count: {7} with three
  // parts gives 7, 1, 1. In {"x", 2.9, 3} the text becomes map 1 and 2.9 is cut to 2.
  const Case cases[] = {
      {"no season: index 0, ready", With(json::json_pointer("/Season"), nullptr), 0, 0, {4}},
      {"no map list: every part plays map 1", With(maps, nullptr), 1, 1, {1, 1, 1}},
      {"more maps than parts", With(maps, {7, 8, 9, 10}), 1, 1, {7, 8, 9}},
      {"fewer maps than parts", With(maps, {7}), 1, 1, {7, 1, 1}},
      {"a map that is no number", With(maps, {"x", 2.9, 3}), 1, 1, {1, 2, 3}},
      {"a part count past the three parts",
       With(json::json_pointer("/League_Data/1/MaxPart"), 1e12),
       1,
       1,
       {1, 2, 3}},
      {"a negative part count", With(json::json_pointer("/League_Data/1/MaxPart"), -4), 1, 1, {}},
  };
  // All cases load into the same holder, so a load must replace the earlier map list and not add
  // to it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    league->InitLeagueInfo(c.root);
    EXPECT_EQ(league->Season_Data.Index, c.index);
    EXPECT_EQ(league->Season_Data.State, c.state);
    EXPECT_EQ(league->LeagueInfo.MapIdx, c.maps);
    // The part count is stored after bounding, so it always matches the list: 1e12 ends as 3 and
    // -4 as 0. Code that walks the parts can index the maps by it.
    EXPECT_EQ(league->LeagueInfo.MaxPart, int(c.maps.size()));
  }
  EXPECT_EQ(raised, int(std::size(cases)));
}

TEST_F(LeagueManagerTest, AnUnusableLoadLeavesTheDescriptionItHad) {
  const json::json_pointer list("/League_Data");
  const std::pair<const char*, json> cases[] = {
      {"root is no object", json::array({1, 2})},
      {"no descriptions", With(list, nullptr)},
      {"an empty list", With(list, json::array())},
      {"descriptions that are no list", With(list, json::object())},
      {"the season's entry is no object", With(json::json_pointer("/League_Data/1"), "broken")},
      {"a season index past the list", With(json::json_pointer("/Season/Index"), 7)},
      {"a negative season index", With(json::json_pointer("/Season/Index"), -1)},
  };
  for (const auto& [name, root] : cases) {
    SCOPED_TRACE(name);
    // The good load puts the season index back to 1 and the three maps in place, whatever the
    // previous case left behind.
    league->InitLeagueInfo(kGood);
    // A name that no database here contains: if any description were read again, it would
    // overwrite this mark.
    league->LeagueInfo.Name = "kept";
    const int before = raised;
    league->InitLeagueInfo(root);
    EXPECT_EQ(league->LeagueInfo.Name, "kept");
    EXPECT_EQ(league->LeagueInfo.MapIdx, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(raised, before + 1);  // the screens still look again
  }
}

TEST_F(LeagueManagerTest, BrokenFieldsAreSkippedOrDefaultedOneByOne) {
  // Loads good values first, so the defaults checked below must really be written and cannot be
  // mistaken for fields that were never set.
  league->InitLeagueInfo(kGood);
  json root = kGood;
  root["Season"] = {{"Index", "1"}, {"State", 2.7}, {"Time", "2030-12-31 23:59"}};
  // The text "1" is not accepted as an index, so the season falls to 0 and the first description
  // is the one read. That is why the broken fields go into entry 0.
  root["League_Data"][0]["Name"] = 42;
  root["League_Data"][0]["RankReward"] = json::parse(
      R"([5, {"MinRank": 1, "Items": "none"}, {"Items": [null, {"Type": 3, "Amount": 1e300}]}])");
  league->InitLeagueInfo(root);
  EXPECT_EQ(league->Season_Data.Index, 0);  // a text is no number
  EXPECT_EQ(league->Season_Data.State, 2);
  EXPECT_EQ(league->Season_Data.Time, "");
  EXPECT_EQ(league->LeagueInfo.Name, "");
  // Of three rows the bare 5 is dropped. The row whose "Items" is a text stays with no items, and
  // the last row loses only its null item.
  ASSERT_EQ(league->LeagueInfo.Reward.size(), 2u);
  EXPECT_EQ(league->LeagueInfo.Reward[0].Min, 1);
  EXPECT_TRUE(league->LeagueInfo.Reward[0].Items.empty());
  ASSERT_EQ(league->LeagueInfo.Reward[1].Items.size(), 1u);
  // 1e300 does not fit an int, so the amount is held at the largest one.
  EXPECT_EQ(league->LeagueInfo.Reward[1].Items[0].Count, INT_MAX);

  // A "Season" that is no object keeps the season; its description is still read.
  root = kGood;
  // Index 0 and state 2 remain from the load before, so entry 0 is read again, this time with its
  // proper name.
  root["Season"] = "soon";
  league->InitLeagueInfo(root);
  EXPECT_EQ(league->Season_Data.State, 2);
  EXPECT_EQ(league->LeagueInfo.Name, "Old");
}

TEST_F(LeagueManagerTest, TheStateEntriesStayUntilAUsableListComes) {
  league->SetLeagueState(kGood);
  const json::json_pointer list("/Leaguedata");
  const std::pair<const char*, json> kept[] = {
      {"no list", With(list, nullptr)},
      {"an empty list", With(list, json::array())},
      {"only broken entries", With(list, json::array({1, "x", nullptr}))},
      {"a list that is an object", With(list, json{{"Season", 9}})},
      {"root is no object", json("Leaguedata")},
  };
  for (const auto& [name, root] : kept) {
    SCOPED_TRACE(name);
    league->SetLeagueState(root);
    ASSERT_EQ(league->League_State.size(), 2u);
    EXPECT_EQ(league->RunningSeason(), 5);
  }

  // The 7 is skipped and two entries remain, enough to replace the old list. In the first, the
  // text "9" gives season 0 and the number 1 does not count as true.
  league->SetLeagueState(
      With(list, json::parse(R"([7, {"Season": "9", "State": 1}, {"Season": 6}])")));
  ASSERT_EQ(league->League_State.size(), 2u);
  EXPECT_EQ(league->League_State[0].Season, 0);
  EXPECT_FALSE(league->League_State[0].State);
  // Still the first entry's season, although the second one holds a usable 6.
  EXPECT_EQ(league->RunningSeason(), 0);
  EXPECT_EQ(league->League_State[1].Season, 6);

  // Replaces whatever was read with a single default entry, "Timelab" in season 0.
  league->InitLeagueState();
  ASSERT_EQ(league->League_State.size(), 1u);
  EXPECT_EQ(league->League_State[0].Name, "Timelab");
  EXPECT_EQ(league->RunningSeason(), 0);
}

TEST_F(LeagueManagerTest, TheTierFollowsTheOverallRecordInTenMinuteSteps) {
  // Times are in milliseconds and each limit belongs to the higher tier: 599'999 is unranked,
  // 600'000 is bronze. Gold starts at 1'800'000 and has nothing above it.
  const std::pair<int, RANK_TIER> cases[] = {
      {0, RANK_TIER::TIER_UNRANK},         {599'999, RANK_TIER::TIER_UNRANK},
      {600'000, RANK_TIER::TIER_BRONZE},   {1'199'999, RANK_TIER::TIER_BRONZE},
      {1'200'000, RANK_TIER::TIER_SILVER}, {1'800'000, RANK_TIER::TIER_GOLD},
      {INT_MAX, RANK_TIER::TIER_GOLD},     {-5, RANK_TIER::TIER_UNRANK},
  };
  for (const auto& [time, tier] : cases) {
    league->MyRank_All = Rank_Data{3, "me", {}, time};
    league->SetTier();
    EXPECT_EQ(league->MyTier, tier) << time;
  }
  league->MyRank_All.reset();  // no record read yet: unranked
  league->SetTier();
  EXPECT_EQ(league->MyTier, RANK_TIER::TIER_UNRANK);

  // One flag per tier, bronze first. 1'250'000 ms is 20:50, which reaches silver: bronze is open,
  // silver is already taken and gold is not reached.
  const std::vector<bool> silver_claimed{false, true, false};
  EXPECT_TRUE(TierRewardClaimable(0, 1'250'000, silver_claimed));
  EXPECT_FALSE(TierRewardClaimable(1, 1'250'000, silver_claimed));
  EXPECT_FALSE(TierRewardClaimable(2, 1'250'000, silver_claimed));
  EXPECT_TRUE(TierRewardClaimable(2, 1'800'000, silver_claimed));
  // Four flags are given so that the refusal comes from the tier number, not from a list that is
  // too short.
  EXPECT_FALSE(TierRewardClaimable(3, INT_MAX, {false, false, false, false}));
  EXPECT_FALSE(TierRewardClaimable(2, INT_MAX, {false}));  // a short save claims nothing
}

// The text is minutes, seconds and milliseconds, and the minutes never roll over into hours or
// days: 24 hours read 1440:00:000. For 754'321 ms, 12 minutes take 720'000 and leave 34 s and 321
// ms. A negative time shows as zero.
TEST(LeagueTime, CountsEveryMinuteOfTheTime) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00:000"},
      {754'321, "12:34:321"},
      {3'723'004, "62:03:004"},
      {86'399'999, "1439:59:999"},
      {86'400'000, "1440:00:000"},
      {90'000'000, "1500:00:000"},
      {-1, "00:00:000"},
      {INT_MAX, "35791:23:647"},
  };
  for (const auto& [ms, text] : cases) EXPECT_EQ(League_Manager::TimeToString(ms), text) << ms;
}

}  // namespace
