// The shared reward popups in the lobby: every reward of a showing is credited once, whatever
// the player taps, and named as the vocabulary names it.
#include <gtest/gtest.h>

#include "../cards/CardsFixture.h"
#include "cards/BuyCard_Pop.h"
#include "cards/Card_Ids.h"
#include "cards/GetKey_Pop.h"
#include "cards/KeyInfo_Pop.h"
#include "economy/BannerScrollView.h"
#include "economy/Shortage_Pop.h"
#include "economy/rewards/DailyRewardPop.h"
#include "economy/rewards/DailyReward_Board.h"
#include "economy/rewards/DailyReward_Item.h"
#include "economy/rewards/DailyReward_Manager.h"
#include "economy/rewards/ProductTypeReward_Pop.h"
#include "economy/rewards/RewardItem_Direction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using Rewards = std::vector<ProductTypeRewardData>;

// Most tests start a showing through the hub and then call Next() on the popup in place of a tap.
// Rewards are {type, amount} pairs.
class RewardPopups : public CardsFixture {
 protected:
  void SetUp() override { Build(); }
  // Looked up through the hub at each call, so no pointer is kept between showings.
  ProductTypeReward_Pop& Pop() {
    return *hub->Popup(lobby_popup::kProductTypeReward)->GetComponent<ProductTypeReward_Pop>();
  }
  std::string Shown() { return Pop().Tx_Description->GetText(); }
};

TEST_F(RewardPopups, EveryRewardIsCreditedWhenTheShowingStartsAndShownOneATap) {
  player->Gold = 10;
  player->Energy = 45;  // above the cap of 30 from an earlier purchase
  // Reward type 20 is the card at index 6, as card types start at 14. It is emptied so that the
  // reward is the first copy.
  player->UserCard[6] = {};
  // Cleared first, so that a set flag later can only come from this showing.
  hub->Card_Noti_Off();
  int ended = 0;
  // The last argument decides whether the rewards are credited; with false they are only shown.
  hub->ProductTypeReward_Pop_On(
      Rewards{{0, 100}, {20, 3}, {20000, 5}}, [&] { ++ended; }, true);
  Frame();
  // All three at once: closing early loses nothing.
  EXPECT_EQ(player->Gold, 110);
  EXPECT_EQ(player->UserCard[6].Count, 3);
  // The first copies also raise the card from level 0, which makes it owned.
  EXPECT_GT(player->UserCard[6].Level, 0);
  // 45 is already over the cap of 30, so the 5 are not added and the surplus is not cut either.
  EXPECT_EQ(player->Energy, 45) << "an energy reward never lowers energy";
  EXPECT_TRUE(hub->Card_Noti) << "a card first owned now is new";
  EXPECT_TRUE(hub->PopupActive(lobby_popup::kProductTypeReward));
  // count is the index of the reward on show, so two taps lead from 0 to 2, the last of three.
  EXPECT_EQ(Pop().count, 0);
  Pop().Next();
  Pop().Next();
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Pop().count, 2);
  // A tap on the last reward ends the showing and runs the callback, exactly once.
  Pop().Next();
  EXPECT_EQ(ended, 1);
  Pop().Next();  // a tap on the closing popup changes nothing
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(player->Gold, 110);
  Frames(0.5);
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kProductTypeReward));
}

TEST_F(RewardPopups, ACardAlreadyHeldIsNotNewAndShowOnlyCreditsNothing) {
  // One copy is held already, so the reward makes 2 and sets no new-card flag.
  player->UserCard[6] = {1, 3, 1};
  hub->Card_Noti_Off();
  hub->ProductTypeReward_Pop_On(Rewards{{20, 1}}, nullptr, true);
  EXPECT_EQ(player->UserCard[6].Count, 2);
  EXPECT_FALSE(hub->Card_Noti);
  // Ends the first showing, so the next one does not have to wait behind it.
  Pop().Next();
  hub->ProductTypeReward_Pop_On(Rewards{{0, 500}}, nullptr, false);
  EXPECT_EQ(player->Gold, 0);
}

