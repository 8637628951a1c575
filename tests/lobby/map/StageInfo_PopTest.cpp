/*
 * Drives the stage popup through a small lobby world and checks what it shows and when it lets a
 * battle start. Data flows one way: a test changes the shared player and stage data, SetStageinfo
 * draws the popup from it, and PlayGame either spends energy and begins a scene change or refuses.
 * The outcome is read from the player's energy, the loading panel, the toast and the energy popup.
 */
#include "lobby/map/StageInfo_Pop.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "app/scenes/SceneList.h"
#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Music_Fixture.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/LoadingPop_View.h"
#include "lobby/Main_Manager.h"
#include "lobby/SystemMessege_Pop.h"
#include "lobby/map/MonsterData_Manager.h"
#include "lobby/map/StageInfo_Pop_View.h"
#include "platform/Preferences.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A lobby with its hub, the profile of a player who holds stage 1-3 open, and the popup built
// as the lobby builds it.
class StageInfo_PopTest : public ::testing::Test {
 protected:
  // One test also calls this again between its cases, so it has to rebuild everything from
  // nothing, saved preferences included.
  void SetUp() override {
    platform::Preferences::Instance().DeleteAll();
    world = std::make_unique<engine::World>(clock, 1);
    std::vector<engine::SceneBuilder> scenes;
    // A scene's number is its place in this list, so the order has to agree with kLobbyScene and
    // StoryBattleScene.
    for (const char* name : {"Title", "Lobby", "Tutorial", "Battle_1"})
      scenes.push_back([name](engine::World& w) { w.CreateObject(name); });
    world->SetSceneList(std::move(scenes));
    BuildLanguageManager(*world);
    // The language is fixed because the tests compare whole texts such as "TOTAL WAVE : INFINITE".
    LanguageManager::Instance()->ChangeLanguage(0);
    BuildLoadingOverlay(*world, {.tip_count = 24, .pattern_count = 4, .store_page = ""});
    engine::Object& managers = world->CreateObject("Managers");
    managers.AddComponent<Data_Manager>();
    managers.AddComponent<Player_Manager>();
    managers.AddComponent<MonsterData_Manager>();
    // The managers must outlive the scene loads, both the one just below and the one that a test's
    // battle causes. The lobby objects have no such mark and are therefore created after the load.
    world->DontDestroyOnLoad(managers);
    world->LoadScene(kLobbyScene);
    world->Tick(kFrame);
    engine::Object& lobby = world->CreateObject("Lobby");
    hub = &lobby.AddComponent<Main_Manager>();
    energy_pop = &world->CreateObject("Energy_Pop", &lobby);
    // Hidden at first, so finding it active later shows that PlayGame opened it.
    energy_pop->SetActive(false);
    hub->PopUp_List[lobby_popup::kEnergy] = energy_pop;
    engine::Object& canvas = world->CreateObject("Canvas", &lobby);
    engine::Canvas::Add(canvas);
    info = &BuildStageInfoPop(canvas);
    info->BattleScene = StoryBattleScene;
    world->Tick(kFrame);

    Player_Manager& player = *Player_Manager::inst;
    player.SetDefaultInfo();
    // Stars are indexed from 0 but Select_Stage counts from 1: stages 1 and 2 get three stars and
    // one, and the selected stage 3 has none.
    player.Stage_Star[0].Stars[0] = 3;
    player.Stage_Star[0].Stars[1] = 1;
    player.Energy = 20;
    Data_Manager::inst->Select_Part = 1;
    Data_Manager::inst->Select_Stage = 3;
  }
  void TearDown() override { world.reset(); }

  Player_Manager& player() { return *Player_Manager::inst; }
  // The panel goes up as soon as a change begins, before ActiveScene moves, so a refusal can be
  // checked without ticking the world.
  bool SceneChangeStarted() { return LoadingPop::inst->LoadingPanel->ActiveSelf(); }
  std::string Toast() {
    auto* toast = LoadingPop::inst->SystemMsg_Pop->GetComponent<SystemMessege_Pop>();
    return LoadingPop::inst->SystemMsg_Pop->ActiveSelf() ? toast->Tx_Messege.text : "";
  }
  std::string Word(const char* key) { return LanguageManager::Instance()->translate(key); }
  // Puts the first banned card of stage 1-3 in slot 2 of deck 1.
  void BanDeckOne() { player().Deck_1[2] = hub->Tables.BannedCards(1, 3).first; }

  // Declared before the world that is built on it, so it is destroyed after it.
  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  Main_Manager* hub = nullptr;
  engine::Object* energy_pop = nullptr;
  StageInfo_Pop* info = nullptr;
};

TEST_F(StageInfo_PopTest, PlaySpendsFiveEnergyAndLoadsThePartsBattle) {
  // Exactly the price of a play, so the lowest amount that must still be accepted.
  player().Energy = 5;
  info->SetStageinfo(true);
  info->PlayGame();
  EXPECT_EQ(player().Energy, 0);
  EXPECT_TRUE(SceneChangeStarted());
  // Ticks for at most 15 seconds of game time; if the battle never loads, the loop ends and the
  // check below fails.
  for (int i = 0; i < 60 * 15 && world->ActiveScene() != StoryBattleScene(1); ++i)
    world->Tick(kFrame);
  EXPECT_EQ(world->ActiveScene(), StoryBattleScene(1));
}

