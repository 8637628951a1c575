// The shared reward popups in the lobby: every reward of a showing is credited once, whatever
// the player taps, and named as the vocabulary names it.
#include <gtest/gtest.h>

#include "../cards/CardsFixture.h"
#include "cards/Card_Ids.h"
#include "economy/rewards/ProductTypeReward_Pop.h"
#include "economy/rewards/RewardItem_Direction.h"
#include "engine/ui/Text.h"

namespace {

using Rewards = std::vector<ProductTypeRewardData>;

class RewardPopups : public CardsFixture {
 protected:
  void SetUp() override { Build(); }
  ProductTypeReward_Pop& Pop() {
    return *hub->Popup(lobby_popup::kProductTypeReward)->GetComponent<ProductTypeReward_Pop>();
  }
  std::string Shown() { return Pop().Tx_Description->GetText(); }
};

TEST_F(RewardPopups, EveryRewardIsCreditedWhenTheShowingStartsAndShownOneATap) {
  player->Gold = 10;
  player->Energy = 45;  // above the cap of 30 from an earlier purchase
  player->UserCard[6] = {};
  hub->Card_Noti_Off();
  int ended = 0;
  hub->ProductTypeReward_Pop_On(
      Rewards{{0, 100}, {20, 3}, {20000, 5}}, [&] { ++ended; }, true);
  Frame();
  // All three at once: closing early loses nothing.
  EXPECT_EQ(player->Gold, 110);
  EXPECT_EQ(player->UserCard[6].Count, 3);
  EXPECT_GT(player->UserCard[6].Level, 0);
  EXPECT_EQ(player->Energy, 45) << "an energy reward never lowers energy";
  EXPECT_TRUE(hub->Card_Noti) << "a card first owned now is new";
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kProductTypeReward));
  EXPECT_EQ(Pop().count, 0);
  Pop().Next();
  Pop().Next();
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Pop().count, 2);
  Pop().Next();
  EXPECT_EQ(ended, 1);
  Pop().Next();  // a tap on the closing popup changes nothing
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(player->Gold, 110);
  Frames(0.5);
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kProductTypeReward));
}

TEST_F(RewardPopups, ACardAlreadyHeldIsNotNewAndShowOnlyCreditsNothing) {
  player->UserCard[6] = {1, 3, 1};
  hub->Card_Noti_Off();
  hub->ProductTypeReward_Pop_On(Rewards{{20, 1}}, nullptr, true);
  EXPECT_EQ(player->UserCard[6].Count, 2);
  EXPECT_FALSE(hub->Card_Noti);
  Pop().Next();
  hub->ProductTypeReward_Pop_On(Rewards{{0, 500}}, nullptr, false);
  EXPECT_EQ(player->Gold, 0);
}

TEST_F(RewardPopups, NamesFollowTheVocabulary) {
  const struct {
    int type;
    std::string name;
  } cases[] = {{12, "Random Kessrin card"}, {20, "Kessrin card"},       {5, "Ghost Box Key"},
               {100, "ERROR_TYPE_END"},     {1001, "Premium VIP Pass"}, {77, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(ProductTypeToName(c.type), c.name) << c.type;
  }
  hub->ProductTypeReward_Pop_On(Rewards{{100, 1}}, nullptr, true);
  EXPECT_EQ(Shown(), "ERROR_TYPE_END received!");
  EXPECT_EQ(Pop().Tx_Amount->GetText(), "x1");
}

TEST_F(RewardPopups, ALaterShowingWaitsAndAnEmptyOneEndsAtOnce) {
  std::vector<int> ends;
  hub->ProductTypeReward_Pop_On(
      Rewards{{0, 1}}, [&] { ends.push_back(1); }, true);
  hub->ProductTypeReward_Pop_On(
      Rewards{{1, 2}}, [&] { ends.push_back(2); }, true);
  EXPECT_EQ(player->Dia, 2) << "credited when asked for, shown after the first";
  Pop().Next();
  EXPECT_EQ(ends, std::vector<int>{1});
  EXPECT_EQ(Pop().Reward_Datas[0].type, 1);
  Pop().Next();
  EXPECT_EQ(ends, (std::vector<int>{1, 2}));
  hub->ProductTypeReward_Pop_On(
      Rewards{}, [&] { ends.push_back(3); }, true);
  EXPECT_EQ(ends.back(), 3);
}

// Granting here (missions, star rewards): random cards become named cards of their grade.
TEST_F(RewardPopups, GrantedRandomCardsBecomeCardsOfTheirGrade) {
  hub->ProductTypeReward_Grant_On(Rewards{{13, 2}, {0, 50}}, nullptr);
  ASSERT_EQ(Pop().Reward_Datas.size(), 2u);
  const auto card = CardOfReward(static_cast<Product_Type>(Pop().Reward_Datas[0].type));
  ASSERT_TRUE(card);
  EXPECT_EQ(int(data->TowerInfo_List[size_t(Number(*card))]->Grade), 3);
  EXPECT_EQ(player->UserCard[size_t(Number(*card))].Count, 2);
  EXPECT_EQ(player->Gold, 50);
}

TEST_F(RewardPopups, TheRowFliesInAndCanBeCollectedOnceFilled) {
  hub->RewardItem_Direction_Pop_On({Product_Type::PRODUCT_GOLD, Product_Type::PRODUCT_DIAKEY},
                                   {100, 2});
  auto* row = hub->Popup(lobby_popup::kRewardDirection)->GetComponent<RewardItem_Direction>();
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->Ready());
  EXPECT_TRUE(row->Item_List[1]->object().ActiveSelf());
  EXPECT_FALSE(row->Item_List[2]->object().ActiveSelf());
  Frames(0.4);
  EXPECT_TRUE(row->Ready());
  EXPECT_EQ(row->Item_List[1]->Tx_Count->GetText(), "x2");
  EXPECT_EQ(player->Gold, 0) << "display only";
  row->Pop_Off();
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kRewardDirection));
}

}  // namespace
