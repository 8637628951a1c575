// The checks a layout passes before the map tool writes it: each kind of fault is found, named
// at its piece, and a layout without faults passes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/board/tools/Layout_Check.h"

namespace {

using Piece = Layout_Fault::Piece;

// Two routes down the sides of the screen to the keep, a zone of 2 x 2 tiles between them and
// a road and a prop.
Stage_Layout Clean() {
  Stage_Layout l;
  l.Part = 2;
  l.Stage = 7;
  // Tiles stand 1.3 apart, counted from the first one's centre, so these four sit at x = -0.65 and
  // 0.65, y = 2.0 and 0.7.
  l.Zones = {{0, 4, 2, {-0.65f, 2.0f, 0.0f}}};
  l.Road = {{0, {-4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}, {9.0f, 1.0f, 1.0f}}};
  l.Object = {{2, {4.5f, 8.0f, 0.0f}, {}, {1.0f, 1.0f, 1.0f}}};
  l.Routes = {{{0, {-4.0f, 10.0f, 0.0f}}, {1, {-4.0f, -3.6f, 0.0f}}, {2, {0.0f, -3.6f, 0.0f}}},
              {{0, {4.0f, 10.0f, 0.0f}}, {1, {4.0f, -3.6f, 0.0f}}, {2, {0.0f, -3.6f, 0.0f}}}};
  return l;
}

TEST(Layout_CheckTest, ACleanLayoutPasses) {
  EXPECT_TRUE(CheckLayout(Clean(), {}).empty());
  Stage_Layout lesson = Clean();
  lesson.Part = 1;
  lesson.Stage = kLessonStage;
  EXPECT_TRUE(CheckLayout(lesson, {}).empty());
  Stage_Layout league = Clean();
  // Part 10003 passes while part 9 does not, so valid parts are not one plain range. The single
  // route is accepted here too, though a part 2 stage with one is told it needs 2 to 3.
  league.Part = 10003;
  league.Stage = 4;
  EXPECT_TRUE(CheckLayout(league, {}).empty());
  league.Routes.pop_back();  // a league map's one ring
  EXPECT_TRUE(CheckLayout(league, {}).empty());
}

TEST(Layout_CheckTest, EachFaultIsFoundAtItsPiece) {
  // One way to spoil the layout and the first fault it must give. The index counts pieces from 0,
  // and item is a tile or waypoint inside the piece, or -1 for the piece as a whole. Messages
  // number routes from 1, so the short route at index 1 is called route 2.
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*spoil)(Stage_Layout&);
    Piece kind;
    int index;
    int item;
    const char* message;
  };
  // In the case off the bottom, the row at y = -8.5 still fits and the one at -9.8 does not, hence
  // tile 2.
  const Case cases[] = {
      {"part 9", [](Stage_Layout& l) { l.Part = 9; }, Piece::kStage, 0, -1, "there is no part 9"},
      {"stage -3", [](Stage_Layout& l) { l.Stage = -3; }, Piece::kStage, 0, -1,
       "there is no stage -3"},
      {"stage 16", [](Stage_Layout& l) { l.Stage = 16; }, Piece::kStage, 0, -1,
       "there is no stage 16"},
      {"stage 0 outside the lesson's land", [](Stage_Layout& l) { l.Stage = 0; }, Piece::kStage, 0,
       -1, "there is no stage 0"},
      {"zone on a road", [](Stage_Layout& l) { l.Zones[0].Position.x = -4.3f; }, Piece::kZone, 0, 0,
       "the tile lies on route 1"},
      {"zone over another",
       [](Stage_Layout& l) {
         // Its first tile is centred at (0, 0.7), only 0.65 from zone 0's tiles 2 and 3, where 1.3
         // is needed. The later zone gets the fault and the text names the earlier one.
         l.Zones.push_back({1, 2, 2, {0.0f, 0.7f, 0.0f}});
       },
       Piece::kZone, 1, 0, "the tile lies over zone 0"},
      {"tile off the bottom", [](Stage_Layout& l) { l.Zones[0].Position.y = -8.5f; }, Piece::kZone,
       0, 2, "the tile lies outside the screen"},
      {"broken tile past the zone",
       [](Stage_Layout& l) {
         l.Broken = {{0, 4}};
       },
       Piece::kZone, 0, 4, "which the zone does not have"},
      {"broken tile of no zone",
       [](Stage_Layout& l) {
         // The fault repeats the broken row's own zone number, 3, although the layout has one
         // zone, so Index cannot be used as a subscript unchecked.
         l.Broken = {{3, 0}};
       },
       Piece::kZone, 3, 0, "which is not on the board"},
      {"one route", [](Stage_Layout& l) { l.Routes.pop_back(); }, Piece::kStage, 0, -1,
       "the stage has 1 route; it needs 2 to 3"},
      {"four routes",
       [](Stage_Layout& l) {
         l.Routes.push_back(l.Routes[0]);
         l.Routes.push_back(l.Routes[1]);
       },
       Piece::kStage, 0, -1, "the stage has 4 routes"},
      {"short route", [](Stage_Layout& l) { l.Routes[1].pop_back(); }, Piece::kRoute, 1, -1,
       "route 2 has 2 waypoints; it needs at least 3"},
      {"route leaving the screen", [](Stage_Layout& l) { l.Routes[0][2].Position.x = -5.6f; },
       Piece::kRoute, 0, 2, "the route leaves the screen"},
      {"route entering from afar", [](Stage_Layout& l) { l.Routes[1][0].Position.y = 11.2f; },
       Piece::kRoute, 1, 0, "the route enters too far from the screen"},
      {"no such prop", [](Stage_Layout& l) { l.Object[0].Index = 99; }, Piece::kObject, 0, -1,
       "there is no prop template 99: this land has 3"},
      {"negative road template", [](Stage_Layout& l) { l.Road[0].Index = -1; }, Piece::kRoad, 0, -1,
       "there is no road template -1"},
      {"a road placed at infinity",
       [](Stage_Layout& l) { l.Road[0].Scale.x = std::numeric_limits<float>::infinity(); },
       Piece::kRoad, 0, -1, "a placement is not a number"},
      {"an empty zone", [](Stage_Layout& l) { l.Zones[0].MaxCount = 0; }, Piece::kZone, 0, -1,
       "a zone needs at least one tile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage_Layout layout = Clean();
    c.spoil(layout);
    const auto faults = CheckLayout(layout, {});
    ASSERT_FALSE(faults.empty());
    // One spoiled value can raise several faults, so these checks also depend on the order in
    // which CheckLayout reports them.
    const Layout_Fault& f = faults.front();
    EXPECT_EQ(f.Kind, c.kind);
    EXPECT_EQ(f.Index, c.index);
    EXPECT_EQ(f.Item, c.item);
    EXPECT_NE(f.Message.find(c.message), std::string::npos) << f.Message;
  }
}