TEST_F(RewardPopups, NamesFollowTheVocabulary) {
  // The cases cover a random card, a named card, a key, the end marker, a pass and a number with
  // no name, which gives an empty string.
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
  // Records the order in which the callbacks run, not just how often.
  std::vector<int> ends;
  hub->ProductTypeReward_Pop_On(
      Rewards{{0, 1}}, [&] { ends.push_back(1); }, true);
  hub->ProductTypeReward_Pop_On(
      Rewards{{1, 2}}, [&] { ends.push_back(2); }, true);
  EXPECT_EQ(player->Dia, 2) << "credited when asked for, shown after the first";
  Pop().Next();
  EXPECT_EQ(ends, std::vector<int>{1});
  // The tap that ended the first showing also brought up the waiting one.
  EXPECT_EQ(Pop().Reward_Datas[0].type, 1);
  Pop().Next();
  EXPECT_EQ(ends, (std::vector<int>{1, 2}));
  // With nothing to show there is nothing to tap, so the callback has to run within the call;
  // otherwise the caller would wait forever.
  hub->ProductTypeReward_Pop_On(
      Rewards{}, [&] { ends.push_back(3); }, true);
  EXPECT_EQ(ends.back(), 3);
}

// Granting here (missions, star rewards): random cards become named cards of their grade.
TEST_F(RewardPopups, GrantedRandomCardsBecomeCardsOfTheirGrade) {
  // Type 13 is a random card of grade 3. It is replaced before the showing, so Reward_Datas
  // already holds the type of the card drawn.
  hub->ProductTypeReward_Grant_On(Rewards{{13, 2}, {0, 50}}, nullptr);
  ASSERT_EQ(Pop().Reward_Datas.size(), 2u);
  const auto card = CardOfReward(static_cast<Product_Type>(Pop().Reward_Datas[0].type));
  ASSERT_TRUE(card);
  // TowerInfo_List and UserCard share the same card index.
  EXPECT_EQ(int(data->TowerInfo_List[size_t(Number(*card))]->Grade), 3);
  // Both copies go to the one card drawn; there is no separate draw for each copy.
  EXPECT_EQ(player->UserCard[size_t(Number(*card))].Count, 2);
  EXPECT_EQ(player->Gold, 50);
}

TEST_F(RewardPopups, TheRowFliesInAndCanBeCollectedOnceFilled) {
  // Types and amounts are parallel lists: 100 gold, then 2 dia keys.
  hub->RewardItem_Direction_Pop_On({Product_Type::PRODUCT_GOLD, Product_Type::PRODUCT_DIAKEY},
                                   {100, 2});
  auto* row = hub->Popup(lobby_popup::kRewardDirection)->GetComponent<RewardItem_Direction>();
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->Ready());
  EXPECT_TRUE(row->Item_List[1]->object().ActiveSelf());
  // Slots beyond the two rewards stay hidden.
  EXPECT_FALSE(row->Item_List[2]->object().ActiveSelf());
  Frames(0.4);
  EXPECT_TRUE(row->Ready());
  EXPECT_EQ(row->Item_List[1]->Tx_Count->GetText(), "x2");
  EXPECT_EQ(player->Gold, 0) << "display only";
  row->Pop_Off();
  EXPECT_FALSE(hub->PopupActive(lobby_popup::kRewardDirection));
}

TEST_F(RewardPopups, TheKeyPopupsNameTheKeyAndListEveryKeyHeld) {
  // This 6 is not a reward type: as a reward, 6 is the human key, but here it names the fairy key.
  hub->GetKeyPop_On(6, 3);
  auto* got = hub->Popup(lobby_popup::kGetKey)->GetComponent<GetKey_Pop>();
  EXPECT_EQ(got->Tx_Key->GetText(), "You got Fairy Box Keys!");
  // All eight counts differ, so a text showing the wrong key is noticed. The popup's order is not
  // the record's: its first kessrin text shows the sixth value, its third text the fourth.
  player->BoxKey = {3, 1, 0, 2, 4, 5, 6, 7};
  hub->KeyInfo_Pop_On();
  auto* list = hub->Popup(lobby_popup::kKeyInfo)->GetComponent<KeyInfo_Pop>();
  EXPECT_EQ(list->premiumKey_Text[0]->GetText(), "x 3");
  EXPECT_EQ(list->kessrinsKey_Text[0]->GetText(), "x 5") << "animal first";
  EXPECT_EQ(list->kessrinsKey_Text[2]->GetText(), "x 2") << "then human, ghost";
  // The key shortage tells of keys, not of energy.
  hub->Shortage_Key_PopOn();
  auto* shortage = hub->Popup(lobby_popup::kShortage)->GetComponent<Shortage_Pop>();
  EXPECT_EQ(shortage->Tx_Title->GetText(), "Not Enough Keys");
}

