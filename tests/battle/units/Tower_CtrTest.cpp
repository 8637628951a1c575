/*
 * Puts the unit controller through summoning, removal, replacement, star raises, board-wide stuns
 * and counting. Tests either summon through the hub, which pays in gold, or place a chosen card,
 * star and tile directly, which leaves chance out. Results are read back from the controller's
 * unit list, the tile records and the hub's counters, which have to agree. A hub buff meant for a
 * unit is set before that unit is built.
 */
#include <gtest/gtest.h>

#include "battle/units/Units_Fixture.h"

namespace {

using Tower_CtrTest = Units_Fixture;

TEST_F(Tower_CtrTest, SummonPaysTheRisingPriceUntilTheBoardIsFull) {
  hub->Ingame_Gold = 1000;
  int created = 0;
  engine::Object& listener = world.CreateObject("listener");
  hub->Ac_TowerCreate.Subscribe(&listener, std::function<void()>([&] { ++created; }));
  int paid = 0;
  // Summon i costs 10 * i, so the twelve cost 780 and leave 220. The thirteenth would cost 130 at
  // that rate, so it is the full board that refuses it, not a lack of gold.
  for (int i = 1; i <= 12; ++i) {
    ASSERT_TRUE(hub->CreateRandomTower());
    paid += 10 * i;
    EXPECT_EQ(hub->Ingame_Gold, 1000 - paid);
  }
  EXPECT_EQ(created, 12);
  EXPECT_EQ(hub->CreateCount, 12);
  ASSERT_EQ(units->Tower_List.size(), 12u);
  for (int tile = 0; tile < 12; ++tile) {
    Tower* unit = units->FindTower(0, tile);
    ASSERT_NE(unit, nullptr) << tile;
    EXPECT_EQ(TileAt(tile)._Type, unit->Info->Type);
    EXPECT_EQ(TileAt(tile).Level, 1);
    EXPECT_EQ(Tower_Ctr::DeckCard(unit->Deck_Index), unit->Info->Type);
  }
  // A full board takes nothing.
  EXPECT_FALSE(hub->CreateRandomTower());
  EXPECT_EQ(hub->Ingame_Gold, 1000 - paid);
  EXPECT_EQ(hub->CreateCount, 12);
  EXPECT_EQ(units->Tower_List.back()->object().Name(), "Tower_11");
}

TEST_F(Tower_CtrTest, PowerSpawnBuffGivesStarTwoAtItsPercent) {
  hub->Buff_7_PowerSpwan = 20.0f;
  int star_two = 0;
  for (int i = 0; i < 1000; ++i) {
    Tower* unit = units->Pick_RandomTower(board->GetTilePos(0, 0), 0, 0);
    ASSERT_NE(unit, nullptr);
    star_two += unit->TowerStar == 2;
    units->Select_DeleteTower(*unit);
  }
  // 20 % of 1000 is 200, with a standard deviation of about 12.6, so these bounds lie some four
  // deviations out and chance alone hardly ever crosses them.
  EXPECT_GT(star_two, 150);
  EXPECT_LT(star_two, 250);
}

TEST_F(Tower_CtrTest, DeckWithoutCardsCreatesNothing) {
  player->SelectDeck = 3;
  EXPECT_EQ(units->Pick_RandomTower(board->GetTilePos(0, 0), 0, 0), nullptr);
  // Place names its card itself, so it works without a deck; this unit is the single one counted
  // at the end.
  Tower& target = Place(kDeck[0], 2, 1);
  EXPECT_EQ(units->CreateLevelUpTower(target), nullptr);
  EXPECT_EQ(units->CreateTower_3Level({}, 0, 2), nullptr);
  EXPECT_EQ(units->Tower_List.size(), 1u);
}

// A group unit that only shows whether it is in group mode.
class Group_Unit final : public Tower {
 public:
  bool active = false;
  void ActiveChen() override { active = true; }
  void InActiveChen() override { active = false; }
};

int ActiveGroups(Tower_Ctr& units) {
  int active = 0;
  // The cast is unchecked: it holds only while every unit on the list was built by the Pre_Tower
  // of the test below.
  for (auto& unit : units.Tower_List) active += static_cast<Group_Unit*>(unit.Get())->active;
  return active;
}

TEST_F(Tower_CtrTest, GroupModeHoldsAtExactlyTwoFiveOrNine) {
  units->Pre_Tower = [](engine::World& w, int) -> engine::Object& {
    engine::Object& o = w.CreateObject("Group");
    o.AddComponent<Group_Unit>();
    return o;
  };
  const bool expected[] = {false, true, false, false, true, false, false, false, true, false};
  // Units are added one at a time, so the mode must also be left: at n = 2 both are active, at n =
  // 3 all three must be off again.
  for (int n = 1; n <= 10; ++n) {
    Place(Tower_Type::Tower_12, 1, n - 1).CheckSpecialTower();
    EXPECT_EQ(ActiveGroups(*units), expected[n - 1] ? n : 0) << n << " group units";
  }
}

TEST_F(Tower_CtrTest, ShieldTakesOneBoardWideAttack) {
  hub->Buff_League_Shield = true;
  Tower& shielded = Place(kDeck[0], 1, 0);
  hub->Buff_League_Shield = false;
  Tower& plain = Place(kDeck[1], 1, 1);
  ASSERT_TRUE(shielded.Shield);
  units->Stun_AllTower(2.0f);
  EXPECT_FALSE(shielded.Shield);
  EXPECT_EQ(shielded.State, Tower_State::State_Att);
  EXPECT_EQ(plain.State, Tower_State::State_Stun);
  units->Stun_AllTower(1.0f);
  EXPECT_EQ(shielded.State, Tower_State::State_Stun);
  // Overlapping stuns share the newest countdown.
  Run(1.2);
  EXPECT_EQ(shielded.State, Tower_State::State_Att);
  // The first stun of 2 seconds would still have 0.8 to run here; the second call's 1 second has
  // taken its place.
  EXPECT_EQ(plain.State, Tower_State::State_Att);
}

TEST_F(Tower_CtrTest, ReplacingAllUnitsKeepsStarsAndTiles) {
  hub->Buff_League_Shield = true;
  Tower& shielded = Place(kDeck[0], 4, 5);
  hub->Buff_League_Shield = false;
  Place(kDeck[1], 2, 0);
  Place(kDeck[2], 3, 3);
  units->All_DestroyNewTower();
  Frame();
  ASSERT_EQ(units->Tower_List.size(), 3u);
  // The shield is spent in place of the unit, so this is the same object and the reference is
  // still valid to read.
  EXPECT_EQ(units->FindTower(0, 5), &shielded);
  EXPECT_FALSE(shielded.Shield);
  EXPECT_EQ(units->FindTower(0, 0)->TowerStar, 2);
  EXPECT_EQ(units->FindTower(0, 3)->TowerStar, 3);
  EXPECT_EQ(TileAt(3).Level, 3);
  EXPECT_EQ(TileAt(3)._Type, units->FindTower(0, 3)->Info->Type);
}

TEST_F(Tower_CtrTest, KillFreesTheTileAndShieldSparesTheUnit) {
  Place(kDeck[0], 1, 0);
  Tower& second = Place(kDeck[1], 1, 1);
  units->DestoryTower(0);
  Frame();
  EXPECT_EQ(units->Tower_List.size(), 1u);
  EXPECT_TRUE(TileAt(0).IsFree());
  EXPECT_EQ(units->FindTower(0, 1), &second);
  second.Shield = true;
  // The argument is a position in the unit list, not a tile: with the first unit gone, 0 now means
  // the unit on tile 1.
  units->DestoryTower(0);
  units->DestoryTower(7);  // no such unit: nothing happens
  EXPECT_EQ(units->Tower_List.size(), 1u);
  EXPECT_FALSE(second.Shield);
}

TEST_F(Tower_CtrTest, RandomStarRaiseSkipsFullStars) {
  units->RandomTowerLevelUp();  // empty board
  Place(kDeck[0], 5, 0);
  Tower& low = Place(kDeck[1], 3, 1);
  Place(kDeck[2], 5, 2);
  // Only one unit is below five stars, so both random raises must land on it: 3, 4, 5. The third
  // one below finds no candidate.
  for (int i = 0; i < 2; ++i) units->RandomTowerLevelUp();
  EXPECT_EQ(low.TowerStar, 5);
  units->RandomTowerLevelUp();
  EXPECT_EQ(units->FindTowerIdx_LowLevel(), -1);
  EXPECT_EQ(units->GetCount_OnlyLevel(5), 3);
}

TEST_F(Tower_CtrTest, CountsFollowDeckSlotsAndStars) {
  Place(kDeck[0], 2, 0);
  Place(kDeck[0], 2, 1);
  Place(kDeck[0], 2, 2);
  Place(kDeck[1], 3, 3);
  EXPECT_EQ(units->GetCount_OtherTypeLevel(2), 1);
  EXPECT_EQ(units->GetCount_TypeLevelCount(0, 2), 3);
  EXPECT_TRUE(units->CheckTower_TypeLevelCount(0, 2, 3));
  EXPECT_FALSE(units->CheckTower_TypeLevelCount(0, 2, 4));
  EXPECT_TRUE(units->CheckTower(1, 3));
  // The star has to match: a star-three unit in the slot does not answer for star two.
  EXPECT_FALSE(units->CheckTower(1, 2));
  EXPECT_EQ(units->Get_FieldTowerCount(0), 3);
  EXPECT_EQ(units->Get_FieldTowerCount(4), 0);
  EXPECT_TRUE(units->CheckTowerLevelCount(2, 3));
  // Removing a unit that is not on the list changes nothing.
  engine::Object& stray = BuildUnit(world, 0);
  units->Select_DeleteTower(*stray.GetComponent<Tower>());
  EXPECT_EQ(units->Tower_List.size(), 4u);
}

}  // namespace
