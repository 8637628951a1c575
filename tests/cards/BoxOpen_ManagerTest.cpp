#include "cards/BoxOpen_Manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../lobby/LobbyFixture.h"
#include "cards/Box_Ani.h"
#include "cards/Box_Result_Ctr.h"
#include "cards/Get_Card.h"
#include "engine/assets/Assets.h"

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