TEST_F(StageInfo_PopTest, TheBattlesMusicIsRenderedWhileItLoadsAndStartsOnItsFirstFrame) {
  if (!engine::AudioDevice::Instance().Available()) GTEST_SKIP() << "no sound device";
  BGM_Manager& music = music_fixture::AddMusicPlayer(*world, {5});  // part 1's battle music
  player().SelectPart = 1;

  info->SetStageinfo(true);
  info->PlayGame();
  // Waits for the loading panel to go as well, since the scene becomes active while the panel
  // still covers it.
  for (int i = 0;
       i < 60 * 15 && (world->ActiveScene() != StoryBattleScene(1) || SceneChangeStarted()); ++i)
    world->Tick(kFrame);
  ASSERT_EQ(world->ActiveScene(), StoryBattleScene(1));
  ASSERT_FALSE(SceneChangeStarted());
  // Asked before anything plays the clip, so the render can only have happened during the load.
  EXPECT_TRUE(music_fixture::RenderedInTime(*music.Clip_List[5]));

  // The battle's first frame starts its music: heard at once, not waiting for a render.
  music.Play_Part1_BGM();
  EXPECT_TRUE(music_fixture::HeardAtOnce(music));
}

TEST_F(StageInfo_PopTest, PlayRefusesLockedStagesBannedCardsAndLowEnergyInThatOrder) {
  struct Case {
    const char* name;
    bool open;
    bool banned;
    int energy;
    std::string toast;
    bool energy_pop;
  };
  // Each row also breaks the rules checked after its own, which is what proves the order. The
  // locked stage has a banned card and no energy, yet shows neither message; the banned deck has
  // no energy, yet only the toast appears. The last row is one short of the price of five.
  const Case cases[] = {
      {"locked", false, true, 0, "", false},
      {"banned before energy", true, true, 0, Word("Ban_Kessrin_Ex"), false},
      {"four energy", true, false, 4, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old world goes first: SetUp alone would build the new one while the old still lived, and
    // both would share the static instances.
    TearDown();
    SetUp();
    if (c.banned) BanDeckOne();
    player().Energy = c.energy;
    info->SetStageinfo(c.open);
    info->PlayGame();
    EXPECT_EQ(player().Energy, c.energy);
    EXPECT_FALSE(SceneChangeStarted());
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(energy_pop->ActiveSelf(), c.energy_pop);
  }
}

TEST_F(StageInfo_PopTest, ChangingToACleanDeckInThePopupAllowsPlay) {
  BanDeckOne();
  info->SetStageinfo(true);
  info->PlayGame();
  EXPECT_FALSE(SceneChangeStarted());
  info->ChangeDeck(1);  // deck 2 is the starter deck
  EXPECT_EQ(player().SelectDeck, 1);
  info->PlayGame();
  EXPECT_TRUE(SceneChangeStarted());
  // 20 less one price of 5: the refused first try cost nothing.
  EXPECT_EQ(player().Energy, 15);
}

TEST_F(StageInfo_PopTest, TheStageIsDescribedFromItsDataAndTheStatistics) {
  // The outer list is by part and "Rank" by stage, both from 0. Stage 3 is the third entry, 3
  // clears of 4 tries, hence 75.0%; the neighbouring 2 of 9 would expose an index that is off by
  // one.
  nlohmann::json ranks = nlohmann::json::array();
  ranks.push_back({{"Rank",
                    {{{"Challenge", 0}, {"Clear", 0}},
                     {{"Challenge", 9}, {"Clear", 2}},
                     {{"Challenge", 4}, {"Clear", 3}}}}});
  Data_Manager::inst->SetPart_RankData(ranks);
  info->SetStageinfo(true);
  EXPECT_EQ(info->Tx_Name->GetText(), "STAGE 1 - 3");
  EXPECT_EQ(info->Tx_RankClearPercent->GetText(), "75.0%");
  EXPECT_TRUE(info->Gold_And_Dia->ActiveSelf());  // stage 3 holds no star yet
  EXPECT_FALSE(info->Gold_Normal->ActiveSelf());
  EXPECT_FALSE(info->Hide->ActiveSelf());
  const auto [first, second] = hub->Tables.BannedCards(1, 3);
  EXPECT_EQ(info->Ben_Card_1_Idx, first);
  EXPECT_EQ(info->Ben_Card_2_Idx, second);

  // With zero tries the percentage has nothing to divide by and must read 0.0%, and a wave count
  // of 0 stands for an endless stage. The popup takes up the new selection when SetStageinfo is
  // called again.
  Data_Manager::inst->Select_Stage = 1;  // three stars, no plays recorded
  Data_Manager::inst->Part1_WaveCount[0] = 0;
  info->SetStageinfo(true);
  EXPECT_EQ(info->Tx_RankClearPercent->GetText(), "0.0%");
  EXPECT_EQ(info->Tx_Wave->GetText(), "TOTAL WAVE : INFINITE");
  EXPECT_FALSE(info->Gold_And_Dia->ActiveSelf());
  EXPECT_TRUE(info->Gold_Normal->ActiveSelf());
  EXPECT_EQ(info->Tx_Reward_Title->GetText(), Word("Repeat_Reward"));
}

}  // namespace
