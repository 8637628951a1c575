#include "cards/BoxOpen_Manager.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "../lobby/LobbyFixture.h"
#include "cards/Box_Ani.h"
#include "cards/Box_Result_Ctr.h"
#include "cards/Get_Card.h"
#include "engine/assets/Assets.h"
#include "platform/Preferences.h"

namespace {

using Cards = std::vector<RewardBoxManager::Reward_Cards>;

class BoxOpen_ManagerTest : public LobbyFixture {
 protected:
  void SetUp() override {
    data->SetData_Common_TowerInfo(nlohmann::json::parse(
        engine::Assets::ReadFile("tables/Tower_Info.json").value_or("[]"), nullptr, false));
    Build();
    screen = BoxOpen_Manager::inst.Get();
    ASSERT_TRUE(screen);
  }
  void Open(int box, int gold, int dia, Cards cards) {
    screen->SetBoxInfo(dia, gold, std::move(cards));
    screen->BoxActive_On(box);
    Frames(1.2);  // the box lands
  }
  BoxOpen_Manager* screen = nullptr;
};

TEST_F(BoxOpen_ManagerTest, ThreeCardsOpenOneATapThenTheSheetAndTheButton) {
  const int copies_before = player->UserCard[3].Count;
  Open(0, 0, 0, {{0, 2}, {3, 1}, {7, 4}});
  Box_Ani& box = *screen->BoxImage_List[0];
  std::vector<std::string> moves;
  for (int card = 0; card < 3; ++card) {
    screen->PiceOpen();
    moves.push_back(Box_Ani::StateName(box.Playing()));
    Frames(2.0);
    EXPECT_EQ(screen->OpenCount, card + 1);
  }
  EXPECT_EQ(moves, (std::vector<std::string>{"OPEN", "CONTINUE", "OPEN"}));
  EXPECT_EQ(player->UserCard[3].Count, copies_before);  // credited only with the sheet
  screen->PiceOpen();
  EXPECT_TRUE(screen->Result_Panel->ActiveSelf());
  EXPECT_FALSE(screen->isTouch);
  EXPECT_EQ(player->UserCard[3].Count, copies_before + 1);
  const Box_Result_Ctr& sheet = *screen->Result_Ctr;
  EXPECT_EQ(sheet.Open_Check, Box_Result_Ctr::TilesFor(3));
  EXPECT_TRUE(sheet.Open_Check[1] && sheet.Open_Check[2] && sheet.Open_Check[3]);
  Frames(1.4);
  EXPECT_FALSE(screen->Enter_Btn->ActiveSelf());
  Frames(0.2);
  EXPECT_TRUE(screen->Enter_Btn->ActiveSelf());
  EXPECT_EQ(sheet.GetCount, 3);
  screen->PiceOpen();  // taps on the sheet do nothing
  EXPECT_EQ(player->UserCard[3].Count, copies_before + 1);
}

// Each card's light leaves the box and is resting on the card's spot by the time the card shows.
TEST_F(BoxOpen_ManagerTest, TheShotGlidesFromTheBoxAndRestsWhereTheCardAppears) {
  Open(0, 0, 0, {{0, 2}, {3, 1}});
  screen->PiceOpen();
  ASSERT_TRUE(screen->Shot->ActiveSelf());
  EXPECT_NEAR(glm::distance(screen->Shot->Position(), screen->StartPos->Position()), 0.0f, 0.2f);
  Frames(BoxOpen_Manager::kShotArrive + 0.1);
  EXPECT_NEAR(glm::distance(screen->Shot->Position(), screen->EndPos->Position()), 0.0f, 1e-3f);
  Frames(BoxOpen_Manager::kShotSeconds);
  EXPECT_FALSE(screen->Shot->ActiveSelf());  // gone once the card is out
}

// The screen covers the lobby: a finger anywhere on it opens the next card, and nothing of the
// page behind it takes the press.
TEST_F(BoxOpen_ManagerTest, APressAnywhereOnTheScreenOpensTheNextCard) {
  Open(0, 0, 0, {{0, 2}, {3, 1}});
  for (const glm::vec2 at : {glm::vec2(0.0f, 500.0f), glm::vec2(-400.0f, -700.0f)}) {
    const int opened = screen->OpenCount;
    Tap(at);
    Frames(2.0);
    EXPECT_EQ(screen->OpenCount, opened + 1) << at.x << ", " << at.y;
  }
}

TEST_F(BoxOpen_ManagerTest, ATapCutsANormalRevealShortButNeverALegendOne) {
  Open(9, 0, 0, {{2, 3}, {20, 1}});
  screen->PiceOpen();
  Frames(0.2);  // the shot is still flying
  screen->PiceOpen();
  EXPECT_EQ(screen->OpenCount, 1);  // shown at once and counted once
  EXPECT_EQ(screen->GetCard->Playing(), Get_Card::kOpen);
  Frames(1.0);
  EXPECT_EQ(screen->OpenCount, 1);

  screen->PiceOpen();  // the legend card
  Frames(0.6);
  EXPECT_EQ(screen->GetCard->Playing(), Get_Card::kLegendOpen);
  screen->PiceOpen();
  EXPECT_EQ(screen->OpenCount, 1);
  Frames(3.0);
  EXPECT_EQ(screen->OpenCount, 2);
}

TEST_F(BoxOpen_ManagerTest, AnEmptyBoxGoesStraightToItsGoldWhichIsCreditedOnClose) {
  const int gold = player->Gold, dia = player->Dia;
  Open(10, 500, 0, {});
  screen->PiceOpen();
  EXPECT_TRUE(screen->Result_Panel->ActiveSelf());
  EXPECT_TRUE(screen->Result_Ctr->GoldObject->ActiveSelf());
  EXPECT_FALSE(screen->Result_Ctr->DiaObject->ActiveSelf());
  Frames(1.6);
  EXPECT_EQ(player->Gold, gold);
  screen->Pop_Off();
  EXPECT_EQ(player->Gold, gold + 500);
  EXPECT_EQ(player->Dia, dia);
  screen->Pop_Off();  // a second close credits nothing more
  EXPECT_EQ(player->Gold, gold + 500);
}

// The deck tab's mark is judged on the copies held before the box: a card first owned now
// lights it, copies that still fall short of a level-up do not.
TEST_F(BoxOpen_ManagerTest, TheDeckMarkWeighsTheCopiesHeldBeforeTheBox) {
  platform::Preferences& prefs = platform::Preferences::Instance();
  auto open_all = [&](Cards cards) {
    prefs.SetBool("Card_Noti", false);
    Open(0, 0, 0, std::move(cards));
    for (int tap = 0; tap < 6 && !screen->Result_Panel->ActiveSelf(); ++tap) {
      screen->PiceOpen();
      Frames(2.0);
    }
    ASSERT_TRUE(screen->Result_Panel->ActiveSelf());
    screen->Pop_Off();
    Frames(1.0);
  };
  ASSERT_EQ(player->UserCard[20].Level, 0);
  open_all({{20, 1}});
  EXPECT_TRUE(prefs.GetBool("Card_Noti")) << "a new card";

  player->UserCard[3].Count = 0;
  int need = 0;
  while (!player->isUpgradeCard(3, need)) ++need;
  ASSERT_GE(need, 2);
  player->UserCard[3].Count = need - 2;
  open_all({{3, 1}});
  EXPECT_FALSE(prefs.GetBool("Card_Noti")) << "one copy short of a level-up";
  open_all({{3, 1}});
  EXPECT_TRUE(prefs.GetBool("Card_Noti")) << "enough copies for a level-up";
}

// The game builds the lobby as a scene, again after every battle; the box screen is built
// hidden, and a box bought before it was ever shown must still find it to open.
class BoxScreenInAScene : public LobbyFixture {};

TEST_F(BoxScreenInAScene, EveryLobbyBuiltAsASceneFindsItsHiddenBoxScreen) {
  world.SetSceneList(
      {[](engine::World& w) { BuildLobby(w, {.battle_scene = [](int) { return -1; }}); }});
  for (int start = 0; start < 2; ++start) {
    world.LoadScene(0);
    Frame();
    ASSERT_TRUE(Main_Manager::inst) << "start " << start;
    ASSERT_TRUE(BoxOpen_Manager::inst) << "start " << start;
    EXPECT_EQ(&BoxOpen_Manager::inst->object(), Main_Manager::inst->Popup(lobby_popup::kBoxOpen));
  }
}

// The service stored the box before the screen showed it: a lobby rebuilt while the screen
// still plays (a scene change, a reload) leaves the copy in memory with the box's cards, gold
// and dia all the same, and once only.
TEST_F(BoxScreenInAScene, ALobbyRebuiltUnderAnOpenBoxStillHandsOverWhatItGave) {
  world.DontDestroyOnLoad(player->object());
  world.SetSceneList(
      {[](engine::World& w) { BuildLobby(w, {.battle_scene = [](int) { return -1; }}); }});
  world.LoadScene(0);
  Frame();
  ASSERT_TRUE(BoxOpen_Manager::inst);
  const int gold = player->Gold, dia = player->Dia;
  const int first = player->UserCard[0].Count, second = player->UserCard[3].Count;
  BoxOpen_Manager::inst->SetBoxInfo(40, 700, {{0, 2}, {3, 5}});
  BoxOpen_Manager::inst->BoxActive_On(0);
  Frames(1.2);
  BoxOpen_Manager::inst->PiceOpen();  // one card shown, the sheet not yet
  Frames(2.0);
  world.LoadScene(0);
  Frame();
  EXPECT_EQ(player->UserCard[0].Count, first + 2);
  EXPECT_EQ(player->UserCard[3].Count, second + 5);
  EXPECT_EQ(player->Gold, gold + 700);
  EXPECT_EQ(player->Dia, dia + 40);
  world.LoadScene(0);
  Frame();
  EXPECT_EQ(player->UserCard[3].Count, second + 5);
  EXPECT_EQ(player->Gold, gold + 700);
}

TEST(Box_Result_Ctr, TilesForEachCountOfCards) {
  const auto on = [](int n) {
    std::vector<int> tiles;
    const auto used = Box_Result_Ctr::TilesFor(n);
    for (int t = 0; t < Box_Result_Ctr::kTiles; ++t)
      if (used[size_t(t)]) tiles.push_back(t);
    return tiles;
  };
  EXPECT_EQ(on(1), std::vector<int>{});  // the single large tile instead
  EXPECT_EQ(on(2), (std::vector<int>{1, 3}));
  EXPECT_EQ(on(4), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(on(5), (std::vector<int>{1, 2, 3, 6, 7}));
  EXPECT_EQ(on(7), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(on(11), std::vector<int>{});
  EXPECT_EQ(Box_Result_Ctr::Amount(0.6f), "0");
  EXPECT_EQ(Box_Result_Ctr::Amount(1500.0f), "1,500");
}

}  // namespace