// The login reward's pages: fifteen days with twelve taken show the second page first.
class DailyRewardBoards : public CardsFixture {
 protected:
  // Opens the lobby with an event of the given length and a record that has taken some of its
  // days. Event and record are set before Build, so the popup is made from them.
  DailyRewardPop& Open(int days, int taken, const char* last_taken) {
    auto& event = world.CreateObject("DailyReward_Manager").AddComponent<DailyReward_Manager>();
    // The type matches the record's DailyReward_Type below, and the end date is far enough off
    // that the event is still running.
    nlohmann::json config = {{"Type", 4}, {"Time", "12/31/2099 00:00:00"}};
    for (int i = 0; i < days; ++i) config["Reward"].push_back({{"Type", 0}, {"Amount", 100 + i}});
    event.DailyRewardDataInit(config);
    player->DailyReward_Type = 4;
    player->DailyReward_index = taken;
    player->DailyReward_Time = last_taken;
    Build();
    Frame();
    // The search includes inactive objects, so the popup is found whether or not it is open.
    for (engine::Object* root : world.Roots())
      if (auto* pop = root->GetComponentInChildren<DailyRewardPop>(true)) return *pop;
    ADD_FAILURE() << "no daily reward popup";
    return *static_cast<DailyRewardPop*>(nullptr);
  }
};

TEST_F(DailyRewardBoards, FifteenDaysMakeTwoBoardsAndTheTakenDaysLookTaken) {
  DailyRewardPop& pop = Open(15, 12, "01/01/2000 10:00:00");
  EXPECT_EQ(pop.DailyReward_Boards.size(), 2u);
  ASSERT_EQ(pop.DailyReward_Items.size(), 15u);
  // Twelve days taken are the indices 0 to 11, so index 12, day 13, is the next one due.
  EXPECT_TRUE(pop.DailyReward_Items[11]->Taken());
  EXPECT_FALSE(pop.DailyReward_Items[12]->Taken());
  EXPECT_EQ(pop.DailyReward_Items[12]->Tx_Day->GetText(), "Day 13");
  // A board holds ten days, which leaves 15 - 10 = 5 for the second.
  EXPECT_EQ(pop.DailyReward_Boards[1]->addCount, 5);
  EXPECT_FALSE(pop.firstCheck) << "a reward is due";
}

TEST_F(DailyRewardBoards, SevenDaysMakeOneBoardAndNothingIsDueOnceTheLastIsTaken) {
  DailyRewardPop& pop = Open(7, 7, "01/01/2000 10:00:00");
  EXPECT_EQ(pop.DailyReward_Boards.size(), 1u);
  EXPECT_TRUE(pop.DailyReward_Items[6]->Taken());
  // The last reward was taken on a long past date, yet nothing is due, because no day is left.
  EXPECT_TRUE(pop.firstCheck);
}

TEST_F(DailyRewardBoards, TheBoardsArePagesOfTheBannerPagerWhichTurnsBySwipeOnceOpen) {
  DailyRewardPop& pop = Open(15, 15, "01/01/2000 10:00:00");  // all taken: nothing due
  BannerScrollView* pager = pop.scrollView.Get();
  ASSERT_TRUE(pager);
  ASSERT_EQ(pager->Board_Items.size(), 2u);
  // The pager moves the boards themselves, not copies or wrappers.
  EXPECT_EQ(pager->Board_Items[0].Get(),
            pop.DailyReward_Boards[0]->object().GetComponent<engine::RectTransform>());
  ASSERT_EQ(pager->Dot_Items.size(), 2u);
  EXPECT_EQ(pager->SelectIndex, 1) << "the board of day 16 and on";
  EXPECT_FALSE(pager->TouchEnabled) << "no paging before the reward check";
  pop.OnPopup();
  Frames(0.6);
  EXPECT_TRUE(pager->TouchEnabled);
  const glm::vec2 at = Where("Pager");
  // Half the width is past the 30 % a page turn needs, and a swipe to the right goes back a page.
  Swipe(at, at + glm::vec2(pager->RectWidth * 0.5f, 0.0f));
  Frames(0.8);
  EXPECT_EQ(pager->SelectIndex, 0);
  EXPECT_NEAR(pager->content->GetComponent<engine::RectTransform>()->anchored_position.x, 0.0f,
              0.5f);
  EXPECT_EQ(pager->Dot_Items[0]->GetColor(), pager->dotSelectColor);
}

// The window hugs its board's rows: the time left sits just above the first row of days and the
// close button just under the last, inside the window and over none of them, whether its one
// board holds seven days in two rows or ten in three.
class DailyRewardWindow : public DailyRewardBoards, public testing::WithParamInterface<int> {};

