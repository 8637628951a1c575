/*
 * Checks the table loaders and lookups of the data manager, with the shipped files, small
 * hand-made JSON and a damaged CSV. The fixture supplies the manager and the player whose cards
 * feed the guardian bonus. A rule that runs through the loaders is that a rejected table leaves
 * the one read before in use.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "tests/data/Profile_Fixture.h"

namespace {

using nlohmann::json;

json ShippedCardTable() {
  // A missing file gives a null value and malformed text a discarded one, so a bad table fails in
  // the test that loads it instead of throwing here.
  const auto text = engine::Assets::ReadFile("tables/Tower_Info.json");
  return text ? json::parse(*text, nullptr, false) : json();
}

using DataManagerTest = ProfileTest;

TEST_F(DataManagerTest, ShippedTablesLoadWhole) {
  for (int grade = 0; grade < 4; ++grade) {
    EXPECT_EQ(data->Dic_UpgradeCount[grade].size(), 15u);
    EXPECT_EQ(data->Dic_UpgradePrice[grade].size(), 15u);
    EXPECT_EQ(data->Dic_GuardianHp[grade].size(), 15u);
  }
  // Stages 12 (random waves until the fifth quest) and 15 (the time attack) have no end.
  for (int part = 1; part <= 5; ++part)
    for (int stage = 0; stage < 15; ++stage) {
      // Parts count from 1 but stages from 0, so indices 11 and 14 are stages 12 and 15.
      if (stage == 11 || stage == 14) {
        EXPECT_EQ(data->GetWaveCount(part, stage), Data_Manager::kEndlessWaves);
      } else {
        EXPECT_GT(data->GetWaveCount(part, stage), 0);
      }
      EXPECT_GT(data->GetStageFristReward_Gold(part, stage), 0);
    }
  // A part or stage outside the tables gives 0, which callers can tell from kEndlessWaves.
  EXPECT_EQ(data->GetWaveCount(6, 0), 0);
  EXPECT_EQ(data->GetWaveCount(1, 15), 0);
}

// The card table the server seeds is the one data file; its values must make sense to units.
TEST_F(DataManagerTest, ShippedCardTableHasThirtyConsistentCards) {
  ASSERT_TRUE(data->SetData_Common_TowerInfo(ShippedCardTable()));
  ASSERT_EQ(data->TowerInfo_List.size(), 30u);
  std::set<int> types;
  std::set<std::string> names;  // the fallback name of a card whose text is missing
  for (int i = 0; i < 30; ++i) {
    const auto& card = *data->TowerInfo_List[i];
    EXPECT_EQ(card.Develop_Idx, i);
    // The grade is held twice, in the table and in the type code, and the two must agree.
    EXPECT_EQ(card.Grade, Data_Manager::GetTowerGrade(card.Type)) << card.TowerName;
    EXPECT_FALSE(card.TowerName.empty());
    EXPECT_GT(card.AttSpeed, 0.0f);
    types.insert(static_cast<int>(card.Type));
    names.insert(card.TowerName);
  }
  EXPECT_EQ(types.size(), 30u);
  EXPECT_EQ(names.size(), 30u);
  EXPECT_EQ(*types.rbegin(), 313);
  // Unit 01 fires its ability as a count of shots; unit 09 divides its interval by it.
  const auto* rapid = data->GetTower_Info(Tower_Type::Tower_1);
  const auto* speed = data->GetTower_Info(Tower_Type::Tower_9);
  ASSERT_TRUE(rapid && speed);
  for (int step = 0; step < 20; ++step) {
    // Step 0 is the base value alone; each further step adds one power and one level increment,
    // and the sum must stay whole.
    const float a = rapid->Ability_Base + rapid->Ability_Power * step + rapid->Ability_Level * step;
    EXPECT_EQ(a, std::floor(a));
    EXPECT_GT(speed->Ability_Base + speed->Ability_Power * step + speed->Ability_Level * step, 0);
  }
}

TEST_F(DataManagerTest, CardTableIsSortedAndBadRepliesKeepTheOldTable) {
  const json cards = json::parse(R"([
    {"Type": 100, "Develop_Idx": 6, "Grade": 1, "TowerName": "B", "Att_Base": 18, "Att_Level": 5},
    "not a card",
    {"Type": 0, "Develop_Idx": 0, "Grade": 0, "TowerName": "A", "Att_Base": 10.9},
    {"Type": 1, "Grade": 0}
  ])");
  ASSERT_TRUE(data->SetData_Common_TowerInfo(cards));
  // The text entry and the one with just a type and a grade are skipped without failing the load.
  // The other two are ordered by Develop_Idx, so A comes first though it is listed last of the
  // two.
  ASSERT_EQ(data->TowerInfo_List.size(), 2u);
  EXPECT_EQ(data->TowerInfo_List[0]->TowerName, "A");
  EXPECT_EQ(data->TowerInfo_List[0]->Att_Base, 10);  // truncated
  // Level 1 is the base, so level 3 adds two increments: 18 + 2 * 5 = 28.
  EXPECT_EQ(data->GetTowerAtt(Tower_Type::Tower_7, 3), 28);
  EXPECT_EQ(data->FindTowerDevelopIdx(Tower_Type::Tower_2), -1);
  EXPECT_EQ(data->GetTower_Info(Tower_Type::Tower_2), nullptr);
  EXPECT_EQ(data->GetTowerGrade_DVIdx(7), Card_Grade::END);
  EXPECT_EQ(data->GetTowerAtt(Tower_Type::Tower_2, 1), -1);

  // Not a list, an empty list, and a list without one usable card are each refused.
  for (const json& bad : {json::object(), json::array(), json::parse(R"([{"Type": 1}])")})
    EXPECT_FALSE(data->SetData_Common_TowerInfo(bad));
  EXPECT_EQ(data->TowerInfo_List.size(), 2u);
}

TEST_F(DataManagerTest, StageCountersAreReadByKey) {
  EXPECT_FALSE(data->GetStageRankDataCheck());
  EXPECT_EQ(data->GetStageRankClear(0, 0), 0);
  // The database returns a sparse list as an object keyed by index.
  ASSERT_TRUE(data->SetPart_RankData(json::parse(R"([
    {"Rank": {"3": {"Challenge": 7, "Clear": 4}, "14": {"Challenge": 2}}},
    {"Rank": [{"Challenge": 1, "Clear": 1}]},
    "damaged"
  ])")));
  // The damaged third part does not fail the load; its counters read as 0, as does a stage or
  // counter that is absent.
  EXPECT_TRUE(data->GetStageRankDataCheck());
  EXPECT_EQ(data->GetStageRankChallenge(0, 3), 7);
  EXPECT_EQ(data->GetStageRankClear(0, 3), 4);
  EXPECT_EQ(data->GetStageRankChallenge(0, 0), 0);
  EXPECT_EQ(data->GetStageRankChallenge(0, 14), 2);
  EXPECT_EQ(data->GetStageRankClear(1, 0), 1);
  EXPECT_EQ(data->GetStageRankClear(2, 5), 0);
  EXPECT_EQ(data->GetStageRankClear(3, 0), 0);  // not loaded
  EXPECT_FALSE(data->SetPart_RankData(json(5)));
  EXPECT_EQ(data->GetStageRankChallenge(0, 3), 7);
}

TEST_F(DataManagerTest, GuardianBonusNeverDropsAtTheLastLevel) {
  // Each entry equals its own index, so the results below show which index was read.
  data->Dic_GuardianHp = {{0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}};
  // With a single card the total is that card's bonus: level 14 reads index 13, and level 15 the
  // last index, 14.
  player->UserCard.assign(1, {0, 14, 0});
  EXPECT_EQ(data->Get_AddHp(), 13);
  player->UserCard[0].Level = 15;
  EXPECT_EQ(data->Get_AddHp(), 14);
  player->UserCard[0].Level = 0;  // not owned: counts like level 1
  EXPECT_EQ(data->Get_AddHp(), 0);
  player->UserCard.push_back({7, 3, 0});  // a grade outside the table is left out
  EXPECT_EQ(data->Get_AddHp(), 0);
  // This lookup uses the given number as the index itself, without taking one off: 14 gives the
  // last entry, and 15 lies past the end and gives 0.
  EXPECT_EQ(data->Get_AddHp_Value(Tower_Type::Tower_1, 14), 14);
  EXPECT_EQ(data->Get_AddHp_Value(Tower_Type::Tower_1, 15), 0);
  EXPECT_EQ(data->Get_AddHp_Value(Tower_Type::Tower_17, 2), 0);  // no legend column here
}

TEST(DataManagerFormat, ShortCountText) {
  // A unit begins just above its threshold, so 1000 stays plain and 1001 becomes 1.0K. Likewise
  // 1'000'000 is still written in K and 1'000'000'000 in M.
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                   {1000, "1000"},
                                                   {1001, "1.0K"},
                                                   {2500, "2.5K"},
                                                   {1'000'000, "1000.0K"},
                                                   {1'000'001, "1.0M"},
                                                   {100'000'000, "100.0M"},
                                                   {150'000'000, "150.0M"},
                                                   {1'000'000'000, "1000.0M"},
                                                   {1'500'000'000, "1.5B"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(Data_Manager::GetDataToKilo(count), text);
}

TEST(DataManagerFormat, GradeFromTheCodeAlone) {
  // The hundreds of the code decide the grade, whether or not a card has that code: 314 is above
  // the highest shipped type, 313, and still counts as legend.
  const std::pair<int, Card_Grade> cases[] = {{99, Card_Grade::Card_Normal},
                                              {100, Card_Grade::Card_Magic},
                                              {204, Card_Grade::Card_Unique},
                                              {313, Card_Grade::Card_Legend},
                                              {314, Card_Grade::Card_Legend}};
  for (const auto& [code, grade] : cases)
    EXPECT_EQ(Data_Manager::GetTowerGrade(static_cast<Tower_Type>(code)), grade) << code;
  EXPECT_EQ(Data_Manager::GetServerAppVersion(), "1.0");
}

// A damaged table is reported and the tables read before stay in use.
TEST_F(DataManagerTest, MalformedTableKeepsTheOldOne) {
  const auto root = std::filesystem::temp_directory_path() / "morvandel-data-tables";
  std::filesystem::create_directories(root / "tables");
  // The x stands where a number belongs. The temporary stream closes at the end of this statement,
  // so the file is complete before it is read.
  std::ofstream(root / "tables" / "UpgradeCount.csv") << "0,1,2,3\n1,2,x,4\n";
  // A copy, not a reference, so that the comparison at the end would notice a table changed by the
  // failed load.
  const auto before = data->Dic_UpgradeCount;
  const auto old_root = engine::Assets::Root();
  engine::Assets::SetRoot(root);
  EXPECT_FALSE(data->SetUpgradeCount());
  EXPECT_FALSE(data->SetGurdianAddHp());  // missing
  EXPECT_FALSE(data->SetStageData());
  // The asset root is shared state: left as it is, later reads would go to the folder removed
  // next.
  engine::Assets::SetRoot(old_root);
  std::filesystem::remove_all(root);
  EXPECT_EQ(data->Dic_UpgradeCount, before);
  EXPECT_EQ(data->GetWaveCount(1, 0), data->Part1_WaveCount.at(0));
}

}  // namespace