TEST(Layout_CheckTest, AFaultIsMarkedWhereItsPieceStands) {
  Stage_Layout layout = Clean();
  layout.Zones[0].Position.x = -3.9f;  // its left column lies on route 1's road
  // Route 1 runs down x = -4. The left tiles are 0.1 from it; the right ones, at -2.6, are 1.4
  // away, more than the 1.2 that half a tile (0.65) and half a road (0.55) take up.
  const auto faults = CheckLayout(layout, {});
  ASSERT_EQ(faults.size(), 2u);  // tiles 0 and 2, the left column
  EXPECT_EQ(faults[1].Item, 2);
  EXPECT_FLOAT_EQ(faults[1].At.x, -3.9f);
  EXPECT_FLOAT_EQ(faults[1].At.y, 2.0f - 1.3f);
  EXPECT_EQ(DescribeFault(faults[1]), "zone 0, tile 2: the tile lies on route 1");
}

TEST(Layout_CheckTest, TilesBesideARoadOrTouchingAnotherZoneAreFine) {
  Stage_Layout layout = Clean();
  // Edge to edge with the road: the tile's half and the road's half apart.
  layout.Zones[0].Position.x = -4.0f + 0.65f + 0.55f;
  // A second zone whose tiles meet the first's, 1.3 apart.
  layout.Zones.push_back({1, 2, 2, {-0.65f, 2.0f - 2.6f, 0.0f}});
  // Both zones now have columns at x = -2.8 and -1.5, and their facing rows are at y = 0.7 and
  // -0.6, so whole edges touch. Neither this nor the exact 1.2 to the road may count as overlap.
  layout.Zones[1].Position.x = layout.Zones[0].Position.x;
  EXPECT_TRUE(CheckLayout(layout, {}).empty());
}

}  // namespace
