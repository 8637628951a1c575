/*
 * Takes a stage board from its tables to its repairs: how zones and tiles are laid out, which
 * tiles count as free, where the next unit lands, which tile gets a buff and what a repair costs.
 * All but the missing-table test go through Board, which writes two stage tables, makes a hub with
 * matching rules, adds the board and runs one frame. The hub is the shared state: tests change its
 * rules, hooks, souls and counters between calls and watch the board follow. A tile's address is
 * its zone and its index in that zone, both counted from 0, row by row from the top left.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/Battle_Fixture.h"
#include "battle/board/BrokenTile_Pop.h"
#include "battle/board/Stage_Tables.h"
#include "battle/board/Tile.h"
#include "battle/board/Tile_Broken.h"
#include "battle/board/Tile_Ctr.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Ends in a slash because table names are joined straight onto it, both here and in the hub's
// Stage_Folder.
const std::string kFolder = "Part_1/Stage12/";
const std::string kZoneHeader = "Index,MaxCount,HorizonalCount,PositionX,PositionY,PositionZ\n";

// The world owns the hub and the board; the fixture only points at the hub, which stays null until
// Board or the test makes one.
class BoardTest : public Battle_Fixture {
 protected:
  // Builds a board of stage 12 from the given zone rows and broken-tile rows.
  Tile_Ctr& Board(const std::string& zones, const std::string& broken = "") {
    // Tables and rules are in place before the board is added, so its first frame finds them. A
    // second call in one test overwrites both tables.
    WriteTable(kFolder + "Tile_Data_12", kZoneHeader + zones);
    WriteTable(kFolder + "Tile_Data_12_Broken", "Zone,Index\n" + broken);
    hub = &MakeHub();
    hub->rules.Stage_Folder = kFolder;
    hub->rules.Stage_Number = 12;
    auto& board = world.CreateObject("Board").AddComponent<Tile_Ctr>();
    hub->Tile_Ctr = &board;
    world.Tick(1.0 / 60);
    return board;
  }
  // Follows both pointers unchecked, so use it only for addresses the test's own tables contain.
  Tile& TileOf(Tile_Ctr& board, int zone, int tile) { return *board.Zone(zone)->TileAt(tile); }

  Test_Hub* hub = nullptr;
};

// Rows are counted from 1 without the header, so the "x" in the second zone row is reported as row
// 2. Tiles count from 0: a zone of 4 ends at tile 3, and a broken tile 4 is refused.
TEST_F(BoardTest, BadTablesAreErrorsNamingTableAndRow) {
  struct Case {
    const char* zones;
    const char* broken;
    const char* error;
  };
  const Case cases[] = {
      {"0,4,2,0,0,0\n1,4,x,0,0,0\n", "",
       "Part_1/Stage12/Tile_Data_12, row 2: \"HorizonalCount\" is not an integer"},
      {"1,4,2,0,0,0\n", "", "Part_1/Stage12/Tile_Data_12, row 1: \"Index\" must be 0"},
      {"0,4,0,0,0,0\n", "", "row 1: \"HorizonalCount\" must be at least 1"},
      {"0,4,2,0,abc,0\n", "", "row 1: \"PositionY\" is not a number"},
      {"0,4,2\n", "", "row 1: no \"PositionX\" cell"},
      {"0,4,2,0,0,0\n", "0,1\n0,4\n", "Tile_Data_12_Broken, row 2: zone 0 has no tile 4"},
      {"0,4,2,0,0,0\n", "1,0\n", "Tile_Data_12_Broken, row 1: zone 1 is not on the board"},
  };
  for (const Case& c : cases) {
    // The list gathers errors for the whole test, so it is emptied for each case; otherwise the
    // count of one below would fail from the second case on.
    errors.clear();
    auto& board = Board(c.zones, c.broken);
    ASSERT_EQ(errors.size(), 1u) << c.zones;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    // One bad row refuses the whole board: the first case has a good zone 0 before its fault, and
    // the last two have good zones with a faulty broken-tile table, yet no zone is kept.
    EXPECT_TRUE(board.TileZone_List.empty());
    // Each pass makes a hub and a board of its own, so the old pair goes, with a frame run, before
    // the next one.
    world.Destroy(board.object());
    world.Destroy(hub->object());
    world.Tick(1.0 / 60);
  }
}

TEST_F(BoardTest, MissingTableIsAnErrorNamingIt) {
  hub = &MakeHub();
  hub->rules.Stage_Folder = "Part_3/Stage4/";
  hub->rules.Stage_Number = 4;
  world.CreateObject("Board").AddComponent<Tile_Ctr>();
  world.Tick(1.0 / 60);
  // Asserted first because back() on an empty vector is undefined.
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("Part_3/Stage4/Tile_Data_4: the table is missing"),
            std::string::npos);
}

TEST_F(BoardTest, ZoneLaysOutACheckerboardWithBorders) {
  // Integer and float position cells give the same number.
  auto& board = Board("0,9,3,-2,5.5,0\n1,8,4,1,-1.0,0\n");
  ASSERT_EQ(board.TileZone_List.size(), 2u);
  Tile_Zone& odd = *board.Zone(0);
  const auto colour = [](Tile& t) {
    return t.object().GetComponent<engine::SpriteRenderer>()->GetColor();
  };
  // With three columns the colours simply alternate by index, since each row starts on the other
  // parity.
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(colour(*odd.TileAt(i)), i % 2 == 0 ? odd.Base : odd.Dark) << i;
  // With four columns, index parity alone would give tiles 0 and 4, one above the other, the same
  // colour and make stripes. The second row must therefore start on the opposite colour, and tile
  // 0 is dark here.
  Tile_Zone& even = *board.Zone(1);
  EXPECT_EQ(colour(*even.TileAt(0)), even.Dark);
  EXPECT_EQ(colour(*even.TileAt(1)), even.Base);
  EXPECT_EQ(colour(*even.TileAt(4)), even.Base);
  EXPECT_EQ(colour(*even.TileAt(5)), even.Dark);

  // In a 3 by 3 zone tile 0 is the top left corner, tile 8 the bottom right and tile 4 the centre,
  // which touches no border. Edeg_Check holds the top left corner at 0 and the bottom right at 2.
  Tile& t0 = *odd.TileAt(0);
  EXPECT_TRUE(t0.Top_Check && t0.Left_Check && t0.Edeg_Check[0]);
  Tile& t8 = *odd.TileAt(8);
  EXPECT_TRUE(t8.Bottom_Check && t8.Right_Check && t8.Edeg_Check[2]);
  Tile& t4 = *odd.TileAt(4);
  EXPECT_FALSE(t4.Top_Check || t4.Left_Check || t4.Right_Check || t4.Bottom_Check);
  // The corners of the 4 by 2 zone; each must set exactly one of its four corner flags.
  for (int i : {0, 3, 4, 7}) {
    const auto& e = even.TileAt(i)->Edeg_Check;
    EXPECT_EQ(e[0] + e[1] + e[2] + e[3], 1) << i;
  }

  EXPECT_EQ(t8.object().Name(), "Tile_8");
  EXPECT_EQ(t8.Index, 8);
  EXPECT_EQ(t8.ZoneIdx, 0);
  EXPECT_EQ(t8.object().Layer(), Tile::kLayer);
  // Tiles are 1.3 apart and rows run downwards from the zone's position, so tile 5 lies at x = -2
  // + 2.6 = 0.6 and y = 5.5 - 1.3 = 4.2.
  const glm::vec3 p = board.GetTilePos(0, 5);  // column 2, row 1
  EXPECT_FLOAT_EQ(p.x, -2.0f + 2 * 1.3f);
  EXPECT_FLOAT_EQ(p.y, 5.5f - 1.3f);
  EXPECT_FLOAT_EQ(board.GetTilePos(1, 7).y, -1.0f - 1.3f);
}

TEST_F(BoardTest, NeighboursStayInsideTheirZone) {
  // Two rows of four, tiles 0 to 3 above 4 to 7, with tile 2 broken.
  auto& board = Board("0,8,4,0,0,0\n", "0,2\n");
  // Tile 3 ends the first row: no right neighbour although tile 4 is empty.
  EXPECT_EQ(board.GetRightTower_Type(0, 3), Tower_Type::END);
  EXPECT_FALSE(board.CheckTile_Right(0, 3));
  EXPECT_EQ(board.GetRightTileIndex(0, 3), -1);
  EXPECT_EQ(board.GetLeftTileIndex(0, 4), -1);
  // Up and down step by the column count: 5 - 4 = 1, while 5 + 4 = 9 is past the last tile and
  // gives -1.
  EXPECT_EQ(board.GetTopTileIndex(0, 5), 1);
  EXPECT_EQ(board.GetBottomTileIndex(0, 5), -1);
  EXPECT_EQ(board.GetBottomTileIndex(0, 1), 5);
  // A broken, empty neighbour without a rod is open; a rod closes it; a unit closes it.
  EXPECT_TRUE(board.CheckTile_Left(0, 3));
  board.SetBoltRod(0, 2, true);
  EXPECT_FALSE(board.CheckTile_Left(0, 3));
  board.SetUseTile(Tower_Type::Tower_8, 0, 0, 2);
  EXPECT_FALSE(board.CheckTile_Left(0, 1));
  EXPECT_EQ(board.GetLeftTower_Type(0, 1), Tower_Type::Tower_8);
  // Addresses off the board answer "nothing there" instead of reading outside it.
  EXPECT_EQ(board.GetTopTower_Type(3, 0), Tower_Type::END);
  EXPECT_EQ(board.GetRightTileIndex(0, 99), -1);
  EXPECT_FALSE(board.CheckTile_Top(0, -1));
  // Nothing to compare for these two: writes to addresses off the board must simply return without
  // harm.
  board.SetUseTile(Tower_Type::Tower_1, 0, 42, 1);
  board.FixTile(7, 0);
}

TEST_F(BoardTest, BrokenAndOccupiedTilesLeaveTheFreeLists) {
  // Tile 1 of zone 0 is listed twice but must leave the list once. Three tiles stay usable in zone
  // 0 and one in zone 1, hence the totals of 4.
  auto& board = Board("0,4,2,0,0,0\n1,2,2,0,-4,0\n", "0,1\n0,1\n1,0\n");
  EXPECT_TRUE(TileOf(board, 0, 1).Broken);
  EXPECT_EQ(board.Zone(0)->Live_List, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(board.GetTotalTile(), 4);
  EXPECT_EQ(board.GetEmptyTile(), 4);
  TileOf(board, 0, 1).Select_Frame_On();  // a broken tile ignores the highlight

  board.SetUseTile(Tower_Type::Tower_2, 1, 1, 1);
  board.SetLiveList();
  // The board's own Live_List holds zones, not tiles: zone 1 drops out once its single usable tile
  // is taken.
  EXPECT_EQ(board.Live_List, (std::vector<int>{0}));
  EXPECT_EQ(board.GetEmptyTile(), 3);
  // Freeing a tile brings its zone back without another SetLiveList call.
  board.UnUsedTile(1, 1);
  EXPECT_EQ(board.Live_List, (std::vector<int>{0, 1}));

  // The lesson counts broken tiles too.
  hub->rules.Count_Broken_Tiles = true;
  // The rule is read on each call, so switching it counts the two broken tiles at once: 4 + 2 = 6.
  EXPECT_EQ(board.GetTotalTile(), 6);
  hub->rules.Count_Broken_Tiles = false;

  // A restart empties every tile, clears buffs and breaks the repaired tiles again.
  board.FixTile(0, 1);
  board.SetUseTile(Tower_Type::Tower_3, 0, 0, 3);
  TileOf(board, 0, 3).SetType(Tile_Type::Tile_RangeBuff);
  board.Init();
  EXPECT_TRUE(TileOf(board, 0, 1).Broken);
  EXPECT_EQ(TileOf(board, 0, 0)._Type, Tower_Type::END);
  EXPECT_EQ(board.GetTile_Type(0, 3), Tile_Type::Tile_None);
  EXPECT_EQ(board.Zone(0)->Live_List, (std::vector<int>{0, 2, 3}));
}

TEST_F(BoardTest, PlacementDrawsAZoneFirstThenATile) {
  auto& board = Board("0,8,4,0,0,0\n1,4,2,0,-4,0\n");
  std::map<int, int> per_zone;
  // A draw over all 12 tiles would give zone 0 about 2667 of the 4000 picks; drawing the zone
  // first gives each about 2000, whatever its size.
  for (int i = 0; i < 4000; ++i) ++per_zone[board.PickCreateTile()->Zone];
  EXPECT_NEAR(per_zone[0], 2000, 150);
  EXPECT_NEAR(per_zone[1], 2000, 150);

  // The last free tile of zone 0 still gets half of the picks while zone 1 has free tiles.
  for (int t = 1; t < 8; ++t) board.SetUseTile(Tower_Type::Tower_1, 0, t, 1);
  // Five tiles are free now, so an even draw over tiles would pick this one about 400 times, not
  // 1000.
  int last = 0;
  for (int i = 0; i < 2000; ++i) last += board.PickCreateTile() == Tile_Address{0, 0};
  EXPECT_NEAR(last, 1000, 100);

  board.SetUseTile(Tower_Type::Tower_1, 0, 0, 1);
  for (int t = 0; t < 4; ++t) board.SetUseTile(Tower_Type::Tower_1, 1, t, 1);
  EXPECT_FALSE(board.PickCreateTile());
  EXPECT_TRUE(board.Live_List.empty());
}

TEST_F(BoardTest, ScriptedPicksNameFreeListPositions) {
  // The hub keeps only a pointer to the script, so it must live for as long as picks are made.
  struct Script final : Battle_Hooks {
    std::optional<Tile_Pick> Pick_SummonTile(int create_count) const override {
      if (create_count == 0) return Tile_Pick{1, 2};
      return std::nullopt;
    }
  } script;
  auto& board = Board("0,4,2,0,0,0\n1,4,2,0,-4,0\n", "1,0\n");
  hub->hooks = &script;
  // Zone 1's free tiles are 1, 2, 3: position 2 is tile 3.
  EXPECT_EQ(board.PickCreateTile(), (Tile_Address{1, 3}));
  // The script now answers nullopt and the pick falls back to the ordinary draw. Its tile is
  // random, so only its presence is checked.
  hub->CreateCount = 1;
  EXPECT_TRUE(board.PickCreateTile());
}

TEST_F(BoardTest, OneBuffTileTakesATileWithoutBuff) {
  auto& board = Board("0,6,3,0,0,0\n1,9,3,0,-4,0\n");
  // Every tile but tile 7 of zone 1 gets a buff, which leaves the random choice a single outcome.
  for (int z = 0; z < 2; ++z)
    for (int t = 0; t < board.Zone(z)->Max_Count; ++t)
      if (!(z == 1 && t == 7)) TileOf(board, z, t).Tile_Type = Tile_Type::Tile_RangeBuff;
  // The tile that becomes a buff tile plays its burst; the others stay still.
  const auto burst = [&](int z, int t) -> engine::ParticleSystem& {
    engine::ParticleSettings still;
    // Otherwise the systems could emit from the start and the check for a burst would prove
    // nothing.
    still.play_on_awake = false;
    auto& particles = world.CreateObject("Ps_CreateBuff", &TileOf(board, z, t).object())
                          .AddComponent<engine::ParticleSystem>(still);
    TileOf(board, z, t).Ps_CreateBuff = &particles;
    return particles;
  };
  engine::ParticleSystem& chosen = burst(1, 7);
  engine::ParticleSystem& other = burst(0, 0);
  board.SetRandom_SpeedBuff_Once();
  EXPECT_EQ(board.GetTile_Type(1, 7), Tile_Type::Tile_SpeedBuff);
  EXPECT_TRUE(chosen.IsEmitting());
  EXPECT_FALSE(other.IsEmitting());
  EXPECT_FALSE(board.CheckNormalTile());
  board.SetRandom_PowerBuff_Once();  // nothing left to buff: returns at once

  board.Init();
  board.SetRandom_RangeBuff();
  int range = 0;
  for (int z = 0; z < 2; ++z)
    for (int t = 0; t < board.Zone(z)->Max_Count; ++t)
      range += board.GetTile_Type(z, t) == Tile_Type::Tile_RangeBuff;
  // Three separate tiles: had one been drawn twice, the count would be lower.
  EXPECT_EQ(range, 3);
}

TEST_F(BoardTest, RepairCostsFiveHundredSoulsOncePerOpening) {
  auto& board = Board("0,4,2,0,0,0\n", "0,3\n");
  auto& popup = world.CreateObject("BrokenTile_Pop");
  auto& pop = popup.AddComponent<BrokenTile_Pop>();
  pop.Hide = &world.CreateObject("Hide", &popup);
  // The hub looks for the repair popup in slot 7, so the list needs at least eight entries.
  hub->Popup_List.resize(8);
  hub->Popup_List[7] = &popup;
  popup.SetActive(false);
  int raised = 0;
  hub->GoldAction.Subscribe(hub, std::function<void(int)>([&raised](int a) { raised += a; }));

  // The overlay's release selects its tile and opens the popup.
  auto& overlay = world.CreateObject("Broken", &TileOf(board, 0, 3).object());
  overlay.AddComponent<Tile_Broken>().Parents = &TileOf(board, 0, 3);
  overlay.GetComponent<Tile_Broken>()->OnPointerUp(engine::PointerEvent{});
  EXPECT_TRUE(popup.ActiveSelf());
  EXPECT_EQ(hub->Select_BrokenTile_Zone, 0);
  EXPECT_EQ(hub->Select_BrokenTile_Idx, 3);

  // One soul short of the price: the popup must put its cover on.
  hub->Ingame_Gold = 499;
  hub->FixPop_On();
  EXPECT_TRUE(pop.Hide->ActiveSelf());
  pop.FixTile();  // a press that gets past the cover still cannot repair without the souls
  EXPECT_TRUE(TileOf(board, 0, 3).Broken);
  EXPECT_EQ(hub->Ingame_Gold, 499);

  hub->Ingame_Gold = 500;
  hub->FixPop_On();
  EXPECT_FALSE(pop.Hide->ActiveSelf());
  pop.FixTile();
  EXPECT_EQ(hub->Ingame_Gold, 0);
  // The listener adds up every change, so this also shows that the refused try raised nothing.
  EXPECT_EQ(raised, -500);
  EXPECT_FALSE(TileOf(board, 0, 3).Broken);
  EXPECT_FALSE(popup.ActiveSelf());
  EXPECT_EQ(board.GetTotalTile(), 4);
  // Filling the other three tiles leaves the repaired one as the only possible pick.
  for (int t = 0; t < 3; ++t) board.SetUseTile(Tower_Type::Tower_1, 0, t, 1);
  EXPECT_EQ(board.PickCreateTile(), (Tile_Address{0, 3}));

  // Enough souls for another repair, so a lack of them cannot be what stops the press.
  hub->Ingame_Gold = 900;
  pop.FixTile();  // a second press before the popup is prepared again does nothing
  EXPECT_EQ(hub->Ingame_Gold, 900);
}

}  // namespace