TEST_P(DailyRewardWindow, HugsTheRowsOfItsBoard) {
  constexpr float kMaxBand = 100.0f;  // canvas pixels between the rows and the timer or button
  const int days = GetParam();
  DailyRewardPop& pop = Open(days, days, "01/01/2000 10:00:00");  // all taken: nothing due
  pop.OnPopup();
  Frames(0.6);
  struct Box {
    glm::vec2 lo, hi;
  };
  // Corner 0 is taken as the lower left and corner 2 as the upper right.
  const auto box = [](const engine::Object& o) {
    glm::vec2 corners[4];
    o.GetComponent<engine::RectTransform>()->CanvasCorners(corners);
    return Box{corners[0], corners[2]};
  };
  ASSERT_TRUE(pop.Popup && pop.Tx_Timer && pop.btn_end);
  const Box window = box(*pop.Popup), timer = box(pop.Tx_Timer->object());
  const Box close = box(pop.btn_end->object());
  // Starting values beyond any canvas position, so the first cell sets both.
  float top = -1e9f, bottom = 1e9f;
  ASSERT_EQ(pop.DailyReward_Items.size(), size_t(days));
  for (const auto& item : pop.DailyReward_Items) {
    const Box cell = box(item->object());
    EXPECT_GE(cell.lo.x, window.lo.x);
    EXPECT_LE(cell.hi.x, window.hi.x);
    // After the loop, top is the upper edge of the highest row and bottom the lower edge of the
    // lowest.
    top = std::max(top, cell.hi.y);
    bottom = std::min(bottom, cell.lo.y);
  }
  EXPECT_LE(timer.hi.y, window.hi.y);
  // The timer's lower edge must lie between 0 and 100 above the rows; the close button is held to
  // the same band below them.
  EXPECT_GE(timer.lo.y, top);
  EXPECT_LE(timer.lo.y - top, kMaxBand);
  EXPECT_GE(close.lo.y, window.lo.y);
  EXPECT_LE(close.hi.y, bottom);
  EXPECT_LE(bottom - close.hi.y, kMaxBand);
}

INSTANTIATE_TEST_SUITE_P(SevenAndTenDays, DailyRewardWindow, testing::Values(7, 10));

TEST(DailyRewardRule, DueOnAnotherDateWhileTheEventRunsAndADayIsLeft) {
  const auto at = [](const char* t) { return *core::ParseTimeText(t); };
  // Two minutes apart but across midnight: the date decides, not the hours gone by.
  EXPECT_TRUE(DailyReward_Manager::RewardDue("03/05/2026 23:59:00", at("03/06/2026 00:01:00"),
                                             false, 2, 7));
  EXPECT_TRUE(
      DailyReward_Manager::RewardDue("03/05/2026 10:00:00", at("04/05/2026 10:00:00"), false, 2, 7))
      << "the same day of another month is another day";
  // Almost 24 hours apart, yet on one date, so not due.
  EXPECT_FALSE(DailyReward_Manager::RewardDue("03/05/2026 00:00:01", at("03/05/2026 23:59:59"),
                                              false, 2, 7));
  // Here the event is over, which rules the reward out although the date is new and days are left.
  EXPECT_FALSE(
      DailyReward_Manager::RewardDue("03/05/2026 10:00:00", at("03/06/2026 10:00:00"), true, 2, 7));
  // All 7 of 7 days are taken.
  EXPECT_FALSE(DailyReward_Manager::RewardDue("03/05/2026 10:00:00", at("03/06/2026 10:00:00"),
                                              false, 7, 7));
}

TEST(BuyCardPieces, TheRowHasAsManyPiecesAsTheCountAllowsAndIsCentred) {
  // Up to ten copies get a piece each, 11 to 19 stay at ten pieces, and from 20 on there are
  // fifteen.
  const std::pair<int, int> counts[] = {{1, 1}, {9, 9}, {10, 10}, {19, 10}, {20, 15}, {100, 15}};
  for (const auto& [copies, pieces] : counts) EXPECT_EQ(BuyCard_Pop::PieceCount(copies), pieces);
  // Positions are measured from the middle, so the first and last piece mirror each other. The
  // gaps shrink as the row fills: 100 for two pieces, 50 for ten (450 / 9), about 31 for fifteen
  // (440 / 14).
  EXPECT_EQ(BuyCard_Pop::PieceX(0, 2), -50.0f);
  EXPECT_EQ(BuyCard_Pop::PieceX(1, 2), 50.0f);
  EXPECT_EQ(BuyCard_Pop::PieceX(0, 10), -225.0f);
  EXPECT_EQ(BuyCard_Pop::PieceX(9, 10), 225.0f);
  EXPECT_EQ(BuyCard_Pop::PieceX(14, 15), 220.0f);
}

}  // namespace
