// The layout edits of the authoring scene: what each keeps consistent (zone numbers and broken
// tiles, waypoint numbers, routes), the grid, and the undo stack.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "battle/board/tools/Layout_Edits.h"

namespace {

using Kind = Piece_Ref::Kind;

Stage_Layout Board() {
  Stage_Layout l;
  l.Zones = {{0, 6, 3, {-3.0f, 3.0f, 0.0f}},
             {1, 4, 2, {1.0f, 3.0f, 0.0f}},
             {2, 4, 2, {1.0f, -1.0f, 0.0f}}};
  // In zones 0 and 1 the broken tile is the last one, so it is the first to go when the zone
  // shrinks.
  l.Broken = {{0, 5}, {1, 3}, {2, 0}};
  l.Routes = {{{0, {0, 10, 0}}, {1, {0, 1, 0}}, {2, {0, -3.6f, 0}}},
              {{0, {4, 10, 0}}, {1, {4, -3.6f, 0}}}};
  return l;
}

TEST(Layout_EditsTest, DeletingAZoneRenumbersTheLaterZonesAndTheirBrokenTiles) {
  Stage_Layout l = Board();
  ASSERT_TRUE(DeletePiece(l, {Kind::kZone, 1, -1}));
  ASSERT_EQ(l.Zones.size(), 2u);
  EXPECT_EQ(l.Zones[1].Index, 1);
  EXPECT_EQ(l.Zones[1].Position.y, -1.0f);
  // The row {1, 3} goes with its zone and {2, 0} becomes {1, 0}; left at 2 it would name a zone
  // that no longer exists.
  EXPECT_EQ(l.Broken, (std::vector<Broken_Row>{{0, 5}, {1, 0}}));
  EXPECT_FALSE(DeletePiece(l, {Kind::kZone, 2, -1}));
}

TEST(Layout_EditsTest, ShrinkingAZoneMendsTilesPastItsEnd) {
  Stage_Layout l = Board();
  // The last two arguments are changes, not new sizes: 6 - 2 leaves four tiles, so the row for
  // broken tile 5 goes.
  ASSERT_TRUE(ResizeZone(l, 0, -2, 0));
  EXPECT_EQ(l.Zones[0].MaxCount, 4);
  EXPECT_EQ(l.Broken, (std::vector<Broken_Row>{{1, 3}, {2, 0}}));
  // Never under one tile, and a row no longer than the zone.
  ASSERT_TRUE(ResizeZone(l, 1, -10, 5));
  // 4 - 10 is held at 1, and the row length, 2 + 5 = 7, is cut to match.
  EXPECT_EQ(l.Zones[1].MaxCount, 1);
  EXPECT_EQ(l.Zones[1].HorizonalCount, 1);
}

TEST(Layout_EditsTest, WaypointsGoInWalkingOrderAndAnEmptiedRouteGoes) {
  Stage_Layout l = Board();
  const auto added = AddWaypoint(l, 1, 0, {4.0f, 3.0f}, true);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->item, 1);
  ASSERT_EQ(l.Routes[1].size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(l.Routes[1][i].Index, i);
  EXPECT_EQ(l.Routes[1][1].Position, glm::vec3(4.0f, 3.0f, 0.0f));
  // An after-position of -1 appends: the route has three waypoints, so the new one is item 3.
  EXPECT_EQ(AddWaypoint(l, 1, -1, {0.0f, -3.6f}, true)->item, 3);
  EXPECT_FALSE(AddWaypoint(l, 5, 0, {}, true));
  // Index 0 works each time because the remaining waypoints move down; the fourth deletion empties
  // the route.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(DeletePiece(l, {Kind::kWaypoint, 1, 0}));
  EXPECT_EQ(l.Routes.size(), 1u);
}

TEST(Layout_EditsTest, TheGridGivesNumbersThatPrintShort) {
  struct Case {
    float value;
    const char* printed;
  };
  // The values fall on steps of 0.05: 5.426 / 0.05 = 108.52 rounds to 109, giving 5.45. Since {}
  // prints the shortest text that identifies the float, a result slightly off the decimal would
  // print long and fail.
  for (const Case c : {Case{3.61f, "3.6"}, Case{-1.951f, "-1.95"}, Case{0.024f, "0"},
                       Case{-3.6f, "-3.6"}, Case{5.426f, "5.45"}})
    EXPECT_EQ(fmt::format("{}", Snapped(c.value, true)), c.printed) << c.value;
  EXPECT_EQ(Snapped(3.61f, false), 3.61f);
}

TEST(Layout_EditsTest, TurnsAndScalesStayInRange) {
  Stage_Layout l = Board();
  l.Road = {{0, {}, {0, 0, 350.0f}, {1, 1, 1}}};
  const Piece_Ref road{Kind::kRoad, 0, -1};
  ASSERT_TRUE(TurnPiece(l, road, 15.0f, true));
  // 350 + 15 = 365 passes a full turn; with snapping on it ends at 0, not 5 or 360.
  EXPECT_EQ(l.Road[0].Rotation.z, 0.0f);
  ASSERT_TRUE(ScalePiece(l, road, {0.01f, 2.0f}, true));
  EXPECT_EQ(l.Road[0].Scale.x, 0.1f);
  EXPECT_EQ(l.Road[0].Scale.y, 2.0f);
  EXPECT_FALSE(TurnPiece(l, {Kind::kZone, 0, -1}, 15.0f, true));
}

TEST(Layout_EditsTest, TheTileUnderAPoint) {
  const Zone_Row zone{0, 5, 3, {-1.0f, 2.0f, 0.0f}};
  EXPECT_EQ(TileUnder(zone, {-1.0f, 2.0f}), 0);
  EXPECT_EQ(TileUnder(zone, {1.5f, 2.2f}), 2);
  // Counting from 0, this is row 1, column 1: 1 * 3 + 1 = 4. The next point would give 5, which a
  // zone of five tiles lacks.
  EXPECT_EQ(TileUnder(zone, {0.3f, 0.7f}), 4);
  EXPECT_EQ(TileUnder(zone, {1.6f, 0.7f}), -1);  // row 2 has two tiles only
  EXPECT_EQ(TileUnder(zone, {-2.0f, 2.0f}), -1);
}

TEST(Layout_EditsTest, UndoAndRedoWalkOneStack) {
  Layout_History history;
  Stage_Layout a = Board();
  Stage_Layout b = a;
  AddZone(b, {0.0f, 0.0f}, true);
  Stage_Layout c = b;
  DeletePiece(c, {Kind::kZone, 0, -1});
  history.Push(a);
  history.Push(b);
  // Push stored the states before each edit; Undo is handed the current one so that Redo can give
  // it back.
  EXPECT_EQ(history.Undo(c), b);
  EXPECT_EQ(history.Undo(b), a);
  EXPECT_FALSE(history.Undo(a));
  EXPECT_EQ(history.Redo(a), b);
  // A new edit forgets what could be redone.
  history.Push(b);
  // After the Redo above, c was still waiting to be redone, so it is Push that clears it.
  EXPECT_FALSE(history.CanRedo());
}

}  // namespace
