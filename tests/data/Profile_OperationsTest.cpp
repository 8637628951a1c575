/*
 * Exercises the operations that change a loaded profile: spending, energy, keys, cards, decks,
 * stars and the name. An operation can show itself in three places, namely the value in memory,
 * the event raised through the data hub and the request made to the save recorder, and the tests
 * check these separately because they can differ. The cap on energy is 30 throughout, since the
 * fixture's new account has no VIP.
 */
#include <gtest/gtest.h>

#include "core/records/UserRecord.h"
#include "tests/data/Profile_Fixture.h"

namespace {

using Calls = std::vector<std::string>;

class ProfileOperationsTest : public ProfileTest {
 protected:
  // Counts the events of the wallet and remembers the last amount.
  struct Listener final : engine::Component {
    int gold = 0, energy_events = 0, energy = 0, keys = 0;
  };
  // The base set-up has to run first: it creates the world and the data hub used here.
  void SetUp() override {
    ProfileTest::SetUp();
    listener = &world->CreateObject("Listener").AddComponent<Listener>();
    data->AC_Gold.Subscribe(listener,
                            std::function<void(int)>([this](int a) { listener->gold = a; }));
    data->AC_Energy.Subscribe(listener, std::function<void(int)>([this](int a) {
                                ++listener->energy_events;
                                listener->energy = a;
                              }));
    data->AC_Key.Subscribe(listener, std::function<void(int)>([this](int) { ++listener->keys; }));
  }
  Listener* listener = nullptr;
};

TEST_F(ProfileOperationsTest, SpendingClampsAtZeroButStillSavesTheAskedAmount) {
  player->Gold = 300;
  player->AddGold(-500);
  EXPECT_EQ(player->Gold, 0);
  EXPECT_EQ(saves->calls, (Calls{"Gold", "CollectionGold -500"}));
  // The event carries the change asked for, -500, not the new balance or the 300 really taken.
  EXPECT_EQ(listener->gold, -500);
  saves->calls.clear();
  player->AddDia_Local(7);
  EXPECT_EQ(player->Dia, 7);
  // The local variant asks only for the collected amount to be saved; unlike AddGold, it makes no
  // request for the balance itself.
  EXPECT_EQ(saves->calls, (Calls{"CollectionDia 7"}));
  EXPECT_TRUE(player->CheckDia(7));
  EXPECT_FALSE(player->CheckDia(8));
}

TEST_F(ProfileOperationsTest, EnergyRulesAtTheCap) {
  enum class Op { kCapped, kLimit, kNoLimit };
  struct Case {
    int start;
    Op op;
    int amount, expected, events;
  };
  // From 28, a gain of 5 stops at 30 when capped, but reaches 33 with the other two.
  // AddEnergy_limit looks only at the starting value: below the cap it adds in full, at the cap it
  // adds nothing and raises no event. A capped gain from 33 changes nothing yet still raises its
  // event, and 3 - 5 stops at 0.
  const Case cases[] = {
      {28, Op::kCapped, 5, 30, 1},  {28, Op::kLimit, 5, 33, 1},   {28, Op::kNoLimit, 5, 33, 1},
      {30, Op::kLimit, 5, 30, 0},   {33, Op::kCapped, 10, 33, 1},  // a gain never lowers energy
      {33, Op::kCapped, -5, 28, 1}, {3, Op::kNoLimit, -5, 0, 1},
  };
  for (const auto& c : cases) {
    player->Energy = c.start;
    listener->energy_events = 0;
    switch (c.op) {
      case Op::kCapped:
        player->AddEnergy(c.amount);
        break;
      case Op::kLimit:
        player->AddEnergy_limit(c.amount);
        break;
      case Op::kNoLimit:
        player->AddEnergy_Nolimit(c.amount);
        break;
    }
    EXPECT_EQ(player->Energy, c.expected) << c.start << " + " << c.amount;
    EXPECT_EQ(listener->energy_events, c.events) << c.start << " + " << c.amount;
  }
  // The server applies the same rule to its grants.
  EXPECT_EQ(core::GainEnergy(33, 10, 30), 33);
  player->Energy = 3;
  player->FullEnergy(9);
  EXPECT_EQ(player->Energy, 30);
  // The event passes on the argument, 9, although the energy itself went up to 30.
  EXPECT_EQ(listener->energy, 9);
}

TEST_F(ProfileOperationsTest, KeysAndCards) {
  player->BoxKey.Key_Gold = 2;
  player->AddBoxKey(KEY_TYPE::Key_Gold, -3);
  EXPECT_EQ(player->GetKey(KEY_TYPE::Key_Gold), 0);
  player->AddBoxKey(KEY_TYPE::Key_Legend, 1);
  player->AddBoxKey(KEY_TYPE::Key_Machine, 4);
  // One event for each call, including the one that was clamped from 2 - 3 to 0.
  EXPECT_EQ(listener->keys, 3);
  // The total is the four machine keys; the legend key added above does not show in it, and
  // CheckKey refuses that type even when none are needed.
  EXPECT_EQ(player->GetTotalBoxKey(), 4);
  EXPECT_FALSE(player->CheckKey(KEY_TYPE::Key_Legend, 0));
  EXPECT_TRUE(saves->calls.empty());

  player->AddCard(12, 1);
  // The first copy of a card sets its starting level, 5 for this card. Later copies leave the
  // level alone, so the 6 set by hand below survives.
  EXPECT_EQ(player->UserCard[12].Level, 5);
  EXPECT_EQ(player->UserCard[12].Count, 1);
  player->UserCard[12].Level = 6;
  player->AddCard(12, 1);
  EXPECT_EQ(player->UserCard[12].Level, 6);
  player->AddCard(30, 1);  // outside the collection: nothing
  player->AddCard(-1, 1);
  EXPECT_EQ(player->GetPossession_CardCount(), 6);
}

TEST_F(ProfileOperationsTest, UpgradeChecksFollowTheCountTable) {
  data->Dic_UpgradeCount = {{0, {0, 2, 4}}, {1, {0, 2, 4}}, {2, {0, 2, 4}}, {3, {0, 2, 4}}};
  // Each card reads grade, level, count, and a card at level n needs entry n of its list. Card 3,
  // at level 2, needs 4 and holds 5, the only owned one below its last level with more than its
  // need.
  player->UserCard = {{0, 1, 2}, {0, 3, 0}, {0, 0, 9}, {0, 2, 5}, {0, 1, 1}};
  EXPECT_TRUE(player->isUpgradeCard(0, 0));  // needs 2, holds 2
  EXPECT_FALSE(player->isUpgradeCard(4, 0));
  EXPECT_TRUE(player->isUpgradeCard(4, 1));  // with one copy more
  EXPECT_TRUE(player->isUpgradeCard(1, 0));  // at its last level
  EXPECT_FALSE(player->isUpgradeCard(99, 100));
  // Copies equal to the need do not count; the card not owned is ignored.
  EXPECT_TRUE(player->Check_UpdagrePossible(0, 1));
  EXPECT_FALSE(player->Check_UpdagrePossible(0, 2));
}

TEST_F(ProfileOperationsTest, DecksStarsAndTheOtherSaves) {
  player->EditDeck(Tower_Type::Tower_3, Tower_Type::Tower_20, 1);
  EXPECT_EQ(player->Deck_2, (std::vector<int>{0, 1, 303, 3, 4}));
  // Tab 1 is Deck_2, and 2 is the place where Tower_3 stood.
  EXPECT_EQ(saves->calls, (Calls{"Deck 1 2"}));
  EXPECT_TRUE(player->CheckDeck(Tower_Type::Tower_20));
  // Tower_30 is not in that deck, so nothing is replaced or saved, yet the deck still becomes the
  // selected one.
  player->EditDeck(Tower_Type::Tower_30, Tower_Type::Tower_1, 2);
  EXPECT_EQ(player->SelectDeck, 2);
  EXPECT_EQ(saves->calls.size(), 1u);
  player->SelectDeck = 5;
  EXPECT_FALSE(player->CheckDeck(Tower_Type::Tower_1));

  player->Stage_Star[1].Stars[0] = 3;
  player->Stage_Star[4].Stars[14] = 2;
  EXPECT_EQ(player->GetCurrentStar(), 5);
  // GetCurrentStar adds up 3 + 2 from the parts without writing Total_Star.
  EXPECT_EQ(player->Total_Star, 0);
  EXPECT_EQ(player->Get_TotalStar(), 5);
  EXPECT_EQ(player->GetPartStar(7), 0);

  saves->calls.clear();
  player->LeagueTimelabData.CheckReward[3] = true;
  player->LeagueTimelabData.MapIndex = 2;
  player->InitLeagueTimeLab();
  player->AddPurchaseCount();
  // The recorder answers inside this call and accepts the name, so the flag can be checked without
  // a tick.
  player->SetUserName("Moss");
  EXPECT_EQ(player->LeagueTimelabData.MapIndex, -1);
  EXPECT_FALSE(player->LeagueTimelabData.CheckReward[3]);
  EXPECT_EQ(player->purchaseCount, 1);
  EXPECT_TRUE(player->ChangeUserName);
  // Resetting the league makes a single request; the cleared CheckReward list gets none of its
  // own.
  EXPECT_EQ(saves->calls, (Calls{"LeagueInfo", "PurchaseCount", "UserName"}));
}

}  // namespace
