/*
 * Drives units around the board and checks what a drop does: merge, swap, feed, copy or return
 * home. Some tests send real pointer input through the UI system, so the press, the moves and the
 * release pass through the same path as a finger. Others set the drop tile by hand and call the
 * drop decision directly, which makes it cheap to run many type and star pairs. A listener adds a
 * letter to one shared string for each game event, so both the events and their order can be
 * compared. Slides and removals take time, so the state is read after frames have run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/flow/EtcEffect_Ctr.h"
#include "battle/units/Units_Fixture.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace {

class DragTest : public Units_Fixture {
 protected:
  void SetUp() override {
    Units_Fixture::SetUp();
    ui = &engine::UiSystem::Install(world);
    engine::Canvas::Add(world.CreateObject("Hud"));
    // Maps the window to the world at 100 canvas pixels a unit. At() multiplies by the same 100,
    // so a tile at x = 1.5 is pressed at 150; the two factors must change together.
    ui->SetScreenToWorld([this](glm::vec2 window) {
      return ui->TopCanvas()->WindowToCanvas(window) / 100.0f;  // 100 canvas pixels a unit
    });
    hub->UI_Hide = &world.CreateObject("UI_Hide");
    hub->UI_Hide->SetActive(false);
    listener = &world.CreateObject("listener");
    // The letters build up in order of arrival: "SM" means the seed event came before the merge
    // event.
    hub->Ac_TowerMerge.Subscribe(listener, std::function<void()>([this] { events += "M"; }));
    hub->Ac_SeedAction.Subscribe(listener, std::function<void()>([this] { events += "S"; }));
    hub->Ac_G33Action.Subscribe(listener, std::function<void()>([this] { events += "C"; }));
  }
  glm::vec2 At(int tile) { return glm::vec2(board->GetTilePos(0, tile)) * 100.0f; }
  // A finger drag from one tile to another, then time for the slides to end.
  void DragTile(int from, int to) {
    ui->Press(At(from));
    Frame();
    // Eight equal steps with a frame after each, so the unit is carried across the tiles between
    // and can enter and leave them instead of jumping to the end.
    for (int i = 1; i <= 8; ++i) {
      ui->Move(At(from) + (At(to) - At(from)) * (float(i) / 8.0f));
      Frame();
    }
    ui->Release(At(to));
    Run(0.5);
  }
  // The drop decision as the release makes it, for a drop on `tile`.
  void DropOn(Tower& unit, int tile) {
    // Fills in what the tile triggers and the pointer would have set during a drag, then asks for
    // the decision at once.
    unit.SelectTileIdx = tile;
    unit.SelectZoneIdx = 0;
    hub->SelectZone = 0;
    unit.CheckChangeTile();
    Run(0.5);
  }

  engine::UiSystem* ui = nullptr;
  engine::Object* listener = nullptr;
  std::string events;
};

TEST_F(DragTest, DraggingOntoAnEqualUnitMergesOneStarHigher) {
  Place(kDeck[0], 1, 0);
  Place(kDeck[0], 1, 1);
  Place(kDeck[1], 1, 2);
  Place(kDeck[2], 2, 3);
  ui->Press(At(0));
  Frame();
  ui->Move(At(0) + glm::vec2(40, 0));
  Frame();
  // The drag marks: merge partner, swap partners half dark, other stars dark.
  EXPECT_TRUE(units->FindTower(0, 0)->bDrag);
  EXPECT_TRUE(hub->UI_Hide->ActiveSelf());
  EXPECT_EQ(units->FindTower(0, 2)->Tower_Body->GetColor(), engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(units->FindTower(0, 3)->Tower_Body->GetColor(), engine::Color(0, 0, 0, 1));
  // Released 0.4 units from its own tile, the unit goes home. That leaves all four in place for
  // the real drag below.
  ui->Release(At(0) + glm::vec2(40, 0));
  Run(0.5);
  DragTile(0, 1);
  EXPECT_FALSE(hub->UI_Hide->ActiveSelf());
  ASSERT_EQ(units->Tower_List.size(), 3u);
  EXPECT_EQ(units->FindTower(0, 0), nullptr);
  EXPECT_TRUE(TileAt(0).IsFree());
  Tower* result = units->FindTower(0, 1);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->TowerStar, 2);
  EXPECT_EQ(TileAt(1).Level, 2);
  // Compared with the type of the unit that was made, not with kDeck[0], so the test leaves open
  // which type a merge yields.
  EXPECT_EQ(TileAt(1)._Type, result->Info->Type);
  EXPECT_EQ(events, "M");
  EXPECT_EQ(units->FindTower(0, 2)->Tower_Body->GetColor(), engine::Color(1.0f));
}

TEST_F(DragTest, DropOnEmptyOwnOrNoTileSendsTheUnitHome) {
  Tower& unit = Place(kDeck[0], 1, 0);
  DragTile(0, 5);  // an empty tile
  EXPECT_EQ(units->FindTower(0, 0), &unit);
  EXPECT_NEAR(unit.object().Position().x, board->GetTilePos(0, 0).x, 1e-4);
  ui->Press(At(0));
  Frame();
  ui->Move({900, 900});  // off the board
  Run(0.1);
  ui->Release({900, 900});
  Run(0.5);
  EXPECT_NEAR(unit.object().Position().y, board->GetTilePos(0, 0).y, 1e-4);
  EXPECT_EQ(events, "");
}

TEST_F(DragTest, SwapExchangesTilesAndEndsNeighbourBuffs) {
  Tower& a = Place(kDeck[0], 3, 0, 0);
  Tower& b = Place(kDeck[1], 3, 6, 1);
  // Tile 6 is where a is going, so after the swap a must take on this tile's type and lose the
  // buff it had at its old place.
  board->Zone(0)->SetRangeBuffTile(6);
  a.Buff_Power_On(-1.0f, 20.0f);
  DragTile(0, 6);
  EXPECT_EQ(units->FindTower(0, 6), &a);
  EXPECT_EQ(units->FindTower(0, 0), &b);
  EXPECT_EQ(TileAt(6)._Type, kDeck[0]);
  EXPECT_EQ(TileAt(0)._Type, kDeck[1]);
  EXPECT_FALSE(a.bBuff_Power);
  EXPECT_EQ(a.Tile_Type, Tile_Type::Tile_RangeBuff);
  EXPECT_NEAR(b.object().Position().x, board->GetTilePos(0, 0).x, 1e-4);
  EXPECT_EQ(events, "");
}

TEST_F(DragTest, DropOutcomesByTypeAndStar) {
  const Tower_Type feed = Tower_Type::Tower_28, copy = Tower_Type::Tower_29;
  struct Case {
    Tower_Type self;
    int self_star;
    Tower_Type target;
    int target_star;
    const char* outcome;  // merge, swap, return, feed, copy, quiet
  };
  // Equal units of star 5 cannot rise further and swap instead. A feed unit raises any type of its
  // own star below 5, and is sent back at 5. Two copy units merge without an event below star 5
  // and copy at 5. Unequal stars send the unit back whatever the types.
  const Case cases[] = {
      {kDeck[0], 5, kDeck[0], 5, "swap"},   {kDeck[0], 4, kDeck[0], 4, "merge"},
      {kDeck[0], 2, kDeck[1], 3, "return"}, {feed, 4, kDeck[2], 4, "feed"},
      {feed, 5, kDeck[2], 5, "return"},     {feed, 2, kDeck[2], 3, "return"},
      {feed, 2, feed, 2, "feed"},           {copy, 3, kDeck[3], 3, "copy"},
      {copy, 2, copy, 2, "quiet"},          {copy, 5, copy, 5, "copy"},
      {copy, 2, kDeck[3], 4, "return"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome + std::string(" case, self star ") + std::to_string(c.self_star));
    // Units go first, then a frame, then the board is reset, so each case starts on empty tiles
    // with no events left over from the one before.
    units->Init();
    Frame();
    board->Init();
    events.clear();
    Tower& self = Place(c.self, c.self_star, 0, 0);
    Tower& target = Place(c.target, c.target_star, 1, 3);
    DropOn(self, 1);
    const std::string outcome = c.outcome;
    Tower* on_0 = units->FindTower(0, 0);
    Tower* on_1 = units->FindTower(0, 1);
    if (outcome == "return") {
      EXPECT_EQ(on_0, &self);
      EXPECT_EQ(on_1, &target);
      EXPECT_EQ(events, "");
    } else if (outcome == "swap") {
      EXPECT_EQ(on_0, &target);
      EXPECT_EQ(on_1, &self);
    } else if (outcome == "merge" || outcome == "quiet") {
      ASSERT_EQ(units->Tower_List.size(), 1u);
      EXPECT_EQ(on_1->TowerStar, c.target_star + 1);
      EXPECT_TRUE(TileAt(0).IsFree());
      EXPECT_EQ(events, outcome == "merge" ? "M" : "");
    } else if (outcome == "feed") {
      ASSERT_EQ(units->Tower_List.size(), 1u);
      // Feeding raises the target in place: it stays the same object, one star higher, and the
      // feeding unit disappears.
      EXPECT_EQ(on_1, &target);
      EXPECT_EQ(target.TowerStar, c.target_star + 1);
      EXPECT_EQ(events, "SM");
    } else if (outcome == "copy") {
      ASSERT_EQ(units->Tower_List.size(), 2u);
      ASSERT_NE(on_0, nullptr);
      EXPECT_NE(on_0, &self);
      EXPECT_EQ(on_0->Info->Type, c.target);
      EXPECT_EQ(on_0->TowerStar, c.target_star);
      // The copy takes the target's deck index, placed as 3, and not the 0 of the unit that was
      // dragged.
      EXPECT_EQ(on_0->Deck_Index, 3);
      EXPECT_EQ(on_1, &target);
      EXPECT_EQ(events, "CM");
    }
  }
}

TEST_F(DragTest, MergingTwoBonusUnitsGrantsTheMergeBonusAndOtherMergesDoNot) {
  auto& bonus = world.CreateObject("EtcEffect_Ctr").AddComponent<EtcEffect_Ctr>();
  std::vector<engine::Object*> pictures;
  for (const char* name : {"Souls", "Summon", "Speed"}) {
    pictures.push_back(&world.CreateObject(name));
    // The pictures start hidden, so the number of active ones later is the number of bonuses
    // granted.
    pictures.back()->SetActive(false);
    bonus.JimEffect_List.emplace_back(pictures.back());
  }
  Frame();
  const auto shown = [&] {
    return std::count_if(pictures.begin(), pictures.end(),
                         [](engine::Object* p) { return p->ActiveSelf(); });
  };
  Tower& plain = Place(kDeck[0], 1, 0);
  Place(kDeck[0], 1, 1);
  DropOn(plain, 1);
  EXPECT_EQ(shown(), 0);
  units->Init();
  Frame();
  board->Init();
  Tower& jim = Place(Tower_Type::Tower_22, 2, 0);
  Place(Tower_Type::Tower_22, 2, 1);
  DropOn(jim, 1);
  // Exactly one of the three pictures, so a merge grants a single bonus.
  EXPECT_EQ(shown(), 1);
}

TEST_F(DragTest, LeavingATileClearsTheDropTargetOnlyWhenItIsThatTile) {
  Tower& unit = Place(kDeck[0], 1, 0);
  unit.bDrag = true;
  unit.OnTriggerEnter(*TileAt(2).object().GetComponent<engine::Collider>());
  unit.OnTriggerEnter(*TileAt(3).object().GetComponent<engine::Collider>());
  // Between neighbouring tiles the next one can be entered before the last one is left. This late
  // exit from tile 2 must not wipe out tile 3; -1 stands for no drop tile.
  unit.OnTriggerExit(*TileAt(2).object().GetComponent<engine::Collider>());
  EXPECT_EQ(unit.SelectTileIdx, 3);
  unit.OnTriggerExit(*TileAt(3).object().GetComponent<engine::Collider>());
  EXPECT_EQ(unit.SelectTileIdx, -1);
  // A unit that is not dragged takes no drop tile.
  unit.bDrag = false;
  unit.OnTriggerEnter(*TileAt(2).object().GetComponent<engine::Collider>());
  EXPECT_EQ(unit.SelectTileIdx, -1);
}

TEST_F(DragTest, UnitKilledWhileDraggedEndsTheDrag) {
  Place(kDeck[0], 1, 0);
  Place(kDeck[0], 1, 1);
  ui->Press(At(0));
  Frame();
  ui->Move(At(0) + glm::vec2(40, 0));
  Frame();
  ASSERT_TRUE(hub->UI_Hide->ActiveSelf());
  units->DestoryTower(0);
  EXPECT_FALSE(hub->UI_Hide->ActiveSelf());
  EXPECT_EQ(units->FindTower(0, 1)->Tower_Body->GetColor(), engine::Color(1.0f));
  // The release arrives after its unit is gone, over a tile holding an equal one. It must merge
  // nothing, so the other unit remains.
  ui->Release(At(1));
  Run(0.5);
  EXPECT_EQ(units->Tower_List.size(), 1u);
}

}  // namespace
