// The lesson's quests: the script's quest starts with the start buff in wave 1, the level
// follows the summons, the rewards are fixed, and the sparkles wait for the quest step.
#include "battle/board/Tile.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tile_Zone.h"
#include "battle/flow/Goal.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "tutorial/TutorialDataManager.h"
#include "tutorial/TutorialQuast_Manager.h"
#include "tutorial/Tutorial_Fixture.h"

namespace {

// Drives the quest manager inside the running lesson scene, first by real taps up to the start
// buff, then by raising the director's events and setting its fields directly. Each test passes
// the comic and takes the start buff first, because no quest is selected before that. Where a test
// needs a fixed quest, Restart pins it and Summons feeds it by raising the tower-creation event,
// without tapping the summon button. Results are read back from the manager's fields, the board's
// tiles, the goal's life and the reward popup.
class TutorialQuestTest : public Tutorial_Fixture {
 protected:
  TutorialQuast_Manager& Quests() {
    // The shared instance is reached through the base class, so the cast also checks that the
    // lesson scene installed its own quest manager.
    auto* quests = dynamic_cast<TutorialQuast_Manager*>(Quast_Manager::inst.Get());
    EXPECT_NE(quests, nullptr);
    return *quests;
  }
  int TilesOf(Tile_Type type) const {
    int count = 0;
    for (const auto& zone : director->Tile_Ctr->TileZone_List)
      for (const auto& tile : zone->Tile_List) count += tile->Tile_Type == type;
    return count;
  }
  // A fresh series whose wave-1 quest is `quest` of the script.
  void Restart(int quest) {
    // The index goes in first, so that the series begun by the next two calls takes its quest from
    // it.
    TutorialDataManager::inst->questIndex = quest;
    Quests().Init();
    Quests().Start_Quest();
  }
  void Summons(int n) {
    for (int i = 0; i < n; ++i) director->Ac_TowerCreate.Raise();
  }
};

TEST_F(TutorialQuestTest, TheScriptsQuestStartsWithTheStartBuffAndTheLevelFollowsTheSummons) {
  PassComic();
  EXPECT_EQ(Quests().Select_Quest, -1);
  TakeStartBuff();
  // Every card but one lacks a 1-star unit: the script's quest 0 asks for all five.
  TutorialQuast_Manager& quests = Quests();
  EXPECT_TRUE(director->Quest_UI->ActiveSelf());
  EXPECT_EQ(quests.Select_Quest, TutorialDataManager::inst->questIndex);
  EXPECT_EQ(quests.Goal_Count, 5);
  EXPECT_EQ(quests.Current_Count, 0);
  EXPECT_EQ(quests.Tx_QuestCount->GetText(), "( 0 / 5 )");
  EXPECT_EQ(quests.Select_Reward, TutorialQuast_Manager::kRewardSpeed);

  struct Case {
    int summons;
    Quest_Level level;
  };
  // The cases sit on both sides of each threshold: 19 summons are still easy, 20 are already
  // normal, 49 still normal and 50 hard.
  for (const Case& c : {Case{19, Quest_Level::LV_EASY}, Case{20, Quest_Level::LV_NORMAL},
                        Case{49, Quest_Level::LV_NORMAL}, Case{50, Quest_Level::LV_HARD}}) {
    director->CreateCount = c.summons;
    quests.Init();
    quests.Start_Quest();
    EXPECT_EQ(quests.Quest_Lv, c.level) << c.summons;
    // Quests are numbered in blocks of kPerLevel, one block per level, so integer division of the
    // quest's number gives its level.
    EXPECT_EQ(quests.Select_Quest / Quast_Manager::kPerLevel, static_cast<int>(c.level));
  }
}

TEST_F(TutorialQuestTest, RewardsAreASpeedTileARangeTileThenLifeAndTheFifthClearEndsTheSeries) {
  PassComic();
  TakeStartBuff();
  Restart(1);  // eight summons
  TutorialQuast_Manager& quests = Quests();
  ASSERT_EQ(quests.Goal_Count, 8);
  // Counted beforehand because the check is for exactly one more tile, whatever the board already
  // holds.
  const int speed = TilesOf(Tile_Type::Tile_SpeedBuff);
  const int range = TilesOf(Tile_Type::Tile_RangeBuff);
  Summons(7);
  EXPECT_EQ(quests.Clear_Count, 0);
  EXPECT_EQ(quests.Tx_QuestCount->GetText(), "( 7 / 8 )");
  Summons(1);
  EXPECT_EQ(quests.Clear_Count, 1);
  EXPECT_EQ(TilesOf(Tile_Type::Tile_SpeedBuff), speed + 1);
  EXPECT_TRUE(Popup(TutorialManager::kPopReward).ActiveSelf());
  EXPECT_EQ(quests.Select_Reward, TutorialQuast_Manager::kRewardRange);
  // The next quest is running as soon as the last one clears, again with eight summons as its
  // goal.
  Summons(8);
  EXPECT_EQ(TilesOf(Tile_Type::Tile_RangeBuff), range + 1);
  EXPECT_EQ(quests.Reward_Index[0], TutorialQuast_Manager::kRewardSpeed);
  EXPECT_EQ(quests.Reward_Index[1], TutorialQuast_Manager::kRewardRange);

  Goal& goal = *director->Goal;
  for (int clear = 3; clear <= 5; ++clear) {
    // Halving the life leaves room for a gain, which a goal at full life might not show.
    goal.Goal_Life = goal.Max_Life / 2;
    const int before = goal.Goal_Life;
    Summons(8);
    EXPECT_EQ(quests.Clear_Count, clear);
    // Clears count from 1 and reward slots from 0, so the third clear is found in slot 2.
    EXPECT_EQ(quests.Reward_Index[static_cast<size_t>(clear - 1)],
              TutorialQuast_Manager::kRewardLife);
    EXPECT_GT(goal.Goal_Life, before) << clear;
  }
  EXPECT_EQ(quests.Tx_QuestCount->GetText(), "Clear");
  EXPECT_EQ(quests.Select_Quest, -1);
  // Twenty summons would be enough for two more quests of eight, so a series that was still
  // running would move the count past 5.
  Summons(20);
  EXPECT_EQ(quests.Clear_Count, 5);
  EXPECT_EQ(quests.Tx_QuestCount->GetText(), "Clear");
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TutorialQuestTest, TheWaveOnePowerQuestIsAboutTheStartBuffsCard) {
  PassComic();
  TakeStartBuff();
  Restart(9);
  TutorialQuast_Manager& quests = Quests();
  ASSERT_EQ(quests.Select_Quest, 9);
  EXPECT_EQ(quests.Goal_Count, 3);
  EXPECT_EQ(quests.Goal_Index, TutorialDataManager::kStartBuffSlot);
  director->Deck_Power[0] = 3;  // another card's power-up leaves it running
  director->Ac_TowerUpgrade.Raise();
  EXPECT_EQ(quests.Clear_Count, 0);
  // The event carries no card, so the new power must be in the deck before it is raised; 3 meets
  // the goal of 3.
  director->Deck_Power[TutorialDataManager::kStartBuffSlot] = 3;
  director->Ac_TowerUpgrade.Raise();
  EXPECT_EQ(quests.Clear_Count, 1);
}

TEST_F(TutorialQuestTest, AClearSparklesOnlyOnceTheLessonHasExplainedQuests) {
  PassComic();
  TakeStartBuff();
  TutorialQuast_Manager& quests = Quests();
  Restart(1);
  Summons(8);
  ASSERT_EQ(quests.Clear_Count, 1);
  EXPECT_FALSE(quests.Ps_Complete->IsEmitting());
  // Setting the step directly skips the lesson's flow in between, so the step is what differs
  // between the two clears.
  director->t_Step = StepOf(TutorialStep::PlayWave3Ready);
  Summons(8);
  ASSERT_EQ(quests.Clear_Count, 2);
  EXPECT_TRUE(quests.Ps_Complete->IsEmitting());
}

}  // namespace
